/*
 * Builds the class object whose "init" SystemManager::start() looks up and calls with itself as
 * the factory.
 */
#include "mx/managers/systemClasses/ActiveWindowManager.h"

#include "as3/Class.h"
#include "flash/system/ApplicationDomain.h"

namespace mx::managers::systemClasses {

as3::Value ActiveWindowManager::definition()
{
    auto cls = as3::classOf<ActiveWindowManager>("mx.managers.systemClasses.ActiveWindowManager");
    cls->set("init", as3::bindFunction("init", &ActiveWindowManager::init));
    return cls;
}

void ActiveWindowManager::init(as3::Ref<mx::core::IFlexModuleFactory> fbs)
{
    // What gets registered is the class, not an instance, so its definition must already be in the
    // current domain.
    fbs->registerImplementation("mx.managers::IActiveWindowManager",
        flash::system::ApplicationDomain::currentDomain()->getDefinition(
            "mx.managers.systemClasses.ActiveWindowManager"));
}

}
