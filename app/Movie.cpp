/*
 * Fills an application domain with the names the program looks up at run time, each paired with
 * the function that makes the class.
 */
#include "Movie.h"

#include "Brellavo.h"
#include "_Brellavo_FlexInit.h"
#include "_Brellavo_Styles.h"
#include "_Brellavo_mx_managers_SystemManager.h"
#include "flash/system/ApplicationDomain.h"
#include "mx/core/FrameworkClasses.h"
#include "views/BrellavoHomeView.h"

namespace brellavo {

void defineMovie(flash::system::ApplicationDomain& domain)
{
    mx::core::defineFrameworkClasses(domain);
    // The functions are passed, not called. Each name must match the string used to look it up,
    // such as "Brellavo" in create().
    domain.define("_Brellavo_mx_managers_SystemManager", &_Brellavo_mx_managers_SystemManager::definition);
    domain.define("_Brellavo_FlexInit", &_Brellavo_FlexInit::definition);
    domain.define("_Brellavo_Styles", &_Brellavo_Styles::definition);
    domain.define("Brellavo", &Brellavo::definition);
    domain.define("views.BrellavoHomeView", &views::BrellavoHomeView::definition);
}

}
