#pragma once

#include "as3/Class.h"
#include "mx/core/UIComponent.h"
#include "spark/components/View.h"

namespace spark::components {

// Shows one view at a time, sized to the navigator. On its first update it makes the first
// view from its class, with no arguments, and activates it.
class ViewNavigator : public mx::core::UIComponent {
public:
    as3::Ref<as3::Class> firstView() const { return m_firstView; }
    void firstView(as3::Ref<as3::Class> view);
    as3::Ref<View> activeView() const { return m_activeView; }

    // The application went to the background or came back.
    void deactivateView();
    void activateView();

    std::string className() const override { return "spark.components.ViewNavigator"; }

protected:
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    as3::Ref<as3::Class> m_firstView;
    as3::Ref<View> m_activeView;
    bool m_activationPending = false;
};

}
