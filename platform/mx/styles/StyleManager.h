#pragma once

#include "mx/core/IFlexModuleFactory.h"
#include "mx/styles/IStyleManager2.h"

namespace mx::styles {

class StyleManager {
public:
    // The style manager registered with the factory, else the run's top-level one (null when
    // none has been made).
    static as3::Ref<IStyleManager2> getStyleManager(const as3::Ref<mx::core::IFlexModuleFactory>& factory);

    static as3::Ref<IStyleManager2> topLevelStyleManager();
    static void topLevelStyleManager(const as3::Ref<IStyleManager2>& manager);
};

}
