/*
 * Connects the application to the navigator in its skin: partAdded stores the navigator and passes
 * it the first view's class, after which activation changes are forwarded to it.
 */
#include "spark/components/ViewNavigatorApplication.h"

namespace spark::components {

void ViewNavigatorApplication::construct()
{
    ViewNavigatorApplicationBase::construct();
    addTypeSelector("spark.components.ViewNavigatorApplication");
}

as3::Ref<as3::Object> ViewNavigatorApplication::skinParts() const
{
    static const auto parts = [] {
        auto table = as3::make<as3::Object>();
        // False marks each part as optional, so a skin may leave out any of them.
        for (const char* name : { "viewMenu", "navigator", "contentGroup", "controlBarGroup" })
            table->set(name, false);
        return table;
    }();
    return parts;
}

void ViewNavigatorApplication::partAdded(const std::string& partName, const as3::Value& instance)
{
    ViewNavigatorApplicationBase::partAdded(partName, instance);
    if (partName == "navigator") {
        // Stays null if the part is not a ViewNavigator, and activation changes are then ignored.
        m_navigator = instance.as<ViewNavigator>();
        if (m_navigator)
            m_navigator->firstView(m_firstView);
    }
}

void ViewNavigatorApplication::activateApplication()
{
    if (m_navigator)
        m_navigator->activateView();
}

void ViewNavigatorApplication::deactivateApplication()
{
    if (m_navigator)
        m_navigator->deactivateView();
}

}
