#pragma once

#include "flash/display/Stage.h"
#include "flash/events/EventDispatcher.h"
#include "flash/geom/Rectangle.h"
#include "runtime/Backend.h"

#include <memory>
#include <optional>
#include <string>

namespace flash::media {

// The system's web view, shown over the stage in the viewport's rectangle. It is no display
// object: it is on a stage or on none.
class StageWebView : public events::EventDispatcher {
public:
    StageWebView();
    ~StageWebView() override;

    static bool isSupported() { return true; }

    as3::Ref<display::Stage> stage() const { return m_stage.lock(); }
    // Puts the view on that stage; the stage it is on already changes nothing; null takes it off.
    void stage(const as3::Ref<display::Stage>& stage);

    // Null until a viewport is set.
    std::optional<geom::Rectangle> viewPort() const { return m_viewPort; }
    // x and y in [-8192, 8191], width and height in [0, 8191]: NaN, infinite or negative
    // values raise the argument error, others out of bounds the range error, and nothing changes.
    void viewPort(const geom::Rectangle& rectangle);

    // Starts a new load of the address and returns at once.
    void loadURL(const std::string& url);

    std::string className() const override { return "flash.media.StageWebView"; }

private:
    std::unique_ptr<runtime::WebViewBackend> m_backend;
    std::weak_ptr<display::Stage> m_stage;
    bool m_onStage = false;
    std::optional<geom::Rectangle> m_viewPort;
};

}
