#pragma once

#include "spark/components/Application.h"

namespace spark::components::supportClasses {

// An application made of views: it follows the native application to the background and back.
class ViewNavigatorApplicationBase : public Application {
public:
    void construct();

    std::string className() const override { return "spark.components.supportClasses.ViewNavigatorApplicationBase"; }

protected:
    virtual void activateApplication() { }
    virtual void deactivateApplication() { }

private:
    void nativeApplication_activateHandler(as3::Ref<flash::events::Event>);
    void nativeApplication_deactivateHandler(as3::Ref<flash::events::Event>);
};

}
