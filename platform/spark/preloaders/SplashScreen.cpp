/*
 * Reports the preloader as done once the application given to it has completed its creation.
 * registerApplication() has to run before that event, since its listener is what leads to
 * PRELOADER_DONE.
 */
#include "spark/preloaders/SplashScreen.h"

#include "mx/events/FlexEvent.h"

namespace spark::preloaders {

void SplashScreen::registerApplication(const as3::Ref<flash::events::EventDispatcher>& application)
{
    application->addEventListener(mx::events::FlexEvent::CREATION_COMPLETE,
        method(&SplashScreen::application_creationCompleteHandler, "application_creationCompleteHandler"));
}

void SplashScreen::application_creationCompleteHandler(as3::Ref<flash::events::Event> event)
{
    // Unregistering first makes this a one-shot, whatever the dispatch below sets off.
    event->currentTarget()->removeEventListener(mx::events::FlexEvent::CREATION_COMPLETE,
        method(&SplashScreen::application_creationCompleteHandler, "application_creationCompleteHandler"));
    dispatchEvent(as3::make<mx::events::FlexEvent>(mx::events::FlexEvent::PRELOADER_DONE));
}

}
