#pragma once

#include "as3/Function.h"
#include "flash/events/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::events {

// The platform's event target. A registration is identified by its type, its capture flag and
// its listener; priority orders the listeners but is not part of the identity.
class EventDispatcher : public as3::Object {
public:
    void addEventListener(const std::string& type, const as3::Ref<as3::Function>& listener, bool useCapture = false,
        int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const as3::Ref<as3::Function>& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;
    // Dispatches through the capture, target and (for a bubbling event) bubbling phases. An
    // error thrown by a listener ends the dispatch and reaches the caller.
    bool dispatchEvent(const as3::Ref<Event>& event);

    std::string className() const override { return "flash.events.EventDispatcher"; }

protected:
    // The dispatcher an event passes through after this one on its way up, if any.
    virtual as3::Ref<EventDispatcher> propagationParent() const { return nullptr; }

private:
    struct Registration {
        std::string type;
        bool useCapture;
        int priority;
        as3::Ref<as3::Function> held; // the listener, or its weakened closure
        std::weak_ptr<as3::Function> weak; // a plain function registered weakly
        bool removed = false;

        as3::Ref<as3::Function> listener() const;
    };

    void notify(Event&, bool capturePhase);
    void pruneDead();

    std::vector<std::shared_ptr<Registration>> m_registrations;
};

}
