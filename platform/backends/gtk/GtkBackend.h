#pragma once

#include "backends/gtk/GObjectPtr.h"
#include "backends/gtk/StageWidget.h"
#include "runtime/Backend.h"

#include <gtk/gtk.h>
#include <memory>
#include <string>
#include <webkit/webkit.h>

namespace backends::gtk {

// The stage is a top-level window the size of the device's screen, not resizable by the
// user. Ctrl+Left and Ctrl+Right turn the device; minimising the window sends the
// application to the background and restoring it brings it back; closing it quits.
// Web views are WebKitGTK views placed on the stage at their viewports.
class GtkBackend final : public runtime::Backend {
public:
    struct Descriptor {
        std::string title;
        runtime::ScreenSize screen; // portrait
        bool fullscreen; // the whole monitor instead
    };

    // Null when there is no display to open.
    static std::unique_ptr<GtkBackend> create(Descriptor descriptor);
    ~GtkBackend() override;

    runtime::ScreenSize screen() const override { return { m_layout.width, m_layout.height }; }
    std::unique_ptr<runtime::WebViewBackend> createWebView() override;
    int run(runtime::Runtime&) override;

    GtkWidget* stageWidget() const { return m_stage; }
    StageLayout& layout() { return m_layout; }

private:
    explicit GtkBackend(Descriptor descriptor);

    void turn(bool clockwise);
    void stageAllocated(int width, int height);
    void surfaceStateChanged(GdkToplevelState state);
    void scheduleDrain();
    static gboolean drain(gpointer self);
    static gboolean keyPressed(
        GtkEventControllerKey*, guint keyval, guint keycode, GdkModifierType state, gpointer self);
    static gboolean closeRequested(GtkWindow*, gpointer self);
    static void realized(GtkWidget* window, gpointer self);
    static void surfaceStateNotified(GObject* surface, GParamSpec*, gpointer self);

    Descriptor m_descriptor;
    StageLayout m_layout;
    GObjectPtr<GtkWindow> m_window;
    GtkWidget* m_stage = nullptr; // owned by the window
    GObjectPtr<WebKitNetworkSession> m_session;
    GMainLoop* m_mainLoop = nullptr;
    runtime::Runtime* m_run = nullptr;
    guint m_drainSource = 0;

    int m_stageWidth = 0; // as the runtime last heard it
    int m_stageHeight = 0;
    const char* m_pendingOrientation = nullptr;
    bool m_minimized = false;
};

}
