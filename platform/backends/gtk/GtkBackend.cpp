#include "backends/gtk/GtkBackend.h"

#include "flash/display/Stage.h"
#include "runtime/Runtime.h"

#include <cmath>

namespace backends::gtk {

namespace {

// One WebKitGTK view. It is held by its own reference, so taking it off the stage keeps it
// and its page alive.
class GtkWebView final : public runtime::WebViewBackend {
public:
    GtkWebView(GtkBackend& backend, WebKitNetworkSession* session)
        : m_backend(backend)
        , m_view(GObjectPtr<GtkWidget>::adopt(
              GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr))))
    {
    }

    ~GtkWebView() override
    {
        if (gtk_widget_get_parent(m_view.get()))
            detach();
    }

    void attach() override
    {
        gtk_widget_set_parent(m_view.get(), m_backend.stageWidget());
        m_backend.layout().place(m_view.get(), m_rectangle);
        gtk_widget_grab_focus(m_view.get());
        gtk_widget_queue_allocate(m_backend.stageWidget());
    }

    void detach() override
    {
        m_backend.layout().remove(m_view.get());
        // The window may have gone first and taken its children off with it.
        if (gtk_widget_get_parent(m_view.get()))
            gtk_widget_unparent(m_view.get());
    }

    void setViewport(const flash::geom::Rectangle& r) override
    {
        m_rectangle
            = { int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.width)), int(std::lround(r.height)) };
        if (gtk_widget_get_parent(m_view.get())) {
            m_backend.layout().place(m_view.get(), m_rectangle);
            gtk_widget_queue_allocate(m_backend.stageWidget());
        }
    }

    void load(const std::string& url) override { webkit_web_view_load_uri(WEBKIT_WEB_VIEW(m_view.get()), url.c_str()); }

private:
    GtkBackend& m_backend;
    GObjectPtr<GtkWidget> m_view;
    GdkRectangle m_rectangle {};
};

}

std::unique_ptr<GtkBackend> GtkBackend::create(Descriptor descriptor)
{
    if (!gtk_init_check())
        return nullptr;
    return std::unique_ptr<GtkBackend>(new GtkBackend(std::move(descriptor)));
}

GtkBackend::GtkBackend(Descriptor descriptor)
    : m_descriptor(std::move(descriptor))
{
    m_layout.width = m_descriptor.screen.width;
    m_layout.height = m_descriptor.screen.height;
    if (m_descriptor.fullscreen) {
        auto* monitors = gdk_display_get_monitors(gdk_display_get_default());
        if (auto* monitor = GDK_MONITOR(g_list_model_get_item(monitors, 0))) {
            GdkRectangle geometry;
            gdk_monitor_get_geometry(monitor, &geometry);
            m_layout.width = geometry.width;
            m_layout.height = geometry.height;
            g_object_unref(monitor);
        }
    }
    m_stageWidth = m_layout.width;
    m_stageHeight = m_layout.height;

    // The web view's website data is the program's own, apart from other programs'.
    std::string data = std::string(g_get_user_data_dir()) + "/brellavo";
    std::string cache = std::string(g_get_user_cache_dir()) + "/brellavo";
    m_session = GObjectPtr<WebKitNetworkSession>::adopt(webkit_network_session_new(data.c_str(), cache.c_str()));

    m_window = GObjectPtr<GtkWindow>::adopt(GTK_WINDOW(gtk_window_new()));
    gtk_window_set_title(m_window.get(), m_descriptor.title.c_str());
    gtk_window_set_resizable(m_window.get(), FALSE);
    m_stage = stageWidgetNew(&m_layout);
    gtk_window_set_child(m_window.get(), m_stage);
    m_layout.allocated = [this](int width, int height) { stageAllocated(width, height); };

    // In the capture phase, so a page cannot take the keys that turn the device.
    auto* keys = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
    g_signal_connect(keys, "key-pressed", G_CALLBACK(&GtkBackend::keyPressed), this);
    gtk_widget_add_controller(GTK_WIDGET(m_window.get()), keys);
    g_signal_connect(m_window.get(), "close-request", G_CALLBACK(&GtkBackend::closeRequested), this);
    g_signal_connect(m_window.get(), "realize", G_CALLBACK(&GtkBackend::realized), this);
}

gboolean GtkBackend::keyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType state, gpointer self)
{
    if (!(state & GDK_CONTROL_MASK) || (keyval != GDK_KEY_Left && keyval != GDK_KEY_Right))
        return FALSE;
    static_cast<GtkBackend*>(self)->turn(keyval == GDK_KEY_Right);
    return TRUE;
}

gboolean GtkBackend::closeRequested(GtkWindow*, gpointer self)
{
    auto* backend = static_cast<GtkBackend*>(self);
    if (backend->m_mainLoop)
        g_main_loop_quit(backend->m_mainLoop);
    return TRUE;
}

void GtkBackend::realized(GtkWidget* window, gpointer self)
{
    // Minimised is a state of the window's surface, which exists from here on.
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
    g_signal_connect(surface, "notify::state", G_CALLBACK(&GtkBackend::surfaceStateNotified), self);
}

void GtkBackend::surfaceStateNotified(GObject* surface, GParamSpec*, gpointer self)
{
    static_cast<GtkBackend*>(self)->surfaceStateChanged(gdk_toplevel_get_state(GDK_TOPLEVEL(surface)));
}

GtkBackend::~GtkBackend()
{
    if (m_drainSource)
        g_source_remove(m_drainSource);
    m_layout.allocated = nullptr;
    if (m_window) {
        g_signal_handlers_disconnect_by_data(m_window.get(), this);
        if (auto* surface = gtk_native_get_surface(GTK_NATIVE(m_window.get())))
            g_signal_handlers_disconnect_by_data(surface, this);
        gtk_window_destroy(m_window.get());
    }
}

std::unique_ptr<runtime::WebViewBackend> GtkBackend::createWebView()
{
    return std::make_unique<GtkWebView>(*this, m_session.get());
}

int GtkBackend::run(runtime::Runtime& run)
{
    m_run = &run;
    // The movie's first frame, start-up, runs before the window is shown: the web engine's
    // processes then start while the window maps.
    run.loop().runUntilIdle();
    run.loop().onWake([this] { scheduleDrain(); });

    if (m_descriptor.fullscreen)
        gtk_window_fullscreen(m_window.get());
    gtk_window_present(m_window.get());

    m_mainLoop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(m_mainLoop);
    g_main_loop_unref(m_mainLoop);
    m_mainLoop = nullptr;

    run.loop().onWake(nullptr);
    m_run = nullptr;
    return 0;
}

void GtkBackend::scheduleDrain()
{
    // As idle work, after the events GTK has waiting, but before it lays out and draws the
    // next frame, so that a new viewport is in that frame.
    if (!m_drainSource)
        m_drainSource = g_idle_add_full(G_PRIORITY_HIGH_IDLE, &GtkBackend::drain, this, nullptr);
}

gboolean GtkBackend::drain(gpointer self)
{
    auto* backend = static_cast<GtkBackend*>(self);
    backend->m_run->loop().runOne();
    if (!backend->m_run->loop().idle())
        return G_SOURCE_CONTINUE;
    backend->m_drainSource = 0;
    return G_SOURCE_REMOVE;
}

void GtkBackend::turn(bool clockwise)
{
    // A monitor cannot turn under a full-screen stage; only the monitor itself can turn it.
    if (m_descriptor.fullscreen || !m_run)
        return;
    m_pendingOrientation = runtime::Runtime::orientationAfterTurn(
        m_pendingOrientation ? m_pendingOrientation : m_run->stage()->orientation(), clockwise);
    std::swap(m_layout.width, m_layout.height);
    gtk_widget_queue_resize(m_stage);
}

void GtkBackend::stageAllocated(int width, int height)
{
    if (!m_run || (width == m_stageWidth && height == m_stageHeight))
        return;
    m_stageWidth = width;
    m_stageHeight = height;
    const char* orientation = std::exchange(m_pendingOrientation, nullptr);
    if (!orientation) {
        // A full-screen monitor that flips between portrait and landscape is a turn too.
        auto stage = m_run->stage();
        bool flipped = (width > height) != (stage->stageWidth() > stage->stageHeight());
        orientation = flipped ? runtime::Runtime::orientationAfterTurn(stage->orientation(), true) : nullptr;
    }
    // Told from the loop, not from inside GTK's allocation, which the runtime's answer
    // (a new viewport) would disturb.
    m_run->loop().post([this, width, height, orientation] {
        if (m_run)
            m_run->resizeStage(width, height, orientation ? orientation : m_run->stage()->orientation());
    });
}

void GtkBackend::surfaceStateChanged(GdkToplevelState state)
{
    bool minimized = state & GDK_TOPLEVEL_STATE_MINIMIZED;
    if (minimized == m_minimized || !m_run)
        return;
    m_minimized = minimized;
    m_run->loop().post([this, minimized] {
        if (!m_run)
            return;
        if (minimized)
            m_run->deactivate();
        else
            m_run->activate();
    });
}

}
