#pragma once

#include "as3/Object.h"

#include <functional>
#include <map>
#include <string>

namespace flash::system {

// The definitions of a run by qualified name: classes and functions. A definition is made the
// first time its name is looked up; a class's initialisation runs then, once.
class ApplicationDomain : public as3::Object {
public:
    using Definer = std::function<as3::Value()>;

    static as3::Ref<ApplicationDomain> currentDomain();

    // Makes `name` known; `definer` runs at its first lookup.
    void define(const std::string& name, Definer definer);

    bool hasDefinition(const std::string& name) const;
    // The definition, made now if it is looked up for the first time; a name that is not
    // defined raises the platform's reference error.
    as3::Value getDefinition(const std::string& name);

    std::string className() const override { return "flash.system.ApplicationDomain"; }

private:
    std::map<std::string, Definer, std::less<>> m_pending;
    std::map<std::string, as3::Value, std::less<>> m_defined;
};

}
