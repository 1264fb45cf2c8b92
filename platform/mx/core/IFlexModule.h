#pragma once

#include "mx/core/IFlexModuleFactory.h"

namespace mx::core {

// An object that is given the module factory it was made by.
class IFlexModule {
public:
    virtual ~IFlexModule() = default;

    virtual as3::Ref<IFlexModuleFactory> moduleFactory() const = 0;
    virtual void moduleFactory(const as3::Ref<IFlexModuleFactory>& factory) = 0;
};

}
