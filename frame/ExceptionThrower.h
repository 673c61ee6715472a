#pragma once
// How game and framework code raise errors: ExceptionThrower::Throw(message) raises a
// GameException with that message while IsEnabled() is on (the default) and does nothing
// when it is off, so a shipped build can choose to carry on past a reported fault.

#include <stdexcept>
#include <string>

namespace tovrin {

/// The error that ExceptionThrower::Throw raises; what() is the message exactly as given.
class GameException : public std::runtime_error {
public:
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
};

class ExceptionThrower {
public:
    /// Raises GameException(message) while enabled; returns normally when disabled.
    static void Throw(const std::string& message);

    static bool IsEnabled() { return enabled_; }
    static void SetIsEnabled(bool enabled) { enabled_ = enabled; }

private:
    static inline bool enabled_ = true;
};

}  // namespace tovrin
