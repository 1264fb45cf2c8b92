/*
 * Builds the component tree of a view-based application and keeps its view in step with the
 * device. SkinnableComponent makes a skin from a style and reports the parts it finds;
 * ViewNavigatorApplication picks the navigator out of these and gives it the first view's class.
 * The navigator constructs that view in commitProperties, sizes it in updateDisplayList and only
 * then activates it. Background and foreground events from the native application go down the same
 * chain to the view's setActive, which also subscribes the view to the application's resizes.
 */
#include "as3/Error.h"
#include "flash/desktop/NativeApplication.h"
#include "mx/core/FlexGlobals.h"
#include "mx/events/ResizeEvent.h"
#include "spark/components/Application.h"
#include "spark/components/SkinnableContainer.h"
#include "spark/components/View.h"
#include "spark/components/ViewNavigator.h"
#include "spark/components/ViewNavigatorApplication.h"
#include "spark/components/supportClasses/Skin.h"
#include "spark/components/supportClasses/SkinnableComponent.h"
#include "spark/components/supportClasses/ViewNavigatorApplicationBase.h"
#include "spark/events/ViewNavigatorEvent.h"
#include "spark/skins/mobile/SkinnableContainerSkin.h"
#include "spark/skins/mobile/ViewNavigatorApplicationSkin.h"

namespace spark::components {

namespace supportClasses {

void SkinnableComponent::createChildren()
{
    // Without a skin class the component has no skin, but the part check below still runs and
    // throws if a part is required.
    if (auto skinClass = as3::toClass(getStyle("skinClass"))) {
        m_skin = skinClass->newInstance().as<mx::core::UIComponent>();
        if (!m_skin)
            throw as3::errors::coercion(skinClass->qualifiedName(), "mx.core.UIComponent");
        addChild(m_skin);
    }
    // Needs the skin's own createChildren to have run, since the skins below make their parts
    // there; earlier, the lookup would find them null.
    findSkinParts();
}

void SkinnableComponent::findSkinParts()
{
    auto parts = skinParts();
    if (!parts)
        return;
    // A part counts as found only if the skin holds an object under its name. With "navigator" set
    // and "viewMenu" absent but mapped to false, the first goes to partAdded and the second is
    // skipped.
    for (const auto& name : parts->propertyNames()) {
        as3::Value instance = m_skin ? m_skin->get(name) : as3::Value();
        if (instance.isObject())
            partAdded(name, instance);
        else if (parts->get(name).toBoolean())
            throw as3::errors::missingSkinPart(name);
    }
}

void SkinnableComponent::partAdded(const std::string&, const as3::Value&) { }

void SkinnableComponent::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (m_skin)
        m_skin->setActualSize(unscaledWidth, unscaledHeight);
}

void Skin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // Every UIComponent child gets the same full size, so parts overlap instead of sharing the
    // space; other display objects are left alone.
    for (int i = 0; i < numChildren(); ++i) {
        if (auto part = std::dynamic_pointer_cast<mx::core::UIComponent>(getChildAt(i)))
            part->setActualSize(unscaledWidth, unscaledHeight);
    }
}

void ViewNavigatorApplicationBase::construct()
{
    Application::construct();
    addTypeSelector("spark.components.supportClasses.ViewNavigatorApplicationBase");
    // Weak: the native application outlives every application of the run.
    auto native = flash::desktop::NativeApplication::nativeApplication();
    native->addEventListener(flash::events::Event::ACTIVATE,
        method(&ViewNavigatorApplicationBase::nativeApplication_activateHandler, "nativeApplication_activateHandler"),
        false, 0, true);
    native->addEventListener(flash::events::Event::DEACTIVATE,
        method(&ViewNavigatorApplicationBase::nativeApplication_deactivateHandler, "nativeApplication_deactivateHandler"),
        false, 0, true);
}

void ViewNavigatorApplicationBase::nativeApplication_activateHandler(as3::Ref<flash::events::Event>) { activateApplication(); }

void ViewNavigatorApplicationBase::nativeApplication_deactivateHandler(as3::Ref<flash::events::Event>)
{
    deactivateApplication();
}

}

void SkinnableContainer::construct()
{
    SkinnableComponent::construct();
    addTypeSelector("spark.components.SkinnableContainer");
}

void View::construct()
{
    SkinnableContainer::construct();
    addTypeSelector("spark.components.View");
}

void View::setActive(bool active)
{
    // Repeated calls with the same value stop here, so each change gives one event and one
    // subscription.
    if (active == m_active)
        return;
    m_active = active;
    auto application = mx::core::FlexGlobals::topLevelApplication().as<flash::events::EventDispatcher>();
    // The same method and name serve for adding and removing, so that the removal refers to the
    // listener added on activation.
    auto listener = method(&View::application_resizeHandler, "application_resizeHandler");
    if (active) {
        // The state is set before the event, so a "viewActivate" listener already sees the view in
        // its orientation state. It also catches up with resizes missed while the view was
        // inactive.
        updateOrientationState();
        if (application)
            application->addEventListener(mx::events::ResizeEvent::RESIZE, listener, false, 0, true);
        dispatchEvent(as3::make<events::ViewNavigatorEvent>(events::ViewNavigatorEvent::VIEW_ACTIVATE));
    } else {
        if (application)
            application->removeEventListener(mx::events::ResizeEvent::RESIZE, listener);
        dispatchEvent(as3::make<events::ViewNavigatorEvent>(events::ViewNavigatorEvent::VIEW_DEACTIVATE));
    }
}

void View::creationCompleted() { updateOrientationState(); }

void View::application_resizeHandler(as3::Ref<flash::events::Event>) { updateOrientationState(); }

void View::updateOrientationState()
{
    auto application = std::dynamic_pointer_cast<Application>(mx::core::FlexGlobals::topLevelApplication());
    if (!application)
        return;
    // An application of 800 by 480 gives "landscape"; one of 480 by 800, or a square one, gives
    // "portrait". A view that declares no such state keeps its current one.
    std::string aspect = application->aspectRatio();
    if (hasState(aspect))
        currentState(aspect);
}

// Only records the class and asks for a property update; the view is made in commitProperties.
// Once a view exists, a different class does not replace it.
void ViewNavigator::firstView(as3::Ref<as3::Class> view)
{
    m_firstView = std::move(view);
    invalidateProperties();
}

void ViewNavigator::commitProperties()
{
    UIComponent::commitProperties();
    if (m_activeView || !m_firstView)
        return;
    auto view = m_firstView->newInstance().as<View>();
    if (!view)
        throw as3::errors::coercion(m_firstView->qualifiedName(), "spark.components.View");
    m_activeView = view;
    addChild(view);
    // Activation waits for updateDisplayList, so that the view has its size before "viewActivate"
    // is dispatched.
    m_activationPending = true;
    invalidateDisplayList();
}

void ViewNavigator::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (!m_activeView)
        return;
    m_activeView->setActualSize(unscaledWidth, unscaledHeight);
    if (m_activationPending) {
        // Cleared before the call, so a layout pass started by a "viewActivate" listener does not
        // enter this branch again.
        m_activationPending = false;
        m_activeView->setActive(true);
    }
}

// Before the first layout the view is not yet active, so this changes nothing and the pending
// activation stays in place.
void ViewNavigator::deactivateView()
{
    if (m_activeView)
        m_activeView->setActive(false);
}

void ViewNavigator::activateView()
{
    // While the first activation is pending it is left to updateDisplayList; activating here would
    // dispatch the event on a view that has not been sized.
    if (m_activeView && !m_activationPending)
        m_activeView->setActive(true);
}

void Application::construct()
{
    SkinnableContainer::construct();
    addTypeSelector("spark.components.Application");
    // The first application keeps the role; ones constructed later do not replace it.
    if (!mx::core::FlexGlobals::topLevelApplication())
        mx::core::FlexGlobals::topLevelApplication(self<Application>());
}

double Application::applicationDPI() const
{
    // The result, including the fallback of 160, is stored on the first call and reused from then
    // on.
    if (!m_applicationDPI) {
        // A device of the platform's lowest density class unless the settings say otherwise.
        double dpi = 160;
        if (auto factory = moduleFactory()) {
            if (auto settings = factory->info()) {
                as3::Value entry = settings->get("applicationDPI");
                if (!entry.isUndefined() && !entry.isNull())
                    dpi = entry.toNumber();
            }
        }
        m_applicationDPI = dpi;
    }
    return *m_applicationDPI;
}

void ViewNavigatorApplication::construct()
{
    ViewNavigatorApplicationBase::construct();
    addTypeSelector("spark.components.ViewNavigatorApplication");
}

as3::Ref<as3::Object> ViewNavigatorApplication::skinParts() const
{
    // One table, built on first use, serves every instance. All four parts map to false, so a skin
    // that offers just a navigator is accepted.
    static const auto parts = [] {
        auto table = as3::make<as3::Object>();
        for (const char* name : { "viewMenu", "navigator", "contentGroup", "controlBarGroup" })
            table->set(name, false);
        return table;
    }();
    return parts;
}

// Runs while the skin's parts are being found. Passing on the class here schedules the navigator's
// property update, which makes the view; a null class leaves the navigator empty.
void ViewNavigatorApplication::partAdded(const std::string& partName, const as3::Value& instance)
{
    ViewNavigatorApplicationBase::partAdded(partName, instance);
    if (partName == "navigator") {
        m_navigator = instance.as<ViewNavigator>();
        if (m_navigator)
            m_navigator->firstView(m_firstView);
    }
}

void ViewNavigatorApplication::activateApplication()
{
    // The navigator is null until the skin supplies it, so an activation before that has no
    // effect.
    if (m_navigator)
        m_navigator->activateView();
}

void ViewNavigatorApplication::deactivateApplication()
{
    if (m_navigator)
        m_navigator->deactivateView();
}

}

namespace spark::skins::mobile {

void ViewNavigatorApplicationSkin::createChildren()
{
    // Stored in a member as well as added as a child, because the part lookup reads the member by
    // name through getDeclared.
    navigator = as3::make<components::ViewNavigator>();
    addChild(navigator);
}

std::optional<as3::Value> ViewNavigatorApplicationSkin::getDeclared(std::string_view name) const
{
    // The name must match the one in the application's skinParts table; other names fall through
    // to the base class.
    if (name == "navigator")
        return as3::Value(navigator);
    return Skin::getDeclared(name);
}

void SkinnableContainerSkin::createChildren()
{
    contentGroup = as3::make<components::Group>();
    addChild(contentGroup);
}

std::optional<as3::Value> SkinnableContainerSkin::getDeclared(std::string_view name) const
{
    // Makes the group available to the part lookup under the name "contentGroup".
    if (name == "contentGroup")
        return as3::Value(contentGroup);
    return Skin::getDeclared(name);
}

}
