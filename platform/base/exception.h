#pragma once

#include <stdexcept>

#include "platform/base/string.h"

/// Base of every exception that the platform raises.
class IException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The first line of the exception's text.
    IString text() const {
        const std::string_view whole = what();
        return IString(whole.substr(0, whole.find('\n')));
    }
};

/// The system refused something, or a file does not hold what it should.
class IAccessError : public IException {
public:
    using IException::IException;
};
