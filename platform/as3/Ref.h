#pragma once

#include <memory>

namespace as3 {

[[noreturn]] void throwNullReference();

// A reference to one of the platform's objects. It is a shared_ptr, except that reaching
// through a null reference raises the platform's null-reference error instead of crashing,
// as the platform's language does.
template <class T> class Ref : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Ref() = default;
    Ref(std::shared_ptr<T> p) noexcept
        : std::shared_ptr<T>(std::move(p))
    {
    }

    T* operator->() const { return &**this; }

    // The platform's `as`: this object as a U, or null when it is none.
    template <class U> Ref<U> as() const { return std::dynamic_pointer_cast<U>(*this); }
    T& operator*() const
    {
        if (!this->get())
            throwNullReference();
        return *this->get();
    }
};

}
