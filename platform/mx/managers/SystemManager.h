#pragma once

#include "flash/display/Sprite.h"
#include "mx/core/IFlexModuleFactory.h"

#include <map>
#include <string>

namespace mx::core {
class UIComponent;
}

namespace mx::managers {

// The root of an application's display list and its module factory. Once on the stage it
// starts the application: it reads info(), runs the mixins, shows the preloader, has the
// application made by create(), initialises it off the stage and puts it on the stage when
// the preloader is done. It keeps the application sized to the stage.
class SystemManager : public flash::display::Sprite, public mx::core::IFlexModuleFactory {
public:
    void construct();

    as3::Ref<as3::Object> info() override;
    // Makes the class that "mainClassName" names, with no arguments; null when there is none.
    as3::Ref<as3::Object> create(std::vector<as3::Value> parameters = {}) override;
    as3::Value callInContext(const as3::Ref<as3::Function>& fn, const as3::Value& thisArg,
        const as3::Ref<as3::Array>& argArray, bool returns = true) override;

    // The definition of that name in the settings' "currentDomain", or null when it has none.
    as3::Value getDefinitionByName(const std::string& name);

    void allowDomain(std::vector<as3::Value>) override { }
    void allowInsecureDomain(std::vector<as3::Value>) override { }
    bool allowDomainsInNewRSLs() const override { return m_allowDomainsInNewRSLs; }
    void allowDomainsInNewRSLs(bool value) override { m_allowDomainsInNewRSLs = value; }
    bool allowInsecureDomainsInNewRSLs() const override { return m_allowInsecureDomainsInNewRSLs; }
    void allowInsecureDomainsInNewRSLs(bool value) override { m_allowInsecureDomainsInNewRSLs = value; }

    // The generated system manager keeps the dictionary; here there is none.
    as3::Ref<flash::utils::Dictionary> preloadedRSLs() override { return nullptr; }
    // Stores the library in preloadedRSLs, then tells the listeners of "rslAddPreloaded", if any.
    void addPreloadedRSL(const as3::Ref<flash::display::LoaderInfo>& loaderInfo, const as3::Value& rsl) override;

    void registerImplementation(const std::string& interfaceName, const as3::Value& impl) override;
    as3::Value getImplementation(const std::string& interfaceName) const override;

    as3::Ref<mx::core::UIComponent> application() const { return m_application; }

    std::string className() const override { return "mx.managers.SystemManager"; }

private:
    void addedToStageHandler(as3::Ref<flash::events::Event>);
    void stage_resizeHandler(as3::Ref<flash::events::Event>);
    void preloader_preloaderDoneHandler(as3::Ref<flash::events::Event>);
    void start();

    bool m_allowDomainsInNewRSLs = true;
    bool m_allowInsecureDomainsInNewRSLs = true;
    bool m_started = false;
    std::map<std::string, as3::Value, std::less<>> m_implementations;
    as3::Ref<flash::display::DisplayObject> m_preloader;
    as3::Ref<mx::core::UIComponent> m_application;
};

}
