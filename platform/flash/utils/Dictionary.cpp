/*
 * Looks entries up by object identity in a plain vector, so each search is linear and insertion
 * order is kept. Each entry has a weak key for comparing, and with strong keys a second reference
 * that keeps the object alive.
 */
#include "flash/utils/Dictionary.h"

#include "as3/Error.h"

#include <algorithm>

namespace flash::utils {

namespace {

template <class Entries> auto findIn(Entries& entries, const as3::Ref<as3::Object>& key)
{
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
        auto live = e.key.lock();
        // Without the null test, a null key would match an entry whose key has died.
        return live && live == key;
    });
}

}

std::vector<Dictionary::Entry>::iterator Dictionary::find(const as3::Ref<as3::Object>& key)
{
    return findIn(m_entries, key);
}

std::vector<Dictionary::Entry>::const_iterator Dictionary::find(const as3::Ref<as3::Object>& key) const
{
    return findIn(m_entries, key);
}

void Dictionary::setItem(const as3::Ref<as3::Object>& key, as3::Value value)
{
    if (!key)
        throw as3::errors::nullParameter("key");
    // Dead entries, and the values they hold, stay until this sweep; lookups and keys() merely
    // pass over them.
    std::erase_if(m_entries, [](const Entry& e) { return e.key.expired(); });
    if (auto it = find(key); it != m_entries.end()) {
        it->value = std::move(value);
        return;
    }
    m_entries.push_back({ key, m_weakKeys ? nullptr : key, std::move(value) });
}

as3::Value Dictionary::getItem(const as3::Ref<as3::Object>& key) const
{
    auto it = find(key);
    return it == m_entries.end() ? as3::Value() : it->value;
}

std::vector<as3::Ref<as3::Object>> Dictionary::keys() const
{
    std::vector<as3::Ref<as3::Object>> keys;
    for (const auto& e : m_entries) {
        if (auto key = e.key.lock())
            keys.push_back(std::move(key));
    }
    return keys;
}

}
