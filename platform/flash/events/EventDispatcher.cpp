/*
 * Keeps the listener registrations of a dispatcher and carries events along its chain of
 * propagation parents. Dispatch fixes that chain first, then runs capture listeners from the
 * outermost ancestor inwards, the target's own listeners, and, for a bubbling event, the
 * ancestors' non-capture listeners outwards. Registrations are shared between the list and a
 * running notify, so a removal made by a listener is seen at once through the removed flag.
 */
#include "flash/events/EventDispatcher.h"

#include "as3/Error.h"
#include "flash/events/EventPhase.h"

#include <algorithm>

namespace flash::events {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : m_type(std::move(type))
    , m_bubbles(bubbles)
    , m_cancelable(cancelable)
{
}

as3::Ref<as3::Function> EventDispatcher::Registration::listener() const
{
    // What is held may be a weakened closure, so being non-null is not enough: one that is no
    // longer alive counts as no listener.
    if (held)
        return held->alive() ? held : nullptr;
    return weak.lock();
}

void EventDispatcher::pruneDead()
{
    std::erase_if(m_registrations, [](const auto& r) {
        if (r->listener())
            return false;
        // Marked as well as erased, because a notify in progress may still hold this registration
        // in its snapshot.
        r->removed = true;
        return true;
    });
}

void EventDispatcher::addEventListener(const std::string& type, const as3::Ref<as3::Function>& listener,
    bool useCapture, int priority, bool useWeakReference)
{
    if (!listener)
        throw as3::errors::nullParameter("listener");
    // Pruning first lets the loop below dereference listener() without a null check.
    pruneDead();
    for (const auto& r : m_registrations) {
        // A duplicate is ignored, so the first registration keeps its priority and its strength.
        if (r->type == type && r->useCapture == useCapture && r->listener()->sameAs(*listener))
            return;
    }

    auto registration = std::make_shared<Registration>(Registration { type, useCapture, priority, nullptr, {} });
    // A strong registration of this object's own method would keep the object alive through
    // itself; its life is the dispatcher's anyway, so it is held like a weak one.
    bool holdWeakly = useWeakReference || listener->receiver() == this;
    if (!holdWeakly)
        registration->held = listener;
    else if (auto weakened = listener->weakened())
        registration->held = weakened;
    else
        registration->weak = listener;

    // Finds the first lower priority, so equal priorities stay in order of adding: with 5, 0, 0
    // registered, a new 3 goes second and a new 0 goes last.
    auto at = std::find_if(
        m_registrations.begin(), m_registrations.end(), [priority](const auto& r) { return r->priority < priority; });
    m_registrations.insert(at, std::move(registration));
}

void EventDispatcher::removeEventListener(
    const std::string& type, const as3::Ref<as3::Function>& listener, bool useCapture)
{
    if (!listener)
        throw as3::errors::nullParameter("listener");
    pruneDead();
    std::erase_if(m_registrations, [&](const auto& r) {
        if (r->type != type || r->useCapture != useCapture || !r->listener()->sameAs(*listener))
            return false;
        r->removed = true;
        return true;
    });
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return std::any_of(m_registrations.begin(), m_registrations.end(),
        [&](const auto& r) { return r->type == type && r->listener(); });
}

void EventDispatcher::notify(Event& event, bool capturePhase)
{
    // Listeners added from here on wait for the next dispatch; removed ones are skipped.
    std::vector<std::shared_ptr<Registration>> snapshot;
    for (const auto& r : m_registrations) {
        if (r->type == event.m_type && r->useCapture == capturePhase)
            snapshot.push_back(r);
    }
    event.m_currentTarget = self<EventDispatcher>();
    const as3::Value argument = as3::Value(event.self<Event>());
    for (const auto& r : snapshot) {
        if (r->removed)
            continue;
        if (auto listener = r->listener())
            listener->call({}, std::span(&argument, 1));
    }
}

bool EventDispatcher::dispatchEvent(const as3::Ref<Event>& event)
{
    if (!event)
        throw as3::errors::nullParameter("event");

    std::vector<as3::Ref<EventDispatcher>> ancestors;
    // Nearest ancestor first: with parent A inside B this gives A, B, so capture visits B then A,
    // and bubbling A then B.
    for (auto p = propagationParent(); p; p = p->propagationParent())
        ancestors.push_back(p);

    event->m_target = self<EventDispatcher>();
    event->m_eventPhase = EventPhase::CAPTURING_PHASE;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        (*it)->notify(*event, true);

    event->m_eventPhase = EventPhase::AT_TARGET;
    // Passing false means the target's own capture listeners are not called.
    notify(*event, false);

    if (event->m_bubbles) {
        event->m_eventPhase = EventPhase::BUBBLING_PHASE;
        for (const auto& ancestor : ancestors)
            ancestor->notify(*event, false);
    }
    return true;
}

}
