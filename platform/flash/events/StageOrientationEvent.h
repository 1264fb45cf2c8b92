/*
 * Carries the stage's orientation before and after a change. Both strings are fixed at
 * construction, and the event neither bubbles nor can be cancelled, because only the type is
 * handed to Event and its two flags default to false.
 */
#pragma once

#include "flash/events/Event.h"

namespace flash::events {

class StageOrientationEvent : public Event {
public:
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    StageOrientationEvent(std::string type, std::string beforeOrientation, std::string afterOrientation)
        : Event(std::move(type))
        , m_beforeOrientation(std::move(beforeOrientation))
        , m_afterOrientation(std::move(afterOrientation))
    {
    }

    const std::string& beforeOrientation() const { return m_beforeOrientation; }
    const std::string& afterOrientation() const { return m_afterOrientation; }

    std::string className() const override { return "flash.events.StageOrientationEvent"; }

private:
    std::string m_beforeOrientation;
    std::string m_afterOrientation;
};

}
