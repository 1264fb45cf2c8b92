/*
 * Passes the native application's ACTIVATE and DEACTIVATE events on to the application.
 * construct() subscribes two private handlers, and each calls the matching virtual hook,
 * activateApplication() or deactivateApplication(). Both hooks are empty in this class, so a
 * subclass reacts by overriding them.
 */
#include "spark/components/supportClasses/ViewNavigatorApplicationBase.h"

#include "flash/desktop/NativeApplication.h"

namespace spark::components::supportClasses {

void ViewNavigatorApplicationBase::construct()
{
    Application::construct();
    addTypeSelector("spark.components.supportClasses.ViewNavigatorApplicationBase");
    // Weak: the native application outlives every application of the run.
    auto native = flash::desktop::NativeApplication::nativeApplication();
    // After the handler come capture, priority and weak reference, in the order of the Flash API.
    native->addEventListener(flash::events::Event::ACTIVATE,
        method(&ViewNavigatorApplicationBase::nativeApplication_activateHandler, "nativeApplication_activateHandler"),
        false, 0, true);
    native->addEventListener(flash::events::Event::DEACTIVATE,
        method(
            &ViewNavigatorApplicationBase::nativeApplication_deactivateHandler, "nativeApplication_deactivateHandler"),
        false, 0, true);
}

void ViewNavigatorApplicationBase::nativeApplication_activateHandler(as3::Ref<flash::events::Event>)
{
    activateApplication();
}

void ViewNavigatorApplicationBase::nativeApplication_deactivateHandler(as3::Ref<flash::events::Event>)
{
    deactivateApplication();
}

}
