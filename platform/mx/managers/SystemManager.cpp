/*
 * Starts an application once its root reaches the stage. The stage event posts start(), which
 * takes its settings from info(), resolves class names through getDefinitionByName() and gets the
 * application from create(). The application is initialised while still off the display list; the
 * preloader's done event adds it, or start() itself does when there is no preloader. The registry
 * of implementations is filled by the mixins first, so that the application finds their entries
 * when it is made.
 */
#include "mx/managers/SystemManager.h"

#include "as3/Class.h"
#include "as3/Error.h"
#include "flash/display/Stage.h"
#include "flash/system/ApplicationDomain.h"
#include "mx/core/UIComponent.h"
#include "mx/events/FlexEvent.h"
#include "mx/events/RSLEvent.h"
#include "mx/preloaders/IPreloaderDisplay.h"
#include "runtime/Runtime.h"

namespace mx::managers {

using flash::events::Event;

void SystemManager::construct()
{
    addEventListener(Event::ADDED_TO_STAGE, method(&SystemManager::addedToStageHandler, "addedToStageHandler"));
}

void SystemManager::addedToStageHandler(as3::Ref<Event>)
{
    if (m_started)
        return;
    // Being added to the stage again does not start the application twice.
    m_started = true;
    // Start-up runs as the movie's first frame, after the launch itself is done.
    std::weak_ptr<SystemManager> weak = self<SystemManager>();
    runtime::Runtime::current().loop().post([weak] {
        if (auto manager = weak.lock())
            manager->start();
    });
}

void SystemManager::start()
{
    auto settings = info();

    if (auto mixins = settings->get("mixins").as<as3::Array>()) {
        for (const auto& name : mixins->elements()) {
            // A name that yields no class is skipped. The manager passes itself to init as the
            // module factory to register with.
            if (auto mixin = as3::toClass(getDefinitionByName(name.toString())))
                mixin->get("init").call(as3::null, { as3::Value(self<SystemManager>()) });
        }
    }

    if (auto preloader = as3::toClass(settings->get("preloader"))) {
        m_preloader = preloader->newInstance().as<flash::display::DisplayObject>();
        if (!m_preloader)
            throw as3::errors::coercion(preloader->qualifiedName(), "flash.display.DisplayObject");
        addChild(m_preloader);
        m_preloader->addEventListener(mx::events::FlexEvent::PRELOADER_DONE,
            method(&SystemManager::preloader_preloaderDoneHandler, "preloader_preloaderDoneHandler"));
    }

    auto created = create();
    m_application = created.as<mx::core::UIComponent>();
    // Null stands both for nothing made and for an object that is not a UIComponent; either ends
    // the start-up here.
    if (!m_application)
        throw as3::Error("Error", 0, "The application's main class could not be made.");

    auto stage = this->stage();
    stage->addEventListener(Event::RESIZE, method(&SystemManager::stage_resizeHandler, "stage_resizeHandler"));
    // Sized before initialize(), so that the first display list pass already works with the
    // stage's size.
    m_application->setActualSize(stage->stageWidth(), stage->stageHeight());
    // The preloader display gets the application before initialize() queues the pass that ends in
    // "creationComplete".
    if (auto display = std::dynamic_pointer_cast<mx::preloaders::IPreloaderDisplay>(m_preloader))
        display->registerApplication(m_application);
    // Off the stage: the application joins it when the preloader is done.
    m_application->initialize();
    if (!m_preloader)
        addChild(m_application);
}

void SystemManager::preloader_preloaderDoneHandler(as3::Ref<Event>)
{
    // The preloader may have left the display list already, so its parent is checked before it is
    // removed.
    if (m_preloader && m_preloader->parent().get() == this)
        removeChild(m_preloader);
    m_preloader = nullptr;
    addChild(m_application);
}

void SystemManager::stage_resizeHandler(as3::Ref<Event>)
{
    // Uses the manager's own stage, so an application still waiting off the stage is resized too.
    if (m_application)
        m_application->setActualSize(stage()->stageWidth(), stage()->stageHeight());
}

// With these empty settings create() returns null and start() throws, so an application needs an
// override that supplies "mainClassName", or its own create().
as3::Ref<as3::Object> SystemManager::info() { return as3::make<as3::Object>(); }

as3::Ref<as3::Object> SystemManager::create(std::vector<as3::Value>)
{
    as3::Value mainClassName = info()->get("mainClassName");
    if (mainClassName.isNull() || mainClassName.isUndefined())
        return nullptr;
    auto mainClass = as3::toClass(getDefinitionByName(mainClassName.toString()));
    return mainClass ? mainClass->newInstance() : nullptr;
}

as3::Value SystemManager::callInContext(
    const as3::Ref<as3::Function>& fn, const as3::Value& thisArg, const as3::Ref<as3::Array>& argArray, bool returns)
{
    // The function runs either way; `returns` only decides whether the caller sees its result.
    as3::Value result = fn->apply(thisArg, argArray);
    return returns ? result : as3::Value();
}

as3::Value SystemManager::getDefinitionByName(const std::string& name)
{
    auto domain = info()->get("currentDomain").as<flash::system::ApplicationDomain>();
    if (!domain)
        domain = flash::system::ApplicationDomain::currentDomain();
    // Asking hasDefinition() first turns an unknown name into null, which the callers here test
    // for.
    return domain->hasDefinition(name) ? domain->getDefinition(name) : as3::Value(as3::null);
}

void SystemManager::addPreloadedRSL(const as3::Ref<flash::display::LoaderInfo>& loaderInfo, const as3::Value& rsl)
{
    preloadedRSLs()->setItem(loaderInfo, rsl);
    if (hasEventListener(mx::events::RSLEvent::RSL_ADD_PRELOADED)) {
        auto event = as3::make<mx::events::RSLEvent>(mx::events::RSLEvent::RSL_ADD_PRELOADED);
        event->loaderInfo = loaderInfo;
        dispatchEvent(event);
    }
}

void SystemManager::registerImplementation(const std::string& interfaceName, const as3::Value& impl)
{
    // The first registration stands.
    m_implementations.emplace(interfaceName, impl);
}

as3::Value SystemManager::getImplementation(const std::string& interfaceName) const
{
    auto it = m_implementations.find(interfaceName);
    // Null lets StyleManager fall back to the top-level style manager.
    return it == m_implementations.end() ? as3::Value(as3::null) : it->second;
}

}
