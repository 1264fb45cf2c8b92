/*
 * Describes one event: a type and two flags fixed at construction, plus the target, current target
 * and phase, which change as it travels. EventDispatcher is a friend because it writes that
 * travelling state; listeners have only getters for it.
 */
#pragma once

#include "as3/Object.h"

#include <string>

namespace flash::events {

class EventDispatcher;

class Event : public as3::Object {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* RESIZE = "resize";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    as3::Ref<EventDispatcher> target() const { return m_target; }
    as3::Ref<EventDispatcher> currentTarget() const { return m_currentTarget; }
    unsigned eventPhase() const { return m_eventPhase; }

    std::string className() const override { return "flash.events.Event"; }

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    /* Strong references that dispatch leaves set, so a kept event still holds them afterwards. */
    as3::Ref<EventDispatcher> m_target;
    as3::Ref<EventDispatcher> m_currentTarget;
    /* Zero until the event is first dispatched. */
    unsigned m_eventPhase = 0;
};

}
