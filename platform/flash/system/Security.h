#pragma once

#include "as3/Value.h"

#include <span>
#include <string>
#include <vector>

namespace flash::system {

// The runtime's domain permissions. Content of the application sandbox, which the program runs
// in, may not grant them: both calls raise the security error 3207 there. In a remote sandbox
// they succeed, and the run keeps what they were given.
class Security {
public:
    static constexpr const char* APPLICATION = "application";
    static constexpr const char* REMOTE = "remote";

    static std::string sandboxType();

    static void allowDomain(std::span<const as3::Value> domains);
    static void allowInsecureDomain(std::span<const as3::Value> domains);

    struct Grant {
        std::string call; // "allowDomain" or "allowInsecureDomain"
        std::vector<as3::Value> domains;
    };
    // The grants made so far in the run, in order.
    static const std::vector<Grant>& grants();
};

}
