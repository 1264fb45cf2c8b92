/*
 * Switches a view between active and inactive and matches its state to the application's shape.
 * While active, the view listens for the application's resizes; each one leads to
 * updateOrientationState, as do activation and the end of creation. An inactive view is not
 * subscribed, and catches up when it is next activated.
 */
#include "spark/components/View.h"

#include "mx/core/FlexGlobals.h"
#include "mx/events/ResizeEvent.h"
#include "spark/components/Application.h"
#include "spark/events/ViewNavigatorEvent.h"

namespace spark::components {

void View::construct()
{
    SkinnableContainer::construct();
    addTypeSelector("spark.components.View");
}

void View::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    auto application = mx::core::FlexGlobals::topLevelApplication().as<flash::events::EventDispatcher>();
    auto listener = method(&View::application_resizeHandler, "application_resizeHandler");
    if (active) {
        // Comes before the dispatch, so listeners find the orientation state already applied.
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
    std::string aspect = application->aspectRatio();
    // A view without a state named "landscape" or "portrait" is left in the state it has.
    if (hasState(aspect))
        currentState(aspect);
}

}
