#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Something that is not set, or has been destroyed, was followed.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A caller passed something that the operation cannot take.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A required argument was missing.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameter)
        : ArgumentError("The argument \"" + parameter + "\" must be set.") {}
};

/// Work was given up on request. A routine or task that ends with this is not reported.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

}
