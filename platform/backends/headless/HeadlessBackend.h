#pragma once

#include "runtime/Backend.h"

#include <string>
#include <utility>
#include <vector>

namespace backends::headless {

// A backend with no window: each call of a web view is recorded as a readable line, in order
// ("stage attach", "viewPort 0 0 360 640", "loadURL http://localhost/quaybell/").
class HeadlessBackend final : public runtime::Backend {
public:
    explicit HeadlessBackend(runtime::ScreenSize screen = { 360, 640 })
        : m_screen(screen)
    {
    }

    runtime::ScreenSize screen() const override { return m_screen; }
    std::unique_ptr<runtime::WebViewBackend> createWebView() override;
    // Runs the event loop until it is idle.
    int run(runtime::Runtime&) override;

    int webViewsMade() const { return m_webViewsMade; }
    const std::vector<std::string>& calls() const { return m_calls; }
    // The lines recorded since the last take.
    std::vector<std::string> take() { return std::exchange(m_calls, {}); }

private:
    runtime::ScreenSize m_screen;
    std::vector<std::string> m_calls;
    int m_webViewsMade = 0;
};

}
