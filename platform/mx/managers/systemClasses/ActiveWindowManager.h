#pragma once

#include "as3/Class.h"

namespace mx::managers::systemClasses {

// The framework's active-window manager; its mixin registers it with the system manager.
class ActiveWindowManager : public as3::Object {
public:
    // Its class, with the static `init(systemManager)` that a mixin has.
    static as3::Value definition();

    std::string className() const override { return "mx.managers.systemClasses.ActiveWindowManager"; }
};

}
