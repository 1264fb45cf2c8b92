/*
 * Keeps definitions by name in two tables: functions still waiting to run and values already made.
 * A first lookup moves a name from the former to the latter.
 */
#include "flash/system/ApplicationDomain.h"

#include "as3/Error.h"
#include "runtime/Runtime.h"

namespace flash::system {

as3::Ref<ApplicationDomain> ApplicationDomain::currentDomain() { return runtime::Runtime::current().currentDomain(); }

void ApplicationDomain::define(const std::string& name, Definer definer)
{
    // Dropping the made value lets the new definer run at the next lookup.
    m_defined.erase(name);
    m_pending.insert_or_assign(name, std::move(definer));
}

bool ApplicationDomain::hasDefinition(const std::string& name) const
{
    return m_defined.contains(name) || m_pending.contains(name);
}

as3::Value ApplicationDomain::getDefinition(const std::string& name)
{
    if (auto it = m_defined.find(name); it != m_defined.end())
        return it->second;
    auto pending = m_pending.find(name);
    if (pending == m_pending.end())
        throw as3::errors::undefinedVariable(name);
    // Taken out before it runs, so a definer that looks up its own name gets the undefined error
    // instead of recursing.
    Definer definer = std::move(pending->second);
    m_pending.erase(pending);
    as3::Value definition = definer();
    m_defined.emplace(name, definition);
    return definition;
}

}
