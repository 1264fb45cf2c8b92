/*
 * Gives a GObject reference a single, move-only owner: moving empties or swaps the source, and the
 * destructor releases what is left, if anything.
 */
#pragma once

#include <glib-object.h>
#include <utility>

namespace backends::gtk {

// Owns one reference to a GObject; a floating reference is sunk on adoption.
template <class T> class GObjectPtr {
public:
    GObjectPtr() = default;
    static GObjectPtr adopt(T* object)
    {
        GObjectPtr p;
        p.m_object = object ? static_cast<T*>(g_object_ref_sink(object)) : nullptr;
        return p;
    }
    GObjectPtr(GObjectPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    GObjectPtr& operator=(GObjectPtr&& other) noexcept
    {
        // The old object passes to the other pointer, whose destructor releases it; assigning a
        // pointer to itself changes nothing.
        std::swap(m_object, other.m_object);
        return *this;
    }
    GObjectPtr(const GObjectPtr&) = delete;
    GObjectPtr& operator=(const GObjectPtr&) = delete;
    ~GObjectPtr()
    {
        if (m_object)
            g_object_unref(m_object);
    }

    // The pointer is borrowed: a caller that keeps it longer must take its own reference.
    T* get() const { return m_object; }
    explicit operator bool() const { return m_object; }

private:
    T* m_object = nullptr;
};

}
