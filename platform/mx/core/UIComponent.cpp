/*
 * Carries a component from initialisation through repeated validation to completed creation. A
 * change of size or state is recorded and the component marked invalid; LayoutManager later calls
 * the validate methods, which clear the mark and run the overridable hooks, and at last
 * completeCreation. Once creation is complete, a state change is applied at once instead. The
 * module factory passes from parent to child and decides which style manager answers getStyle.
 */
#include "mx/core/UIComponent.h"

#include "as3/Error.h"
#include "mx/core/FlexGlobals.h"
#include "mx/events/FlexEvent.h"
#include "mx/events/ResizeEvent.h"
#include "mx/managers/LayoutManager.h"
#include "mx/styles/StyleManager.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace mx::core {

void UIComponent::construct() { }

void UIComponent::moduleFactory(const as3::Ref<IFlexModuleFactory>& factory)
{
    m_moduleFactory = factory;
    for (int i = 0; i < numChildren(); ++i) {
        // A child that has a factory keeps it, and its subtree is not visited. The others pass the
        // factory on through this same setter.
        auto module = std::dynamic_pointer_cast<IFlexModule>(getChildAt(i));
        if (module && !module->moduleFactory())
            module->moduleFactory(factory);
    }
}

void UIComponent::initialize()
{
    if (m_initializeCalled)
        return;
    // Set before createChildren(), so that addChild() initialises children added there at once.
    // The loop below reaches those added earlier; for the rest, initialize() returns early.
    m_initializeCalled = true;
    createChildren();
    for (int i = 0; i < numChildren(); ++i) {
        if (auto child = std::dynamic_pointer_cast<UIComponent>(getChildAt(i)))
            child->initialize();
    }
    invalidateProperties();
    invalidateDisplayList();
    mx::managers::LayoutManager::getInstance().awaitCreationComplete(*this);
}

as3::Ref<flash::display::DisplayObject> UIComponent::addChild(const as3::Ref<flash::display::DisplayObject>& child)
{
    // The factory goes in before the child is initialised, so that the child has one to hand on
    // when it creates its own children.
    auto module = std::dynamic_pointer_cast<IFlexModule>(child);
    if (module && !module->moduleFactory() && moduleFactory())
        module->moduleFactory(moduleFactory());
    Sprite::addChild(child);
    if (m_initializeCalled) {
        if (auto component = std::dynamic_pointer_cast<UIComponent>(child))
            component->initialize();
    }
    invalidateDisplayList();
    return child;
}

void UIComponent::setActualSize(double width, double height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    invalidateDisplayList();
}

void UIComponent::currentState(const std::string& value)
{
    // The getter returns a pending request first. With "a" current and "b" pending, asking for "b"
    // does nothing, while asking for "a" replaces the request.
    if (value == currentState())
        return;
    m_requestedState = value;
    m_currentStateChanged = true;
    // Before creation completes, the change waits for the first properties pass, by which
    // time the states a component declares after naming its first state exist.
    if (m_initialized)
        commitCurrentState();
    else
        invalidateProperties();
}

bool UIComponent::hasState(const std::string& name) const
{
    return std::any_of(m_states.begin(), m_states.end(), [&](const auto& s) { return s && s->name() == name; });
}

void UIComponent::commitCurrentState()
{
    // Cleared before the check, so that after an undefined state throws, currentState() reports
    // the former state again. An empty name needs no declaration.
    m_currentStateChanged = false;
    const std::string name = m_requestedState;
    if (!name.empty() && !hasState(name))
        throw as3::errors::undefinedState(name);
    // Reached when a request was taken back before the pass, as from "a" to "b" to "a"; no event
    // is sent.
    if (name == m_currentState)
        return;
    m_currentState = name;
    dispatchEvent(as3::make<flash::events::Event>("currentStateChange"));
}

as3::Ref<mx::styles::IStyleManager2> UIComponent::styleManager() const
{
    return mx::styles::StyleManager::getStyleManager(moduleFactory());
}

as3::Value UIComponent::getStyle(std::string_view name) const
{
    if (auto it = m_inlineStyles.find(name); it != m_inlineStyles.end())
        return it->second;
    auto manager = styleManager();
    if (!manager)
        return {};
    for (const auto& selector : m_typeSelectors) {
        if (auto declaration = manager->getStyleDeclaration(selector)) {
            auto value = declaration->getStyle(name);
            // Only undefined moves the search on to the next selector.
            if (!value.isUndefined())
                return value;
        }
    }
    return {};
}

void UIComponent::setStyle(std::string_view name, as3::Value value)
{
    m_inlineStyles.insert_or_assign(std::string(name), std::move(value));
}

void UIComponent::invalidateProperties()
{
    // The mark stands for an entry in the manager's list, so repeated calls queue the component
    // once.
    if (m_invalidProperties)
        return;
    m_invalidProperties = true;
    mx::managers::LayoutManager::getInstance().invalidateProperties(*this);
}

void UIComponent::invalidateDisplayList()
{
    if (m_invalidDisplayList)
        return;
    m_invalidDisplayList = true;
    mx::managers::LayoutManager::getInstance().invalidateDisplayList(*this);
}

void UIComponent::commitProperties()
{
    if (m_currentStateChanged)
        commitCurrentState();
}

void UIComponent::updateDisplayList(double, double) { }

void UIComponent::validateProperties()
{
    // Cleared before the hook runs, so that an invalidation made inside commitProperties() is
    // queued again and not lost.
    m_invalidProperties = false;
    commitProperties();
}

void UIComponent::validateDisplayList()
{
    m_invalidDisplayList = false;
    updateDisplayList(m_width, m_height);
    // Several changes between passes give one event: from 0 by 0 to 100 by 50 to 200 by 50
    // announces an old size of 0 by 0.
    if (m_width != m_resizedWidth || m_height != m_resizedHeight) {
        double oldWidth = m_resizedWidth;
        double oldHeight = m_resizedHeight;
        m_resizedWidth = m_width;
        m_resizedHeight = m_height;
        dispatchEvent(as3::make<mx::events::ResizeEvent>(mx::events::ResizeEvent::RESIZE, oldWidth, oldHeight));
    }
}

void UIComponent::completeCreation()
{
    if (m_initialized)
        return;
    // Set before the hook, so that a state chosen in creationCompleted() is applied at once.
    m_initialized = true;
    creationCompleted();
    dispatchEvent(as3::make<mx::events::FlexEvent>(mx::events::FlexEvent::CREATION_COMPLETE));
}

namespace {

struct Globals {
    // Weak, so this entry does not keep the application alive; the getter returns null once it is
    // gone.
    std::weak_ptr<as3::Object> topLevelApplication;
};

}

as3::Ref<as3::Object> FlexGlobals::topLevelApplication()
{
    return runtime::Runtime::current().statics<Globals>().topLevelApplication.lock();
}

void FlexGlobals::topLevelApplication(const as3::Ref<as3::Object>& application)
{
    runtime::Runtime::current().statics<Globals>().topLevelApplication = application;
}

}
