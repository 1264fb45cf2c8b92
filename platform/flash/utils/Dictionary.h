#pragma once

#include "as3/Object.h"

#include <memory>
#include <vector>

namespace flash::utils {

// A table keyed by object identity. With weak keys it does not keep its keys alive, and a key
// that has died is gone from it.
class Dictionary : public as3::Object {
public:
    explicit Dictionary(bool weakKeys = false)
        : m_weakKeys(weakKeys)
    {
    }

    bool weakKeys() const { return m_weakKeys; }

    void setItem(const as3::Ref<as3::Object>& key, as3::Value value);
    // The value at `key`, undefined when there is none.
    as3::Value getItem(const as3::Ref<as3::Object>& key) const;
    // The live keys, in the dictionary's own order (that of insertion).
    std::vector<as3::Ref<as3::Object>> keys() const;

    std::string className() const override { return "flash.utils.Dictionary"; }

private:
    struct Entry {
        std::weak_ptr<as3::Object> key;
        as3::Ref<as3::Object> strongKey; // null with weak keys
        as3::Value value;
    };

    std::vector<Entry>::iterator find(const as3::Ref<as3::Object>& key);
    std::vector<Entry>::const_iterator find(const as3::Ref<as3::Object>& key) const;

    bool m_weakKeys;
    std::vector<Entry> m_entries;
};

}
