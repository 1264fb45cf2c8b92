#pragma once

#include "as3/Ref.h"
#include "runtime/Runtime.h"

#include <functional>
#include <string>

namespace flash::display {
class DisplayObject;
}

namespace runtime {

using Movie = std::function<void(flash::system::ApplicationDomain&)>;

// Loads a movie into the run: defines its classes in the current domain and constructs its
// document class, by name, as the root of the display list on the stage.
as3::Ref<flash::display::DisplayObject> loadMovie(Runtime&, const Movie&, const std::string& documentClass);

// Runs a movie as the runtime does: a run on the backend, the movie loaded, the event loop
// until the application quits. Returns the exit status.
int launch(Backend&, const Movie&, const std::string& documentClass);

}
