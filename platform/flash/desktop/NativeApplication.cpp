/*
 * Fetches the application object from whichever runtime is current.
 */
#include "flash/desktop/NativeApplication.h"

#include "runtime/Runtime.h"

namespace flash::desktop {

as3::Ref<NativeApplication> NativeApplication::nativeApplication()
{
    return runtime::Runtime::current().nativeApplication();
}

}
