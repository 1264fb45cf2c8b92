/*
 * Supplies the start-up settings, makes the application and passes domain permissions on to code
 * libraries. create() makes the main class and hands it this object as its module factory.
 * allowDomain() and allowInsecureDomain() both go through grant(), which calls the platform, then
 * the libraries already known, and then records the call; addPreloadedRSLHandler() replays those
 * records to a library announced later. Both paths find the library's member by name on its
 * content, so a library without it is passed over.
 */
#include "_Brellavo_mx_managers_SystemManager.h"

#include "as3/Class.h"
#include "as3/Error.h"
#include "flash/system/ApplicationDomain.h"
#include "flash/system/Security.h"
#include "mx/core/IFlexModule.h"

as3::Value _Brellavo_mx_managers_SystemManager::definition()
{
    return as3::classOf<_Brellavo_mx_managers_SystemManager>("_Brellavo_mx_managers_SystemManager");
}

void _Brellavo_mx_managers_SystemManager::construct()
{
    // Cleared before the base class runs: done afterwards, it would throw away settings that the
    // base had already asked for through info().
    _info = nullptr;
    SystemManager::construct();
}

as3::Ref<as3::Object> _Brellavo_mx_managers_SystemManager::info()
{
    if (!_info) {
        using as3::Array;
        using as3::Value;
        // The domain that is current at the first call is the one stored in the settings and
        // searched for the preloader, so the definitions must be in place by then.
        auto domain = flash::system::ApplicationDomain::currentDomain();
        auto settings = as3::make<as3::Object>();
        settings->set("applicationDPI", "160");
        settings->set("compiledLocales", as3::make<Array>(std::vector<Value> { "en_US" }));
        settings->set("compiledResourceBundleNames",
            as3::make<Array>(std::vector<Value> {
                "collections", "components", "core", "effects", "layout", "skins", "sparkEffects", "styles" }));
        settings->set("currentDomain", domain);
        settings->set("firstView", "views.BrellavoHomeView");
        settings->set("mainClassName", "Brellavo");
        settings->set("mixins",
            as3::make<Array>(std::vector<Value> {
                "_Brellavo_FlexInit", "_Brellavo_Styles", "mx.managers.systemClasses.ActiveWindowManager" }));
        settings->set("preloader", domain->getDefinition("spark.preloaders.SplashScreen"));
        _info = settings;
    }
    // Callers share one object, so a change made to it shows up in later calls too.
    return _info;
}

as3::Ref<as3::Object> _Brellavo_mx_managers_SystemManager::create(std::vector<as3::Value> parameters)
{
    if (!parameters.empty() && !parameters[0].isString())
        return SystemManager::create(std::move(parameters));

    const std::string mainClassName = parameters.empty() ? "Brellavo" : parameters[0].asString();
    auto mainClass = as3::toClass(getDefinitionByName(mainClassName));
    // toClass gives null for a null or undefined definition, which ends here; a definition that is
    // some other kind of value makes it throw instead.
    if (!mainClass)
        return nullptr;
    auto instance = mainClass->newInstance();
    // An instance that is not an IFlexModule is returned without a factory.
    if (auto module = std::dynamic_pointer_cast<mx::core::IFlexModule>(instance))
        module->moduleFactory(self<_Brellavo_mx_managers_SystemManager>());
    return instance;
}

as3::Value _Brellavo_mx_managers_SystemManager::callInContext(
    const as3::Ref<as3::Function>& fn, const as3::Value& thisArg, const as3::Ref<as3::Array>& argArray, bool returns)
{
    if (!fn)
        throw as3::errors::nullReference();
    as3::Value result = fn->apply(thisArg, argArray);
    // The function runs in both cases; with returns false its result is dropped.
    return returns ? result : as3::Value();
}

as3::Ref<flash::utils::Dictionary> _Brellavo_mx_managers_SystemManager::preloadedRSLs()
{
    // The true asks for weak keys, so being listed here does not keep a library alive.
    if (!_preloadedRSLs)
        _preloadedRSLs = as3::make<flash::utils::Dictionary>(true);
    return _preloadedRSLs;
}

void _Brellavo_mx_managers_SystemManager::allowDomain(std::vector<as3::Value> domains)
{
    grant(std::move(domains), &flash::system::Security::allowDomain, "allowDomainInRSL", _allowDomainParameters);
}

void _Brellavo_mx_managers_SystemManager::allowInsecureDomain(std::vector<as3::Value> domains)
{
    grant(std::move(domains), &flash::system::Security::allowInsecureDomain, "allowInsecureDomainInRSL",
        _allowInsecureDomainParameters);
}

void _Brellavo_mx_managers_SystemManager::grant(std::vector<as3::Value> values,
    void (*platformCall)(std::span<const as3::Value>), const char* member, Recorded& recorded)
{
    // The call's own argument array: what the platform, the libraries and the record all get.
    auto domains = as3::make<as3::Array>(std::move(values));
    // The platform comes first: if it throws, nothing is relayed or recorded.
    platformCall(domains->elements());

    // Read directly: a relay never makes the dictionary.
    if (_preloadedRSLs) {
        for (const auto& key : _preloadedRSLs->keys()) {
            const as3::Value library(key);
            // A library without content is passed over here, but the record made below can still
            // reach it through a later RSL event.
            if (!library.get("content").toBoolean())
                continue;
            if (!library.get("content").has(member))
                continue;
            // The outer null is the receiver of apply itself; the inner pair is what apply takes,
            // a null receiver and the argument array. For the domains "a" and "b" the member
            // therefore gets two arguments, not one array.
            library.get("content").get(member).get("apply").call(as3::null, { as3::null, domains });
        }
    }

    if (!recorded)
        recorded.emplace();
    recorded->push_back(domains);
    // Repeated on each grant. The closure equals an earlier one for the same object and method
    // name, so a repeat can be recognised. Priority 50 puts it ahead of listeners at the default
    // 0.
    addEventListener(mx::events::RSLEvent::RSL_ADD_PRELOADED,
        method(&_Brellavo_mx_managers_SystemManager::addPreloadedRSLHandler, "addPreloadedRSLHandler"), false, 50,
        false);
}

void _Brellavo_mx_managers_SystemManager::addPreloadedRSLHandler(as3::Ref<mx::events::RSLEvent> event)
{
    const as3::Value loaderInfo(event->loaderInfo);
    if (loaderInfo.isNull())
        return;
    if (!loaderInfo.get("content").toBoolean())
        return;
    // Every recorded allowDomain call before any allowInsecureDomain call.
    replay(loaderInfo, allowDomainsInNewRSLs(), _allowDomainParameters, "allowDomainInRSL");
    replay(loaderInfo, allowInsecureDomainsInNewRSLs(), _allowInsecureDomainParameters, "allowInsecureDomainInRSL");
}

void _Brellavo_mx_managers_SystemManager::replay(
    const as3::Value& loaderInfo, bool allowed, const Recorded& recorded, const char* member)
{
    // Each kind of grant has its own flag, so one can be switched off without the other; an empty
    // record means that no such grant was ever made.
    if (!allowed || !recorded)
        return;
    // By index: a library's member may grant more while it is replayed to.
    for (std::size_t i = 0; i < recorded->size(); ++i) {
        // Held by its own reference, because a grant made during the call can grow the vector and
        // move its elements.
        as3::Ref<as3::Array> entry = (*recorded)[i];
        if (!loaderInfo.get("content").has(member))
            continue;
        loaderInfo.get("content").get(member).get("apply").call(as3::null, { as3::null, entry });
    }
}
