#pragma once

#include "flash/events/EventDispatcher.h"

#include <memory>

namespace flash::display {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public events::EventDispatcher {
public:
    // The stage this object is on, or null while it is off the display list.
    virtual as3::Ref<Stage> stage() const;
    as3::Ref<DisplayObjectContainer> parent() const { return m_parent.lock(); }

    std::string className() const override { return "flash.display.DisplayObject"; }

protected:
    as3::Ref<events::EventDispatcher> propagationParent() const override;

private:
    friend class DisplayObjectContainer;
    std::weak_ptr<DisplayObjectContainer> m_parent;
};

}
