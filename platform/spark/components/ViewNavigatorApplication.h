/*
 * Holds the first view's class until the skin's navigator is found, then passes activation changes
 * on to that navigator.
 */
#pragma once

#include "as3/Class.h"
#include "spark/components/ViewNavigator.h"
#include "spark/components/supportClasses/ViewNavigatorApplicationBase.h"

namespace spark::components {

class ViewNavigatorApplication : public supportClasses::ViewNavigatorApplicationBase {
public:
    void construct();

    // Stored only; handed to the navigator when the skin's navigator part is added.
    as3::Ref<as3::Class> firstView() const { return m_firstView; }
    // A class set after the navigator part was added does not reach the navigator.
    void firstView(as3::Ref<as3::Class> view) { m_firstView = std::move(view); }
    as3::Ref<ViewNavigator> navigator() const { return m_navigator; }

    std::string className() const override { return "spark.components.ViewNavigatorApplication"; }

protected:
    as3::Ref<as3::Object> skinParts() const override;
    void partAdded(const std::string& partName, const as3::Value& instance) override;
    void activateApplication() override;
    void deactivateApplication() override;

private:
    as3::Ref<as3::Class> m_firstView;
    // Null until partAdded receives the "navigator" part, so code that uses it has to check first.
    as3::Ref<ViewNavigator> m_navigator;
};

}
