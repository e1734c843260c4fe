#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/exception.h"

/// A file could not even be opened.
class IOpenError : public IAccessError {
public:
    using IAccessError::IAccessError;
};

/// The bytes of a regular file. Raises `IOpenError`, or `IAccessError` if they cannot all be read.
std::string readWholeFile(const std::filesystem::path& path);

/// Reads a regular file no further than its lines are asked for.
class LineReader {
public:
    /// Raises `IOpenError`, or `IAccessError` for what is no regular file.
    explicit LineReader(const std::filesystem::path& path);

    /// Without its line end (LF or CRLF). Nothing at the end of the file or after a read error.
    std::optional<std::string> next();

private:
    std::ifstream file_;
};

/// Creates or replaces a file atomically: whatever happens, it holds all its old bytes or all the new ones,
/// and on return the new ones are on the disk. Its permissions stay, its owner and group too where the system
/// allows, and a symbolic link is followed.
///
/// Writers take turns, and `makeContents` is called within the turn, so it may build on what the file holds.
/// Raises `IAccessError`, also for a write-protected file and if the turn has not come in two seconds.
void replaceFile(const std::filesystem::path& path, const std::function<std::string()>& makeContents);
