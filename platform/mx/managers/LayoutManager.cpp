/*
 * Collects invalid components and validates them together in a task of the event loop. UIComponent
 * sets its mark before it queues itself, and an entry counts only while that mark is set and the
 * component lives. A pass drains the properties list, then the display list, and repeats until
 * both are empty; then the waiting components complete. Two flags stop a request from posting a
 * task while one is scheduled or a pass is running.
 */
#include "mx/managers/LayoutManager.h"

#include "mx/core/UIComponent.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace mx::managers {

using mx::core::UIComponent;

namespace {

int depth(const UIComponent& component)
{
    int d = 0;
    for (auto p = component.parent(); p; p = p->parent())
        ++d;
    return d;
}

// Takes the shallowest live component of the list that is still marked invalid.
as3::Ref<UIComponent> takeShallowest(std::vector<std::weak_ptr<UIComponent>>& list, bool UIComponent::*flag)
{
    // After this purge each entry left can be locked, which the unchecked dereferences below rely
    // on.
    std::erase_if(list, [flag](const auto& weak) {
        auto c = weak.lock();
        return !c || !((*c).*flag);
    });
    if (list.empty())
        return nullptr;
    auto best = list.begin();
    int bestDepth = depth(*best->lock());
    for (auto it = std::next(list.begin()); it != list.end(); ++it) {
        int d = depth(*it->lock());
        // Strictly less, so that of two components at the same depth the one queued first goes
        // first.
        if (d < bestDepth) {
            best = it;
            bestDepth = d;
        }
    }
    as3::Ref<UIComponent> component = best->lock();
    list.erase(best);
    return component;
}

}

LayoutManager& LayoutManager::getInstance() { return runtime::Runtime::current().statics<LayoutManager>(); }

void LayoutManager::invalidateProperties(UIComponent& component)
{
    m_invalidProperties.push_back(component.self<UIComponent>());
    schedule();
}

void LayoutManager::invalidateDisplayList(UIComponent& component)
{
    m_invalidDisplayList.push_back(component.self<UIComponent>());
    schedule();
}

void LayoutManager::awaitCreationComplete(UIComponent& component)
{
    m_awaitingCompletion.push_back(component.self<UIComponent>());
    schedule();
}

void LayoutManager::schedule()
{
    if (m_scheduled || m_validating)
        return;
    m_scheduled = true;
    runtime::Runtime::current().loop().post([] { getInstance().validateNow(); });
}

void LayoutManager::validateNow()
{
    m_scheduled = false;
    if (m_validating)
        return;
    m_validating = true;
    // An error from a handler leaves the pass; what is still invalid gets a pass of its own.
    struct Done {
        LayoutManager& manager;
        ~Done()
        {
            // Cleared first, because schedule() returns at once while a pass is running.
            manager.m_validating = false;
            if (!manager.m_invalidProperties.empty() || !manager.m_invalidDisplayList.empty()
                || !manager.m_awaitingCompletion.empty())
                manager.schedule();
        }
    } done { *this };

    for (;;) {
        while (auto c = takeShallowest(m_invalidProperties, &UIComponent::m_invalidProperties))
            c->validateProperties();
        while (auto c = takeShallowest(m_invalidDisplayList, &UIComponent::m_invalidDisplayList))
            c->validateDisplayList();
        // Updating a display list may invalidate properties again, which calls for another round.
        if (m_invalidProperties.empty() && m_invalidDisplayList.empty())
            break;
    }

    // Strong references keep the components alive while handlers run. The list is emptied
    // beforehand, so a component initialised by a handler waits for the next pass.
    std::vector<as3::Ref<UIComponent>> completing;
    for (const auto& weak : m_awaitingCompletion) {
        if (auto c = weak.lock())
            completing.push_back(std::move(c));
    }
    m_awaitingCompletion.clear();
    // Depths 1, 3, 2 complete as 3, 2, 1, so children are ready before their parents; equal depths
    // keep their queue order.
    std::stable_sort(
        completing.begin(), completing.end(), [](const auto& a, const auto& b) { return depth(*a) > depth(*b); });
    for (const auto& c : completing)
        c->completeCreation();
}

}
