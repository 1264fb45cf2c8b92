/*
 * Registers two framework classes with a domain under their qualified names. Each is given as a
 * function, not a value, so neither is made until its name is first looked up.
 */
#include "mx/core/FrameworkClasses.h"

#include "as3/Class.h"
#include "flash/system/ApplicationDomain.h"
#include "mx/managers/systemClasses/ActiveWindowManager.h"
#include "spark/preloaders/SplashScreen.h"

namespace mx::core {

void defineFrameworkClasses(flash::system::ApplicationDomain& domain)
{
    domain.define("spark.preloaders.SplashScreen",
        [] { return as3::Value(as3::classOf<spark::preloaders::SplashScreen>("spark.preloaders.SplashScreen")); });
    domain.define(
        "mx.managers.systemClasses.ActiveWindowManager", &mx::managers::systemClasses::ActiveWindowManager::definition);
}

}
