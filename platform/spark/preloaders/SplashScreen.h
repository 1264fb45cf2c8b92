#pragma once

#include "flash/display/Sprite.h"
#include "mx/preloaders/IPreloaderDisplay.h"

namespace spark::preloaders {

// Shown while the application is made. With no splash image to show for a minimum time it is
// done as soon as the application has completed its creation: it then dispatches
// "preloaderDone".
class SplashScreen : public flash::display::Sprite, public mx::preloaders::IPreloaderDisplay {
public:
    void registerApplication(const as3::Ref<flash::events::EventDispatcher>& application) override;

    std::string className() const override { return "spark.preloaders.SplashScreen"; }

private:
    void application_creationCompleteHandler(as3::Ref<flash::events::Event>);
};

}
