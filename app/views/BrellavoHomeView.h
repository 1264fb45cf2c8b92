#pragma once

#include "BrellavoConfig.h"
#include "flash/events/StageOrientationEvent.h"
#include "flash/media/StageWebView.h"
#include "mx/events/FlexEvent.h"
#include "mx/events/ResizeEvent.h"
#include "spark/components/View.h"
#include "spark/events/ViewNavigatorEvent.h"

namespace views {

// The application's one view: the page, in a web view over the whole stage, fitted to the
// stage and loaded again on each activation and each turn of the device.
class BrellavoHomeView : public spark::components::View {
public:
    static constexpr const char* pageAddress = "http://" BRELLAVO_PAGE_HOST "/quaybell/";

    // The class; its first lookup by name defines it.
    static as3::Value definition();

    void construct();

    using View::moduleFactory;
    void moduleFactory(const as3::Ref<mx::core::IFlexModuleFactory>& factory) override;
    void initialize() override;

    void ___BrellavoHomeView_View1_creationComplete(as3::Ref<mx::events::FlexEvent> event);
    void ___BrellavoHomeView_View1_resize(as3::Ref<mx::events::ResizeEvent> event);
    void ___BrellavoHomeView_View1_viewActivate(as3::Ref<spark::events::ViewNavigatorEvent> event);

protected:
    // Open to override, as the platform's protected methods are.
    virtual void view1_creationCompleteHandler(as3::Ref<mx::events::FlexEvent> event);
    virtual void view1_viewActivateHandler(as3::Ref<spark::events::ViewNavigatorEvent> event);
    virtual void view1_resizeHandler(as3::Ref<mx::events::ResizeEvent> event);

    as3::Ref<as3::Object> skinParts() const override { return _skinParts; }

private:
    void view1resize(as3::Ref<flash::events::StageOrientationEvent> event);
    void view1_addedToStageHandler(as3::Ref<flash::events::Event> event);

    bool __moduleFactoryInitialized = false;
    as3::Ref<flash::media::StageWebView> webview;

    static as3::Ref<as3::Object> _skinParts;
};

}
