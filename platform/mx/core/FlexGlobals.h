#pragma once

#include "as3/Object.h"

namespace mx::core {

class FlexGlobals {
public:
    // The first application made in the run, while it lives.
    static as3::Ref<as3::Object> topLevelApplication();
    static void topLevelApplication(const as3::Ref<as3::Object>& application);
};

}
