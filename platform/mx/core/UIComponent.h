#pragma once

#include "flash/display/Sprite.h"
#include "mx/core/IFlexModule.h"
#include "mx/states/State.h"
#include "mx/styles/IStyleManager2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mx::managers {
class LayoutManager;
}

namespace mx::core {

// The framework's component: a size, view states, styles, a module factory, and a life cycle
// of initialisation, invalidation and validation passes run by the layout manager.
class UIComponent : public flash::display::Sprite, public IFlexModule {
public:
    void construct();

    // Children are given this component's module factory when they have none.
    as3::Ref<IFlexModuleFactory> moduleFactory() const override { return m_moduleFactory.lock(); }
    void moduleFactory(const as3::Ref<IFlexModuleFactory>& factory) override;

    // Creates the children, then asks for a first validation; "creationComplete" follows it.
    virtual void initialize();
    // True once creation is complete.
    bool initialized() const { return m_initialized; }

    double width() const { return m_width; }
    double height() const { return m_height; }
    // The parent's layout sizes the component; "resize" follows in the next validation pass.
    void setActualSize(double width, double height);

    std::string currentState() const { return m_currentStateChanged ? m_requestedState : m_currentState; }
    void currentState(const std::string& value);
    const std::vector<as3::Ref<mx::states::State>>& states() const { return m_states; }
    void states(std::vector<as3::Ref<mx::states::State>> states) { m_states = std::move(states); }
    bool hasState(const std::string& name) const;

    // The document this component belongs to (in the framework's internal namespace).
    as3::Ref<as3::Object> _document() const { return m_document.lock(); }
    void _document(const as3::Ref<as3::Object>& document) { m_document = document; }

    as3::Ref<mx::styles::IStyleManager2> styleManager() const;
    // An inline style, else the style of the nearest type selector that declares it.
    as3::Value getStyle(std::string_view name) const;
    void setStyle(std::string_view name, as3::Value value);

    void invalidateProperties();
    void invalidateDisplayList();

    as3::Ref<flash::display::DisplayObject> addChild(const as3::Ref<flash::display::DisplayObject>& child) override;

    std::string className() const override { return "mx.core.UIComponent"; }

protected:
    virtual void createChildren() { }
    virtual void commitProperties();
    virtual void updateDisplayList(double unscaledWidth, double unscaledHeight);
    // Runs when creation completes, before "creationComplete" is dispatched.
    virtual void creationCompleted() { }

    // Each framework class names its type selector in its construction, nearest class first.
    void addTypeSelector(std::string selector) { m_typeSelectors.insert(m_typeSelectors.begin(), std::move(selector)); }

private:
    friend class mx::managers::LayoutManager;
    void validateProperties();
    void validateDisplayList();
    void completeCreation();
    void commitCurrentState();

    std::weak_ptr<IFlexModuleFactory> m_moduleFactory;
    std::weak_ptr<as3::Object> m_document;
    bool m_initializeCalled = false;
    bool m_initialized = false;
    bool m_invalidProperties = false;
    bool m_invalidDisplayList = false;

    double m_width = 0;
    double m_height = 0;
    double m_resizedWidth = 0; // the size the last "resize" announced
    double m_resizedHeight = 0;

    std::string m_currentState;
    std::string m_requestedState;
    bool m_currentStateChanged = false;
    std::vector<as3::Ref<mx::states::State>> m_states;

    std::vector<std::string> m_typeSelectors;
    std::map<std::string, as3::Value, std::less<>> m_inlineStyles;
};

}
