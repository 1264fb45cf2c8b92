#pragma once

#include "as3/Object.h"
#include "mx/core/IFlexModuleFactory.h"

// The start-up mixin of the styles: the mobile theme's skins of the components the application uses.
class _Brellavo_Styles : public as3::Object {
public:
    static as3::Value definition();
    static void init(as3::Ref<mx::core::IFlexModuleFactory> fbs);
};
