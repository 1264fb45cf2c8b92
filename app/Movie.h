#pragma once

namespace flash::system {
class ApplicationDomain;
}

namespace brellavo {

inline constexpr const char* documentClass = "_Brellavo_mx_managers_SystemManager";

// The movie's definitions: the application's classes and the framework's that it links.
void defineMovie(flash::system::ApplicationDomain&);

}
