/*
 * Names two start-up events: UIComponent dispatches the first when its creation completes, and
 * SystemManager waits for the second.
 */
#pragma once

#include "flash/events/Event.h"

namespace mx::events {

class FlexEvent : public flash::events::Event {
public:
    static constexpr const char* CREATION_COMPLETE = "creationComplete";
    static constexpr const char* PRELOADER_DONE = "preloaderDone";

    using Event::Event;

    std::string className() const override { return "mx.events.FlexEvent"; }
};

}
