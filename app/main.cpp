/*
 * Runs the movie on the GTK backend if it is built in and can be created, and otherwise on the
 * headless one. Both get the same definitions and document class, and the launch status becomes
 * the exit code.
 */
#include "BrellavoConfig.h"
#include "Movie.h"
#include "backends/headless/HeadlessBackend.h"
#include "runtime/Launcher.h"

#ifdef BRELLAVO_HAVE_GTK
#include "backends/gtk/GtkBackend.h"
#endif

#include <iostream>

namespace {

// Without a display the program runs on the headless backend and prints what it did.
int runHeadless()
{
    std::cerr << "brellavo: no display; running on the headless backend, which prints each call of the web view\n";
    backends::headless::HeadlessBackend backend({ BRELLAVO_SCREEN_WIDTH, BRELLAVO_SCREEN_HEIGHT });
    int status = runtime::launch(backend, brellavo::defineMovie, brellavo::documentClass);
    // Printed after the run has ended, on standard output, apart from the notice on standard
    // error.
    for (const auto& call : backend.calls())
        std::cout << call << '\n';
    return status;
}

}

int main()
{
#ifdef BRELLAVO_HAVE_GTK
    if (auto backend = backends::gtk::GtkBackend::create(
            { "Brellavo", { BRELLAVO_SCREEN_WIDTH, BRELLAVO_SCREEN_HEIGHT }, BRELLAVO_FULLSCREEN }))
        return runtime::launch(*backend, brellavo::defineMovie, brellavo::documentClass);
#endif
    return runHeadless();
}
