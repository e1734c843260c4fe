/*
 * Reads a settings file into an ordered list of entries and writes changes back into it. Changes
 * wait in a list of their own, and the reading methods don't see them until `commit`, which
 * reloads the file, merges them in and writes everything out. Values stay in their escaped
 * spelling and are decoded whenever they are asked for.
 */
#include "platform/base/profile.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/base/file.h"

namespace {

constexpr std::string_view escapePrefix = "\\x";
constexpr std::size_t escapeSize = 4;

IString escaped(unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // A quote, byte 34, gives 34 / 16 = 2 and 34 % 16 = 2, thus \x22.
    return IString(escapePrefix) + digits[byte / 16] + digits[byte % 16];
}

/// The bytes that `spelling` stands for; nothing if it holds a quote or a broken escape.
std::optional<IString> decoded(std::string_view spelling) {
    IString bytes;
    while (!spelling.empty()) {
        if (spelling.front() != '\\' && spelling.front() != '"') {
            bytes += spelling.front();
            spelling.remove_prefix(1);
            continue;
        }
        if (!spelling.starts_with(escapePrefix) || spelling.size() < escapeSize) {
            return std::nullopt;
        }
        unsigned char byte = 0;
        const char* const end = spelling.data() + escapeSize;
        // Both digits must be used up: in \x4G the conversion stops at the G, short of `end`, and
        // the spelling is refused.
        if (std::from_chars(spelling.data() + escapePrefix.size(), end, byte, 16).ptr != end) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
        spelling.remove_prefix(escapeSize);
    }
    return bytes;
}

/// What stands between `open` and `close`, if they are the two ends of `text`.
std::optional<std::string_view> enclosed(std::string_view text, char open, char close) {
    // The size is tested first, or a lone quote would count as both ends.
    if (text.size() < 2 || text.front() != open || text.back() != close) {
        return std::nullopt;
    }
    return text.substr(1, text.size() - 2);
}

}  // namespace

IProfile::IProfile(IString fileName) : fileName_(std::move(fileName)) {
    load();
}

void IProfile::load() {
    entries_.clear();
    std::error_code ignored;
    // Only absence makes an empty profile. Any other trouble with the file is left for
    // `readWholeFile` to raise.
    if (std::filesystem::status(fileName_, ignored).type() == std::filesystem::file_type::not_found) {
        return;
    }
    const std::string contents = readWholeFile(fileName_);
    IString application;
    for (const std::string_view line : splitLines(contents)) {
        if (stripped(line).empty()) {
            continue;
        }
        if (const auto name = enclosed(line, '[', ']'); name && !name->empty()) {
            application = *name;
            entries_.push_back({application, {}, {}});
            continue;
        }
        // Cut at the first '=', so a value may contain more of them. If there is none, `key` is
        // the whole line and the line is refused; so is an empty "[]".
        const std::string_view key = line.substr(0, line.find('='));
        const auto spelling = key == line ? std::nullopt : enclosed(line.substr(key.size() + 1), '"', '"');
        if (application.empty() || key.empty() || !spelling || !decoded(*spelling)) {
            throw IAccessError(fileName_ + " is not a profile");
        }
        entries_.push_back({application, IString(key), IString(*spelling)});
    }
}

/// The number of entries if the key is absent. Of a key that stands twice, the first counts.
std::size_t IProfile::indexOf(const IString& application, const IString& key) const {
    std::size_t index = 0;
    while (index < entries_.size() &&
           (entries_[index].application != application || entries_[index].key != key)) {
        ++index;
    }
    return index;
}

bool IProfile::containsKeyName(const IString& key) const {
    return indexOf(applicationName_, key) < entries_.size();
}

IString IProfile::elementWithKey(const IString& key) const {
    if (!containsKeyName(key)) {
        throw IAccessError(fileName_ + " has no key " + key);
    }
    // `value` finds something each time, since `load` refuses spellings that don't decode and the
    // changes are escaped by this class.
    return decoded(entries_[indexOf(applicationName_, key)].spelling).value();
}

std::int32_t IProfile::integerWithKey(const IString& key) const {
    const IString bytes = elementWithKey(key);
    if (bytes.size() != sizeof(std::int32_t)) {
        throw IAccessError(key + " in " + fileName_ + " is not an integer");
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The bytes 58 02 00 00 give 0x58 + (0x02 << 8) = 88 + 512 = 600. Without the cast to
        // unsigned char, a byte above 0x7F could be sign-extended and spoil the higher bits.
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

void IProfile::addOrReplaceElementWithKey(const IString& key, const IString& text) {
    IString spelling;
    for (const char byte : text) {
        // Bytes above 0x7F are escaped whether `char` is signed or not. Line ends are escaped too,
        // which keeps each entry on one line.
        const bool plain = byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
        spelling += plain ? IString(1, byte) : escaped(byte);
    }
    changes_.push_back({applicationName_, key, spelling});
}

void IProfile::addOrReplaceElementWithKey(const IString& key, std::int32_t value) {
    IString spelling;
    for (std::size_t i = 0; i < sizeof value; ++i) {
        spelling += escaped(static_cast<unsigned char>(value >> (8 * i)));
    }
    changes_.push_back({applicationName_, key, spelling});
}

void IProfile::commit() {
    replaceFile(fileName_, [this] {
        // Loaded again within the writer's turn, so that what others have written since the
        // constructor ran is kept. Changes are applied in the order they were noted, so the last
        // one for a key wins.
        load();
        for (const Entry& change : changes_) {
            store(change);
        }
        return contents();
    });
    // Reached only if the file was replaced; after a failure the changes remain for another
    // `commit`.
    changes_.clear();
}

void IProfile::store(const Entry& change) {
    if (const std::size_t index = indexOf(change.application, change.key); index < entries_.size()) {
        entries_[index] = change;
    } else {
        // Searching backwards finds the application's last entry, and `base` is the place just
        // behind it. A new key thus joins its own application, not the one that follows; a new
        // application goes to the end.
        const auto last = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
            return entry.application == change.application;
        });
        entries_.insert(last == entries_.rend() ? entries_.end() : last.base(), change);
    }
}

std::string IProfile::contents() const {
    std::string text;
    std::string_view application;
    for (const Entry& entry : entries_) {
        // The heading comes from the change of name, so an application that `store` has added
        // needs no entry of its own for it.
        if (entry.application != application) {
            application = entry.application;
            text += "[" + entry.application + "]\n";
        }
        if (!entry.key.empty()) {
            text += entry.key + "=\"" + entry.spelling + "\"\n";
        }
    }
    return text;
}
