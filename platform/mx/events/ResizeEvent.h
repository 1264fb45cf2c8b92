/*
 * Carries the size a component had before a change, fixed at construction. UIComponent has stored
 * the new size before dispatching, so a listener can read it there.
 */
#pragma once

#include "flash/events/Event.h"

namespace mx::events {

class ResizeEvent : public flash::events::Event {
public:
    static constexpr const char* RESIZE = "resize";

    ResizeEvent(std::string type, double oldWidth, double oldHeight)
        : Event(std::move(type))
        , m_oldWidth(oldWidth)
        , m_oldHeight(oldHeight)
    {
    }

    double oldWidth() const { return m_oldWidth; }
    double oldHeight() const { return m_oldHeight; }

    std::string className() const override { return "mx.events.ResizeEvent"; }

private:
    double m_oldWidth;
    double m_oldHeight;
};

}
