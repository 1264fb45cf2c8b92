/*
 * Runs the base construction first, then adds its own type selector.
 */
#include "spark/components/SkinnableContainer.h"

namespace spark::components {

void SkinnableContainer::construct()
{
    SkinnableComponent::construct();
    addTypeSelector("spark.components.SkinnableContainer");
}

}
