/*
 * Checks the web view's own rules for its stage, viewport and address against the calls recorded
 * by the backend. Accepted values must reach the backend, while refused ones must raise an error
 * before any call is made and leave the earlier setting in place. Reading the record with take()
 * empties it, so setup calls can be cleared before the part under test.
 */
#include "as3/Error.h"
#include "flash/display/Stage.h"
#include "flash/media/StageWebView.h"
#include "support/Run.h"

#include <cmath>

using flash::geom::Rectangle;
using flash::media::StageWebView;

namespace {

class StageWebViewTest : public RunTest {
protected:
    as3::Ref<StageWebView> webview = as3::make<StageWebView>();
};

}

TEST_F(StageWebViewTest, the_stage_it_is_on_already_changes_nothing_and_null_takes_it_off)
{
    EXPECT_TRUE(StageWebView::isSupported());
    EXPECT_EQ(webview->stage(), nullptr);
    webview->stage(run.stage());
    webview->stage(run.stage());
    EXPECT_EQ(webview->stage(), run.stage());
    webview->stage(nullptr);
    webview->stage(nullptr);
    EXPECT_EQ(webview->stage(), nullptr);
    // Four assignments give two entries, since setting the stage it already has, or null when it
    // has none, is not passed on.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "stage detach" }));
}

TEST_F(StageWebViewTest, viewports_within_bounds_reach_the_backend)
{
    // Positions run from -8192 to 8191 and sizes from 0 to 8191. The third rectangle reaches 8191
    // + 1 = 8192 and is still accepted, so the limits apply to the fields and not to the far edge.
    const Rectangle accepted[] = {
        { 0, 0, 0, 0 },
        { -8192, -8192, 8191, 8191 },
        { 8191, 8191, 1, 1 },
        { 0, 0, 12.5, 640 },
    };
    for (const auto& r : accepted) {
        webview->viewPort(r);
        EXPECT_EQ(webview->viewPort(), r);
    }
    EXPECT_EQ(backend.take(),
        (std::vector<std::string> {
            "viewPort 0 0 0 0", "viewPort -8192 -8192 8191 8191", "viewPort 8191 8191 1 1", "viewPort 0 0 12.5 640" }));
}

TEST_F(StageWebViewTest, a_refused_viewport_raises_its_error_and_changes_nothing)
{
    struct Case {
        Rectangle r;
        const char* error;
    };
    // A value that is not finite, or a negative size, is an ArgumentError. A finite value outside
    // the limits is a RangeError, as with -8193, one below the lowest position.
    const Case cases[] = {
        { { NAN, 0, 1, 1 }, "ArgumentError" },
        { { 0, INFINITY, 1, 1 }, "ArgumentError" },
        { { 0, 0, -1, 1 }, "ArgumentError" },
        { { 0, 0, 1, -0.5 }, "ArgumentError" },
        { { 0, 0, 1, NAN }, "ArgumentError" },
        { { -8193, 0, 1, 1 }, "RangeError" },
        { { 0, 8192, 1, 1 }, "RangeError" },
        { { 0, 0, 8192, 1 }, "RangeError" },
        { { 0, 0, 1, 9000 }, "RangeError" },
    };
    // Gives the view a known rectangle, so that after each refusal it can be seen to be unchanged.
    webview->viewPort({ 0, 0, 360, 640 });
    backend.take();
    for (const auto& c : cases) {
        try {
            webview->viewPort(c.r);
            ADD_FAILURE() << "accepted " << c.r.x << " " << c.r.y << " " << c.r.width << " " << c.r.height;
        } catch (const as3::Error& e) {
            EXPECT_EQ(e.name(), c.error);
        }
        EXPECT_EQ(webview->viewPort(), (Rectangle { 0, 0, 360, 640 }));
    }
    EXPECT_TRUE(backend.calls().empty());
}

TEST_F(StageWebViewTest, each_load_starts_anew_and_other_schemes_are_refused)
{
    webview->loadURL("http://localhost/quaybell/");
    // The same address again is a new load, not a repeat to be skipped.
    webview->loadURL("http://localhost/quaybell/");
    // The scheme is matched without regard to case, and the address is passed on as written.
    webview->loadURL("HTTPS://example.com/");
    webview->loadURL("about:blank");
    // Refused are an unsupported scheme, an address with no scheme, an empty one and one whose
    // scheme is empty. None of them appears in the record below.
    for (const char* url : { "ftp://example.com/", "quaybell/", "", ":x" })
        EXPECT_THROW(webview->loadURL(url), as3::ArgumentError) << url;
    EXPECT_EQ(backend.take(),
        (std::vector<std::string> { "loadURL http://localhost/quaybell/", "loadURL http://localhost/quaybell/",
            "loadURL HTTPS://example.com/", "loadURL about:blank" }));
}
