/*
 * Answers which sandbox the current run is in and records the domain permissions it grants. Both
 * allow calls share one helper, which checks the sandbox before it records, so a refused call
 * leaves no entry. The list belongs to the run's statics, not to Security.
 */
#include "flash/system/Security.h"

#include "as3/Error.h"
#include "runtime/Runtime.h"

namespace flash::system {

namespace {

struct Grants {
    std::vector<Security::Grant> made;
};

void grant(const char* call, std::span<const as3::Value> domains)
{
    auto& run = runtime::Runtime::current();
    if (run.sandboxType() == runtime::SandboxType::Application)
        throw as3::errors::applicationSandbox();
    run.statics<Grants>().made.push_back({ call, { domains.begin(), domains.end() } });
}

}

std::string Security::sandboxType()
{
    return runtime::Runtime::current().sandboxType() == runtime::SandboxType::Application ? APPLICATION : REMOTE;
}

void Security::allowDomain(std::span<const as3::Value> domains) { grant("allowDomain", domains); }

void Security::allowInsecureDomain(std::span<const as3::Value> domains) { grant("allowInsecureDomain", domains); }

const std::vector<Security::Grant>& Security::grants() { return runtime::Runtime::current().statics<Grants>().made; }

}
