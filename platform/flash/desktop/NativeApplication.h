#pragma once

#include "flash/events/EventDispatcher.h"

namespace flash::desktop {

// Dispatches "deactivate" when the application goes to the background and "activate" when it
// returns to the foreground.
class NativeApplication : public events::EventDispatcher {
public:
    static as3::Ref<NativeApplication> nativeApplication();

    std::string className() const override { return "flash.desktop.NativeApplication"; }
};

}
