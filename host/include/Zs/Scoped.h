#pragma once

#include <functional>
#include <utility>

namespace Zs {

/// Gives a variable a value until the end of the scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable(variable), former(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable = std::move(former); }

private:
    T& variable;
    T former;
};

/// Runs an action once: on `reset`, on being assigned to, or on destruction.
class [[nodiscard]] Cleanup {
public:
    Cleanup() = default;
    explicit Cleanup(std::function<void()> action) : action(std::move(action)) {}
    Cleanup(Cleanup&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
    Cleanup& operator=(Cleanup&& other) noexcept
    {
        reset();
        action = std::exchange(other.action, nullptr);
        return *this;
    }
    ~Cleanup() { reset(); }

    explicit operator bool() const { return action != nullptr; }

    void reset()
    {
        if (const auto pending = std::exchange(action, nullptr))
            pending();
    }

private:
    std::function<void()> action;
};

} // namespace Zs
