/*
 * Stands in for a real window: a web view made here appends one text line per call to a log the
 * backend owns, and running the program only drains its event loop. Views share that log, so their
 * lines interleave in call order.
 */
#include "backends/headless/HeadlessBackend.h"

#include "as3/Value.h"
#include "runtime/Runtime.h"

namespace backends::headless {

namespace {

class RecordingWebView final : public runtime::WebViewBackend {
public:
    explicit RecordingWebView(std::vector<std::string>& calls)
        : m_calls(calls)
    {
    }

    void attach() override { m_calls.emplace_back("stage attach"); }
    void detach() override { m_calls.emplace_back("stage detach"); }
    void setViewport(const flash::geom::Rectangle& r) override
    {
        using as3::numberToString;
        m_calls.push_back("viewPort " + numberToString(r.x) + " " + numberToString(r.y) + " " + numberToString(r.width)
            + " " + numberToString(r.height));
    }
    void load(const std::string& url) override { m_calls.push_back("loadURL " + url); }

private:
    // Refers to the backend's own log, so the backend must outlive its views.
    std::vector<std::string>& m_calls;
};

}

std::unique_ptr<runtime::WebViewBackend> HeadlessBackend::createWebView()
{
    ++m_webViewsMade;
    return std::make_unique<RecordingWebView>(m_calls);
}

int HeadlessBackend::run(runtime::Runtime& run)
{
    run.loop().runUntilIdle();
    return 0;
}

}
