#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/exception.h"

/// A file could not even be opened.
class IOpenError : public IAccessError {
public:
    using IAccessError::IAccessError;
};

/// The bytes of a regular file. Raises `IOpenError`, or `IAccessError` if they cannot all be read.
std::string readWholeFile(const std::filesystem::path& path);

/// Creates or replaces a file atomically: whatever happens, it holds all its old bytes or all the new ones,
/// and on return the new ones are on the disk. Its permissions stay, its owner and group too where the system
/// allows, and a symbolic link is followed.
///
/// Writers take turns, and `makeContents` is called within the turn, so it may build on what the file holds.
/// Raises `IAccessError`, also for a write-protected file and if the turn has not come in two seconds.
void replaceFile(const std::filesystem::path& path, const std::function<std::string()>& makeContents);
