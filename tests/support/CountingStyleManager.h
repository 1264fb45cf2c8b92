#pragma once

#include "mx/styles/IStyleManager2.h"

// A style manager that counts how often the roots of its style chains were set up.
class CountingStyleManager : public as3::Object, public mx::styles::IStyleManager2 {
public:
    void initProtoChainRoots() override { ++roots; }
    as3::Ref<mx::styles::CSSStyleDeclaration> getStyleDeclaration(const std::string&) const override { return nullptr; }
    void setStyleDeclaration(const std::string&, const as3::Ref<mx::styles::CSSStyleDeclaration>&) override { }

    int roots = 0;
};
