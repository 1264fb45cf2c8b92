/*
 * Sets up the application object: its class value, its home view and DPI, and a single start of
 * the styles once a module factory arrives. definition() has to run before an instance is asked
 * for its skin parts, because it fills the one static table that skinParts() returns.
 */
#include "Brellavo.h"

#include "as3/Class.h"
#include "flash/system/ApplicationDomain.h"

as3::Ref<as3::Object> Brellavo::_skinParts;

as3::Value Brellavo::definition()
{
    _skinParts = as3::make<as3::Object>();
    for (const char* part : { "viewMenu", "navigator", "contentGroup", "controlBarGroup" })
        _skinParts->set(part, false);
    return as3::classOf<Brellavo>("Brellavo");
}

void Brellavo::construct()
{
    ViewNavigatorApplication::construct();
    _document(self<Brellavo>());
    // Looked up by name, so the current domain must already hold "views.BrellavoHomeView" when the
    // application is constructed.
    firstView(as3::toClass(flash::system::ApplicationDomain::currentDomain()->getDefinition("views.BrellavoHomeView")));
    applicationDPI(160);
}

void Brellavo::moduleFactory(const as3::Ref<mx::core::IFlexModuleFactory>& factory)
{
    ViewNavigatorApplication::moduleFactory(factory);
    // The base class is given each factory; the styles start with the first one alone.
    if (__moduleFactoryInitialized)
        return;
    __moduleFactoryInitialized = true;
    _Brellavo_StylesInit();
}

void Brellavo::initialize() { ViewNavigatorApplication::initialize(); }

void Brellavo::_Brellavo_StylesInit()
{
    if (_Brellavo_StylesInit_done)
        return;
    // Set first, so that a failure below is not tried again.
    _Brellavo_StylesInit_done = true;
    styleManager()->initProtoChainRoots();
}
