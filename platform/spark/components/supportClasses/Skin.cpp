/*
 * Gives each UIComponent child the skin's full size, so parts overlap; children of other types are
 * not resized.
 */
#include "spark/components/supportClasses/Skin.h"

namespace spark::components::supportClasses {

void Skin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    for (int i = 0; i < numChildren(); ++i) {
        if (auto part = std::dynamic_pointer_cast<mx::core::UIComponent>(getChildAt(i)))
            part->setActualSize(unscaledWidth, unscaledHeight);
    }
}

}
