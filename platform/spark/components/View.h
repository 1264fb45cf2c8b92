#pragma once

#include "spark/components/SkinnableContainer.h"

#include <string>

namespace spark::components {

// A screen of a view navigator. While the navigator has it active, its view state follows the
// application's aspect ratio when it declares a state of that name: when its creation
// completes, each time it is activated (before "viewActivate") and on each resize of the
// application.
class View : public SkinnableContainer {
public:
    void construct();

    const std::string& title() const { return m_title; }
    void title(std::string title) { m_title = std::move(title); }
    bool actionBarVisible() const { return m_actionBarVisible; }
    void actionBarVisible(bool visible) { m_actionBarVisible = visible; }

    bool isActive() const { return m_active; }
    // Called by the navigator; dispatches "viewActivate" or "viewDeactivate" on a change.
    void setActive(bool active);

    std::string className() const override { return "spark.components.View"; }

protected:
    void creationCompleted() override;

private:
    void updateOrientationState();
    void application_resizeHandler(as3::Ref<flash::events::Event>);

    std::string m_title;
    bool m_actionBarVisible = true;
    bool m_active = false;
};

}
