#pragma once

#include "flash/events/EventDispatcher.h"

namespace mx::preloaders {

// What the system manager shows while the application is made; it dispatches "preloaderDone"
// when it is done.
class IPreloaderDisplay {
public:
    virtual ~IPreloaderDisplay() = default;

    virtual void registerApplication(const as3::Ref<flash::events::EventDispatcher>& application) = 0;
};

}
