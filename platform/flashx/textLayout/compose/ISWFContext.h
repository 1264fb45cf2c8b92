#pragma once

#include "as3/Array.h"
#include "as3/Function.h"

namespace flashx::textLayout::compose {

// Runs a function in the context of the movie that provides it.
class ISWFContext {
public:
    virtual ~ISWFContext() = default;

    virtual as3::Value callInContext(const as3::Ref<as3::Function>& fn, const as3::Value& thisArg,
        const as3::Ref<as3::Array>& argArray, bool returns = true)
        = 0;
};

}
