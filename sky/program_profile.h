#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/profile.h"
#include "resources/resources.h"

/// Reads Orvane's entries of the profile. Whatever cannot be read, be it one value or the whole file,
/// counts as absent.
class ProfileReader {
public:
    ProfileReader();

    std::optional<IString> text(StringId key) const;
    std::optional<std::int32_t> integer(StringId key) const;

private:
    std::optional<IProfile> profile_;
};

/// Writes Orvane's entries of the profile. Every failure is an `IAccessError`.
class ProfileWriter {
public:
    ProfileWriter();

    void write(StringId key, const IString& text);
    void write(StringId key, std::int32_t value);
    /// Nothing reaches the file before this, and then everything at once.
    void commit() { profile_.commit(); }

private:
    IProfile profile_;
};
