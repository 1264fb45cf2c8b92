/*
 * Makes the skin from the "skinClass" style, adds it as a child, then reports each listed part to
 * partAdded. Layout later stretches the skin over the whole component.
 */
#include "spark/components/supportClasses/SkinnableComponent.h"

#include "as3/Class.h"
#include "as3/Error.h"

namespace spark::components::supportClasses {

void SkinnableComponent::createChildren()
{
    if (auto skinClass = as3::toClass(getStyle("skinClass"))) {
        m_skin = skinClass->newInstance().as<mx::core::UIComponent>();
        // Reached when the class made something other than a UIComponent, which could not be sized
        // as a skin.
        if (!m_skin)
            throw as3::errors::coercion(skinClass->qualifiedName(), "mx.core.UIComponent");
        addChild(m_skin);
    }
    findSkinParts();
}

void SkinnableComponent::findSkinParts()
{
    auto parts = skinParts();
    if (!parts)
        return;
    for (const auto& name : parts->propertyNames()) {
        // With no skin each part reads as undefined, so a required one throws and an optional one
        // is skipped.
        as3::Value instance = m_skin ? m_skin->get(name) : as3::Value();
        if (instance.isObject())
            partAdded(name, instance);
        else if (parts->get(name).toBoolean())
            throw as3::errors::missingSkinPart(name);
    }
}

void SkinnableComponent::partAdded(const std::string&, const as3::Value&) { }

void SkinnableComponent::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (m_skin)
        m_skin->setActualSize(unscaledWidth, unscaledHeight);
}

}
