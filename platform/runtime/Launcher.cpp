/*
 * Starts a program: the movie defines its classes, the document class is looked up and
 * constructed, and only then does the backend's event loop take over.
 */
#include "runtime/Launcher.h"

#include "as3/Class.h"
#include "as3/Error.h"
#include "flash/display/Stage.h"
#include "flash/system/ApplicationDomain.h"

#include <iostream>

namespace runtime {

as3::Ref<flash::display::DisplayObject> loadMovie(Runtime& run, const Movie& movie, const std::string& documentClass)
{
    // Comes first, because the lookup by name depends on these definitions.
    movie(*run.currentDomain());
    auto documentType = as3::toClass(run.currentDomain()->getDefinition(documentClass));
    auto root = documentType->newInstance().as<flash::display::DisplayObject>();
    if (!root)
        throw as3::errors::coercion(documentClass, "flash.display.DisplayObject");
    run.stage()->addChild(root);
    return root;
}

int launch(Backend& backend, const Movie& movie, const std::string& documentClass)
{
    Runtime run(backend);
    // An error while loading ends the launch with status 1 before the event loop starts.
    try {
        loadMovie(run, movie, documentClass);
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
    return backend.run(run);
}

}
