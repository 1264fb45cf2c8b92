#pragma once

#include "mx/styles/CSSStyleDeclaration.h"

#include <string>

namespace mx::styles {

class IStyleManager2 {
public:
    virtual ~IStyleManager2() = default;

    // Sets up the roots of the style chains from the declarations made so far.
    virtual void initProtoChainRoots() = 0;
    virtual as3::Ref<CSSStyleDeclaration> getStyleDeclaration(const std::string& selector) const = 0;
    virtual void setStyleDeclaration(const std::string& selector, const as3::Ref<CSSStyleDeclaration>& declaration) = 0;
};

}
