#pragma once

#include "mx/core/UIComponent.h"

namespace spark::components::supportClasses {

// A component whose looks are a skin: at initialisation it makes the skin that its "skinClass"
// style names and finds in it the parts that `skinParts` lists.
class SkinnableComponent : public mx::core::UIComponent {
public:
    as3::Ref<mx::core::UIComponent> skin() const { return m_skin; }

    std::string className() const override { return "spark.components.supportClasses.SkinnableComponent"; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // Each skin part's name mapped to whether it is required; null for none.
    virtual as3::Ref<as3::Object> skinParts() const { return nullptr; }
    virtual void partAdded(const std::string& partName, const as3::Value& instance);

private:
    void findSkinParts();

    as3::Ref<mx::core::UIComponent> m_skin;
};

}
