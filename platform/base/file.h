#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/exception.h"

/// A file could not even be opened.
class IOpenError : public IAccessError {
public:
    using IAccessError::IAccessError;
};

/// The bytes of a regular file. Raises `IOpenError`, or `IAccessError` if they cannot all be read.
std::string readWholeFile(const std::filesystem::path& path);

/// Creates or replaces a file atomically: whatever happens, it holds all its old bytes or all the new ones.
/// Its permissions stay, and a symbolic link is followed. Raises `IAccessError`, also for a
/// write-protected file.
void replaceFile(const std::filesystem::path& path, std::string_view contents);
