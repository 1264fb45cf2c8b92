/*
 * Maintains the display tree and announces when objects join or leave the stage. Children are held
 * strongly and parents weakly, so the parent chain answers both which stage an object is on and
 * where its events travel. Adding links the child before its subtree is told, while removing tells
 * the subtree first and unlinks afterwards.
 */
#include "flash/display/DisplayObject.h"

#include "as3/Error.h"
#include "flash/display/DisplayObjectContainer.h"
#include "flash/display/Stage.h"

#include <algorithm>

namespace flash::display {

as3::Ref<Stage> DisplayObject::stage() const
{
    // The search starts at the parent, so it does not consider the object itself; Stage overrides
    // this method to return itself.
    as3::Ref<DisplayObjectContainer> p = parent();
    while (p) {
        if (auto stage = std::dynamic_pointer_cast<Stage>(p))
            return stage;
        p = p->parent();
    }
    return nullptr;
}

as3::Ref<events::EventDispatcher> DisplayObject::propagationParent() const { return parent(); }

namespace {

// The subtree in pre-order, taken before any listener runs, so that listeners which change
// the display list do not change who is told.
void collect(const as3::Ref<DisplayObject>& object, std::vector<as3::Ref<DisplayObject>>& out)
{
    out.push_back(object);
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            collect(container->getChildAt(i), out);
    }
}

void tellSubtree(const as3::Ref<DisplayObject>& root, const char* type)
{
    std::vector<as3::Ref<DisplayObject>> subtree;
    collect(root, subtree);
    for (const auto& object : subtree)
        object->dispatchEvent(as3::make<events::Event>(type));
}

}

as3::Ref<DisplayObject> DisplayObjectContainer::addChild(const as3::Ref<DisplayObject>& child)
{
    if (!child)
        throw as3::errors::nullParameter("child");
    // Starting at this container refuses adding it to itself as well as adding one of its
    // ancestors, either of which would make a cycle.
    for (const DisplayObject* p = this; p; p = p->m_parent.lock().get()) {
        if (p == child.get())
            throw as3::errors::childOfItself();
    }
    // This also runs when the old parent is this container, so adding a child again moves it to
    // the end.
    if (auto old = child->parent())
        old->removeChild(child);

    m_children.push_back(child);
    child->m_parent = self<DisplayObjectContainer>();
    if (stage())
        tellSubtree(child, events::Event::ADDED_TO_STAGE);
    return child;
}

as3::Ref<DisplayObject> DisplayObjectContainer::removeChild(const as3::Ref<DisplayObject>& child)
{
    if (!child)
        throw as3::errors::nullParameter("child");
    if (child->parent().get() != this)
        throw as3::errors::notAChild();
    // Told while still on the stage, so listeners can read it.
    if (stage())
        tellSubtree(child, events::Event::REMOVED_FROM_STAGE);
    if (child->parent().get() != this)
        return child; // a listener has moved it already
    std::erase(m_children, child);
    child->m_parent.reset();
    return child;
}

as3::Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw as3::errors::outOfBounds("child index " + std::to_string(index));
    return m_children[std::size_t(index)];
}

}
