#pragma once

#include <utility>

namespace Zs {

/// A plain setting in the host's accessor style: `object.setting()` reads it, `object.setting(value)` writes it.
template <class T>
class Property {
public:
    Property() = default;
    explicit Property(T initial) : value(std::move(initial)) {}

    const T& operator()() const { return value; }
    void operator()(T newValue) { value = std::move(newValue); }
    bool operator==(const Property&) const = default;

private:
    T value{};
};

} // namespace Zs
