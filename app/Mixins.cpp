/*
 * Two start-up steps, each a class value with an "init" member that takes the module factory. The
 * first registers a style manager implementation with the factory; the second fetches the style
 * manager for that factory and writes the mobile skins into it. The system manager's info() lists
 * them in that order.
 */
#include "_Brellavo_FlexInit.h"
#include "_Brellavo_Styles.h"
#include "as3/Class.h"
#include "mx/styles/StyleManager.h"
#include "mx/styles/StyleManagerImpl.h"
#include "spark/skins/mobile/SkinnableContainerSkin.h"
#include "spark/skins/mobile/ViewNavigatorApplicationSkin.h"

as3::Value _Brellavo_FlexInit::definition()
{
    auto cls = as3::classOf<_Brellavo_FlexInit>("_Brellavo_FlexInit");
    // A static C++ method is not visible by name at run time, so it is set on the class value by
    // hand.
    cls->set("init", as3::bindFunction("init", &_Brellavo_FlexInit::init));
    return cls;
}

void _Brellavo_FlexInit::init(as3::Ref<mx::core::IFlexModuleFactory> fbs)
{
    fbs->registerImplementation("mx.styles::IStyleManager2", as3::make<mx::styles::StyleManagerImpl>());
}

as3::Value _Brellavo_Styles::definition()
{
    auto cls = as3::classOf<_Brellavo_Styles>("_Brellavo_Styles");
    cls->set("init", as3::bindFunction("init", &_Brellavo_Styles::init));
    return cls;
}

void _Brellavo_Styles::init(as3::Ref<mx::core::IFlexModuleFactory> fbs)
{
    auto styleManager = mx::styles::StyleManager::getStyleManager(fbs);
    auto skin = [&](const char* selector, as3::Ref<as3::Class> skinClass) {
        auto declaration = styleManager->getStyleDeclaration(selector);
        // A declaration that already exists is reused and gets only a new skinClass; a selector
        // without one starts from an empty declaration.
        if (!declaration)
            declaration = as3::make<mx::styles::CSSStyleDeclaration>();
        declaration->setStyle("skinClass", skinClass);
        styleManager->setStyleDeclaration(selector, declaration);
    };
    using namespace spark::skins::mobile;
    skin("spark.components.ViewNavigatorApplication",
        as3::classOf<ViewNavigatorApplicationSkin>("spark.skins.mobile.ViewNavigatorApplicationSkin"));
    skin("spark.components.View", as3::classOf<SkinnableContainerSkin>("spark.skins.mobile.SkinnableContainerSkin"));
}
