#pragma once

#include "flash/geom/Rectangle.h"

#include <memory>
#include <string>

namespace runtime {

class Runtime;

// One native web view. flash::media::StageWebView validates every input before it calls
// here, so each backend sees the same, valid calls.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;

    // Shows the view on the stage's window. Called only while it is off the stage.
    virtual void attach() = 0;
    // Takes the view off the window; its page and any load in flight live on.
    virtual void detach() = 0;
    // Places the view; x and y lie in [-8192, 8191], width and height in [0, 8191].
    virtual void setViewport(const flash::geom::Rectangle&) = 0;
    // Starts a new load of the address and returns at once, also for the address shown.
    virtual void load(const std::string& url) = 0;
};

struct ScreenSize {
    int width;
    int height;
};

// What the runtime runs on: the device's screen and the system's web view. Chosen once at
// start and owned by whoever runs the program.
class Backend {
public:
    virtual ~Backend() = default;

    // The stage's size at launch.
    virtual ScreenSize screen() const = 0;
    virtual std::unique_ptr<WebViewBackend> createWebView() = 0;
    // Runs the runtime's event loop until the application quits; returns the exit status.
    virtual int run(Runtime&) = 0;
};

}
