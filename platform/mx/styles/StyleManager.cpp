/*
 * Finds the style manager for a module and keeps selector declarations. Lookup tries the factory's
 * registry first, then the one manager held in the run's statics, which the first StyleManagerImpl
 * constructed fills with itself.
 */
#include "mx/styles/StyleManager.h"

#include "mx/styles/StyleManagerImpl.h"
#include "runtime/Runtime.h"

namespace mx::styles {

namespace {

struct TopLevel {
    as3::Ref<IStyleManager2> manager;
};

}

as3::Ref<IStyleManager2> StyleManager::getStyleManager(const as3::Ref<mx::core::IFlexModuleFactory>& factory)
{
    if (factory) {
        auto impl = factory->getImplementation("mx.styles::IStyleManager2").asObject();
        // A registered value of another type fails the cast and is passed over like a missing one.
        if (auto manager = std::dynamic_pointer_cast<IStyleManager2>(impl))
            return manager;
    }
    return topLevelStyleManager();
}

as3::Ref<IStyleManager2> StyleManager::topLevelStyleManager()
{
    return runtime::Runtime::current().statics<TopLevel>().manager;
}

void StyleManager::topLevelStyleManager(const as3::Ref<IStyleManager2>& manager)
{
    runtime::Runtime::current().statics<TopLevel>().manager = manager;
}

void StyleManagerImpl::construct()
{
    if (!StyleManager::topLevelStyleManager())
        StyleManager::topLevelStyleManager(self<StyleManagerImpl>());
}

void StyleManagerImpl::initProtoChainRoots()
{
    // A new object each time, so styles no longer declared do not linger, and a holder of the
    // former root keeps it unchanged.
    m_stylesRoot = as3::make<as3::Object>();
    if (auto global = getStyleDeclaration("global")) {
        for (const auto& [name, value] : global->styles())
            m_stylesRoot->set(name, value);
    }
}

as3::Ref<CSSStyleDeclaration> StyleManagerImpl::getStyleDeclaration(const std::string& selector) const
{
    auto it = m_declarations.find(selector);
    return it == m_declarations.end() ? nullptr : it->second;
}

void StyleManagerImpl::setStyleDeclaration(
    const std::string& selector, const as3::Ref<CSSStyleDeclaration>& declaration)
{
    // Replaces the selector's former declaration whole; the two are not merged.
    m_declarations.insert_or_assign(selector, declaration);
}

}
