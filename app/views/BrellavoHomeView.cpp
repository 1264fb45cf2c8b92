#include "views/BrellavoHomeView.h"

#include "as3/Class.h"
#include "flash/display/Stage.h"
#include "flash/geom/Rectangle.h"
#include "mx/states/State.h"

namespace views {

using flash::events::Event;
using flash::events::StageOrientationEvent;

as3::Ref<as3::Object> BrellavoHomeView::_skinParts;

as3::Value BrellavoHomeView::definition()
{
    _skinParts = as3::make<as3::Object>();
    _skinParts->set("contentGroup", false);
    return as3::classOf<BrellavoHomeView>("views.BrellavoHomeView");
}

void BrellavoHomeView::construct()
{
    // The web view is there before the base view is built.
    webview = as3::make<flash::media::StageWebView>();
    View::construct();
    _document(self<BrellavoHomeView>());
    actionBarVisible(false);
    // Named before the states exist: the framework commits it in the view's first properties pass.
    currentState("portrait");
    title("HomeView");
    addEventListener("creationComplete",
        method(&BrellavoHomeView::___BrellavoHomeView_View1_creationComplete,
            "___BrellavoHomeView_View1_creationComplete"),
        false, 0, false);
    addEventListener("resize",
        method(&BrellavoHomeView::___BrellavoHomeView_View1_resize, "___BrellavoHomeView_View1_resize"), false, 0,
        false);
    addEventListener("viewActivate",
        method(&BrellavoHomeView::___BrellavoHomeView_View1_viewActivate, "___BrellavoHomeView_View1_viewActivate"),
        false, 0, false);

    auto portrait = as3::make<as3::Object>();
    portrait->set("name", "portrait");
    portrait->set("overrides", as3::make<as3::Array>());
    auto first = as3::make<mx::states::State>(portrait);
    auto landscape = as3::make<as3::Object>();
    landscape->set("name", "landscape");
    landscape->set("overrides", as3::make<as3::Array>());
    auto second = as3::make<mx::states::State>(landscape);
    states({ first, second });
}

void BrellavoHomeView::moduleFactory(const as3::Ref<mx::core::IFlexModuleFactory>& factory)
{
    View::moduleFactory(factory);
    if (__moduleFactoryInitialized)
        return;
    __moduleFactoryInitialized = true;
}

void BrellavoHomeView::initialize() { View::initialize(); }

void BrellavoHomeView::view1_creationCompleteHandler(as3::Ref<mx::events::FlexEvent>) { }

void BrellavoHomeView::view1resize(as3::Ref<StageOrientationEvent>)
{
    if (currentState() == "landscape" || currentState() == "portrait") {
        webview->stage(stage());
        // Off the stage the web view is now off it too; its viewport and page stay as they were.
        if (!stage())
            return;
        int stageWidth = stage()->stageWidth();
        int stageHeight = stage()->stageHeight();
        webview->viewPort(flash::geom::Rectangle { 0, 0, double(stageWidth), double(stageHeight) });
        webview->loadURL(pageAddress);
    }
}

void BrellavoHomeView::view1_viewActivateHandler(as3::Ref<spark::events::ViewNavigatorEvent>)
{
    auto stage = this->stage();
    if (!stage) {
        // At launch the framework activates the view before the application is on the stage;
        // the page is shown once the view gets there.
        addEventListener(
            Event::ADDED_TO_STAGE, method(&BrellavoHomeView::view1_addedToStageHandler, "view1_addedToStageHandler"));
        return;
    }
    stage->addEventListener(StageOrientationEvent::ORIENTATION_CHANGE,
        method(&BrellavoHomeView::view1resize, "view1resize"), false, 0, false);
    view1resize(nullptr);
}

void BrellavoHomeView::view1_addedToStageHandler(as3::Ref<Event>)
{
    removeEventListener(
        Event::ADDED_TO_STAGE, method(&BrellavoHomeView::view1_addedToStageHandler, "view1_addedToStageHandler"));
    view1_viewActivateHandler(nullptr);
}

void BrellavoHomeView::view1_resizeHandler(as3::Ref<mx::events::ResizeEvent>)
{
    // NaN on either side compares false, so it gives "portrait", as equal sides do.
    currentState(width() > height() ? "landscape" : "portrait");
}

void BrellavoHomeView::___BrellavoHomeView_View1_creationComplete(as3::Ref<mx::events::FlexEvent> event)
{
    view1_creationCompleteHandler(event);
}

void BrellavoHomeView::___BrellavoHomeView_View1_resize(as3::Ref<mx::events::ResizeEvent> event)
{
    view1_resizeHandler(event);
}

void BrellavoHomeView::___BrellavoHomeView_View1_viewActivate(as3::Ref<spark::events::ViewNavigatorEvent> event)
{
    view1_viewActivateHandler(event);
}

}
