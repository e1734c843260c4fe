#pragma once

#include <type_traits>

/// The number of a resource, window, command or help panel. The program names its numbers in enumerations
/// of its own, which the platform need not know.
class IResourceId {
public:
    /// No id.
    constexpr IResourceId() = default;
    constexpr explicit IResourceId(unsigned value) : value_(value) {}

    template <typename Id, typename = std::enable_if_t<std::is_enum_v<Id>>>
    constexpr IResourceId(Id id) : value_(static_cast<unsigned>(id)) {}

    constexpr unsigned value() const { return value_; }

    template <typename Id>
    constexpr Id as() const {
        return static_cast<Id>(value_);
    }

    bool operator==(const IResourceId&) const = default;

private:
    unsigned value_ = 0;
};

/// The commands that the platform carries out itself unless a handler takes them.
enum class SystemCommand : unsigned { close = 32772, keysHelp = 32786, generalHelp = 32788 };

/// The commands that every dialog knows. Escape and the window manager's close send `cancel`.
enum class DialogCommand : unsigned { ok = 1, cancel = 2 };
