/*
 * An interface without state, through which components and styles reach the module they belong to.
 * SystemManager implements it; UIComponent holds it weakly and hands it down to its children, and
 * StyleManager asks it for a registered implementation before turning to the run's top-level one.
 */
#pragma once

#include "as3/Array.h"
#include "as3/Function.h"
#include "as3/Object.h"
#include "flash/display/LoaderInfo.h"
#include "flash/utils/Dictionary.h"

#include <string>
#include <vector>

namespace mx::core {

// The framework's contract of whatever builds and serves a module: its settings, its factory,
// its domain permissions, its preloaded libraries and its registry of implementations.
class IFlexModuleFactory {
public:
    virtual ~IFlexModuleFactory() = default;

    virtual as3::Ref<as3::Object> info() = 0;
    virtual as3::Ref<as3::Object> create(std::vector<as3::Value> parameters = {}) = 0;

    virtual as3::Value callInContext(const as3::Ref<as3::Function>& fn, const as3::Value& thisArg,
        const as3::Ref<as3::Array>& argArray, bool returns = true)
        = 0;

    virtual void allowDomain(std::vector<as3::Value> domains) = 0;
    virtual void allowInsecureDomain(std::vector<as3::Value> domains) = 0;
    virtual bool allowDomainsInNewRSLs() const = 0;
    virtual void allowDomainsInNewRSLs(bool) = 0;
    virtual bool allowInsecureDomainsInNewRSLs() const = 0;
    virtual void allowInsecureDomainsInNewRSLs(bool) = 0;

    virtual as3::Ref<flash::utils::Dictionary> preloadedRSLs() = 0;
    virtual void addPreloadedRSL(const as3::Ref<flash::display::LoaderInfo>& loaderInfo, const as3::Value& rsl) = 0;

    // Registration and lookup meet only through this string, so both sides must spell it alike:
    // StyleManager, for one, asks for "mx.styles::IStyleManager2", with the double colon.
    virtual void registerImplementation(const std::string& interfaceName, const as3::Value& impl) = 0;
    virtual as3::Value getImplementation(const std::string& interfaceName) const = 0;
};

}
