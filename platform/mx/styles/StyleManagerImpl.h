#pragma once

#include "mx/core/IFlexModuleFactory.h"
#include "mx/styles/IStyleManager2.h"

#include <map>

namespace mx::styles {

class StyleManagerImpl : public as3::Object, public IStyleManager2 {
public:
    // The first one made for a run becomes its top-level style manager.
    void construct();

    void initProtoChainRoots() override;
    as3::Ref<CSSStyleDeclaration> getStyleDeclaration(const std::string& selector) const override;
    void setStyleDeclaration(const std::string& selector, const as3::Ref<CSSStyleDeclaration>& declaration) override;

    // The root of the chains of inherited styles: the global selector's styles, as they were
    // when initProtoChainRoots() last ran; null before.
    as3::Ref<as3::Object> stylesRoot() const { return m_stylesRoot; }

    std::string className() const override { return "mx.styles.StyleManagerImpl"; }

private:
    std::map<std::string, as3::Ref<CSSStyleDeclaration>, std::less<>> m_declarations;
    as3::Ref<as3::Object> m_stylesRoot;
};

}
