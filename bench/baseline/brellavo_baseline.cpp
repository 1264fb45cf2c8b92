// The yardstick for Brellavo's start-up: the least a GTK 4 program needs to show one page in a
// WebKitGTK web view, with nothing of Brellavo's own. Usage: brellavo_baseline [URL]
#include <gtk/gtk.h>
#include <webkit/webkit.h>

int main(int argc, char** argv)
{
    const char* url = argc > 1 ? argv[1] : "http://localhost/quaybell/";
    gtk_init();

    // Website data apart from Brellavo's, so neither warms the other's cache.
    char* data_dir = g_build_filename(g_get_user_data_dir(), "brellavo-baseline", nullptr);
    char* cache_dir = g_build_filename(g_get_user_cache_dir(), "brellavo-baseline", nullptr);
    WebKitNetworkSession* session = webkit_network_session_new(data_dir, cache_dir);
    g_free(data_dir);
    g_free(cache_dir);

    GtkWidget* window = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(window), "Brellavo baseline");
    gtk_window_set_default_size(GTK_WINDOW(window), 360, 640);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);

    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr));
    g_object_unref(session);
    gtk_widget_set_size_request(view, 360, 640);
    gtk_window_set_child(GTK_WINDOW(window), view);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url);

    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_signal_connect_swapped(window, "destroy", G_CALLBACK(g_main_loop_quit), loop);
    gtk_window_present(GTK_WINDOW(window));
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
