#pragma once

namespace flash::system {
class ApplicationDomain;
}

namespace mx::core {

// Defines the framework's classes that an application's start-up settings name by class:
// its preloader and its mixins.
void defineFrameworkClasses(flash::system::ApplicationDomain&);

}
