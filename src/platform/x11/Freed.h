#pragma once

#include <cstdlib>

namespace velmora {

/// Owns what xcb hands out with malloc (a reply, an error, an event) and frees it at the end of the scope.
template <typename T> struct Freed {
    T *value;
    explicit Freed(T *v) : value(v) {}
    ~Freed() { std::free(value); }
    Freed(const Freed &) = delete;
    Freed &operator=(const Freed &) = delete;
    T *operator->() const { return value; }
    explicit operator bool() const { return value != nullptr; }
};

} // namespace velmora
