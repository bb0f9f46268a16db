#pragma once

#include <stdexcept>

namespace engine {

/// Data cannot be used. The text names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// There is no file for a key.
class MissingDataError : public DataError {
public:
    using DataError::DataError;
};

}
