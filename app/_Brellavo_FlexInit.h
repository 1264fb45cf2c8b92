#pragma once

#include "as3/Object.h"
#include "mx/core/IFlexModuleFactory.h"

// The start-up mixin of the framework's services: it gives the system manager its style manager.
class _Brellavo_FlexInit : public as3::Object {
public:
    static as3::Value definition();
    static void init(as3::Ref<mx::core::IFlexModuleFactory> fbs);
};
