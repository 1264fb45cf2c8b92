#pragma once

#include "as3/Object.h"
#include "mx/core/IFlexModuleFactory.h"

namespace mx::managers::systemClasses {

// The framework's active-window manager. Its class is a mixin: its init registers it with the
// system manager as the implementation of the active-window manager.
class ActiveWindowManager : public as3::Object {
public:
    static as3::Value definition();
    static void init(as3::Ref<mx::core::IFlexModuleFactory> fbs);

    std::string className() const override { return "mx.managers.systemClasses.ActiveWindowManager"; }
};

}
