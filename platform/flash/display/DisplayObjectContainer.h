#pragma once

#include "flash/display/DisplayObject.h"

#include <vector>

namespace flash::display {

// Owns its children. "addedToStage" and "removedFromStage" reach every object of a subtree
// that joins or leaves the stage.
class DisplayObjectContainer : public DisplayObject {
public:
    virtual as3::Ref<DisplayObject> addChild(const as3::Ref<DisplayObject>& child);
    virtual as3::Ref<DisplayObject> removeChild(const as3::Ref<DisplayObject>& child);
    int numChildren() const { return int(m_children.size()); }
    as3::Ref<DisplayObject> getChildAt(int index) const;

    std::string className() const override { return "flash.display.DisplayObjectContainer"; }

private:
    std::vector<as3::Ref<DisplayObject>> m_children;
};

}
