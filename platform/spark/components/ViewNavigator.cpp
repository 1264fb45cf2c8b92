/*
 * Makes the first view in commitProperties, then sizes and activates it in updateDisplayList. The
 * pending flag links the two steps, so the view has its size before it is told it is active.
 */
#include "spark/components/ViewNavigator.h"

#include "as3/Error.h"

namespace spark::components {

void ViewNavigator::firstView(as3::Ref<as3::Class> view)
{
    m_firstView = std::move(view);
    invalidateProperties();
}

void ViewNavigator::commitProperties()
{
    UIComponent::commitProperties();
    // One view is made at most; later updates, even with a new class, stop here.
    if (m_activeView || !m_firstView)
        return;
    auto view = m_firstView->newInstance().as<View>();
    if (!view)
        throw as3::errors::coercion(m_firstView->qualifiedName(), "spark.components.View");
    m_activeView = view;
    addChild(view);
    m_activationPending = true;
    invalidateDisplayList();
}

void ViewNavigator::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (!m_activeView)
        return;
    m_activeView->setActualSize(unscaledWidth, unscaledHeight);
    if (m_activationPending) {
        m_activationPending = false;
        m_activeView->setActive(true);
    }
}

void ViewNavigator::deactivateView()
{
    if (m_activeView)
        m_activeView->setActive(false);
}

void ViewNavigator::activateView()
{
    // A view still awaiting its first layout is activated there instead.
    if (m_activeView && !m_activationPending)
        m_activeView->setActive(true);
}

}
