#pragma once

#include "spark/components/ViewNavigatorApplication.h"

// The application: the home view is its first view, 160 its DPI.
class Brellavo : public spark::components::ViewNavigatorApplication {
public:
    // The class; its first lookup by name defines it.
    static as3::Value definition();

    void construct();

    using ViewNavigatorApplication::moduleFactory;
    void moduleFactory(const as3::Ref<mx::core::IFlexModuleFactory>& factory) override;
    void initialize() override;

    // In the framework's internal namespace.
    void _Brellavo_StylesInit();
    bool _Brellavo_StylesInit_done = false;

protected:
    as3::Ref<as3::Object> skinParts() const override { return _skinParts; }

private:
    bool __moduleFactoryInitialized = false;

    static as3::Ref<as3::Object> _skinParts;
};
