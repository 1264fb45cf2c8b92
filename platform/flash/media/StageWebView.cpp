/*
 * Checks what the program asks of a web view and passes it on to the view made by the current
 * runtime's backend. Viewports and addresses are checked before the backend hears of them, and
 * stage changes become attach and detach calls.
 */
#include "flash/media/StageWebView.h"

#include "as3/Error.h"
#include "runtime/Runtime.h"

#include <array>
#include <cmath>

namespace flash::media {

StageWebView::StageWebView()
    : m_backend(runtime::Runtime::current().backend().createWebView())
{
}

StageWebView::~StageWebView() = default;

void StageWebView::stage(const as3::Ref<display::Stage>& stage)
{
    auto current = m_stage.lock();
    if (m_onStage && current == stage)
        return;
    // Moving straight to another stage detaches first, so the backend gets a detach between two
    // attaches.
    if (m_onStage) {
        m_backend->detach();
        m_onStage = false;
        m_stage.reset();
    }
    if (stage) {
        m_backend->attach();
        m_onStage = true;
        m_stage = stage;
    }
}

namespace {

void check(const char* name, double value, double low, double high)
{
    bool canBeNegative = low < 0;
    // A width of -1 stops here, while an x of -9000 passes and fails the range test below.
    if (std::isnan(value) || std::isinf(value) || (!canBeNegative && value < 0))
        throw as3::errors::invalidParameter(std::string("viewPort.") + name + " is " + as3::numberToString(value));
    if (value < low || value > high)
        throw as3::errors::outOfBounds(std::string("viewPort.") + name + " is " + as3::numberToString(value));
}

}

void StageWebView::viewPort(const geom::Rectangle& rectangle)
{
    // All four are checked before anything is stored, so one bad value leaves the old viewport in
    // place.
    check("x", rectangle.x, -8192, 8191);
    check("y", rectangle.y, -8192, 8191);
    check("width", rectangle.width, 0, 8191);
    check("height", rectangle.height, 0, 8191);
    m_viewPort = rectangle;
    m_backend->setViewport(rectangle);
}

namespace {

bool hasAcceptedScheme(const std::string& url)
{
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string scheme;
    // Lower-cased so that "HTTP:" matches "http"; the cast is needed because std::tolower is
    // undefined for negative char values.
    for (char c : url.substr(0, colon))
        scheme += char(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::array accepted { "http", "https", "file", "data", "javascript", "about" };
    for (const char* s : accepted) {
        if (scheme == s)
            return true;
    }
    return false;
}

}

void StageWebView::loadURL(const std::string& url)
{
    if (!hasAcceptedScheme(url))
        throw as3::errors::invalidParameter(
            "loadURL takes http, https, file, data, javascript and about addresses, not '" + url + "'");
    m_backend->load(url);
}

}
