/*
 * Names the two event types for a view becoming active or inactive; the constructors are those of
 * Event.
 */
#pragma once

#include "flash/events/Event.h"

namespace spark::events {

class ViewNavigatorEvent : public flash::events::Event {
public:
    static constexpr const char* VIEW_ACTIVATE = "viewActivate";
    static constexpr const char* VIEW_DEACTIVATE = "viewDeactivate";

    using Event::Event;

    std::string className() const override { return "spark.events.ViewNavigatorEvent"; }
};

}
