#pragma once

#include "flash/display/DisplayObject.h"
#include "flash/events/EventDispatcher.h"

namespace flash::display {

// What the platform knows of one loaded movie; `content` is its root display object.
class LoaderInfo : public events::EventDispatcher {
public:
    as3::Ref<DisplayObject> content() const { return m_content; }
    void content(as3::Ref<DisplayObject> content) { m_content = std::move(content); }

    std::string className() const override { return "flash.display.LoaderInfo"; }

protected:
    std::optional<as3::Value> getDeclared(std::string_view name) const override
    {
        if (name == "content")
            return as3::Value(content());
        return EventDispatcher::getDeclared(name);
    }

private:
    as3::Ref<DisplayObject> m_content;
};

}
