#pragma once

#include "flashx/textLayout/compose/ISWFContext.h"
#include "mx/events/RSLEvent.h"
#include "mx/managers/SystemManager.h"

#include <optional>
#include <vector>

// The application's system manager, the movie's document class: the start-up settings, the
// application factory, and domain permissions relayed to preloaded code libraries.
class _Brellavo_mx_managers_SystemManager : public mx::managers::SystemManager,
                                            public flashx::textLayout::compose::ISWFContext {
public:
    static as3::Value definition();

    void construct();

    as3::Ref<flash::utils::Dictionary> preloadedRSLs() override;
    as3::Value callInContext(const as3::Ref<as3::Function>& fn, const as3::Value& thisArg,
        const as3::Ref<as3::Array>& argArray, bool returns = true) override;
    // With no arguments or a String first, makes the application class of that name (by
    // default "Brellavo") and gives it this factory; otherwise the base class decides.
    as3::Ref<as3::Object> create(std::vector<as3::Value> parameters = {}) override;
    // The start-up settings, built by the first call.
    as3::Ref<as3::Object> info() override;

    // Grants the domains through the platform, relays them to every known preloaded library
    // that offers "allowDomainInRSL", and records them for the libraries added later.
    void allowDomain(std::vector<as3::Value> domains) override;
    // The same, through the insecure calls and "allowInsecureDomainInRSL".
    void allowInsecureDomain(std::vector<as3::Value> domains) override;

protected:
    as3::Ref<as3::Object> _info;
    as3::Ref<flash::utils::Dictionary> _preloadedRSLs;
    // Each call's argument array, in call order; null until the first call.
    std::optional<std::vector<as3::Ref<as3::Array>>> _allowDomainParameters;
    std::optional<std::vector<as3::Ref<as3::Array>>> _allowInsecureDomainParameters;

private:
    using Recorded = std::optional<std::vector<as3::Ref<as3::Array>>>;

    void grant(std::vector<as3::Value> values, void (*platformCall)(std::span<const as3::Value>), const char* member,
        Recorded& recorded);
    static void replay(const as3::Value& loaderInfo, bool allowed, const Recorded& recorded, const char* member);
    void addPreloadedRSLHandler(as3::Ref<mx::events::RSLEvent> event);
};
