/*
 * Registers the first application constructed as the top-level one, and works out the DPI once
 * from the module factory's settings.
 */
#include "spark/components/Application.h"

#include "mx/core/FlexGlobals.h"

namespace spark::components {

void Application::construct()
{
    SkinnableContainer::construct();
    addTypeSelector("spark.components.Application");
    if (!mx::core::FlexGlobals::topLevelApplication())
        mx::core::FlexGlobals::topLevelApplication(self<Application>());
}

double Application::applicationDPI() const
{
    // Tests whether a value is stored, not whether it is zero. The fallback of 160 is stored too,
    // so settings that appear after the first call are not read.
    if (!m_applicationDPI) {
        // A device of the platform's lowest density class unless the settings say otherwise.
        double dpi = 160;
        if (auto factory = moduleFactory()) {
            if (auto settings = factory->info()) {
                as3::Value entry = settings->get("applicationDPI");
                if (!entry.isUndefined() && !entry.isNull())
                    dpi = entry.toNumber();
            }
        }
        m_applicationDPI = dpi;
    }
    return *m_applicationDPI;
}

}
