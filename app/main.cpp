#include "Movie.h"
#include "backends/headless/HeadlessBackend.h"
#include "runtime/Launcher.h"

#include <iostream>

int main()
{
    backends::headless::HeadlessBackend backend;
    int status = runtime::launch(backend, brellavo::defineMovie, brellavo::documentClass);
    for (const auto& call : backend.calls())
        std::cout << call << '\n';
    return status;
}
