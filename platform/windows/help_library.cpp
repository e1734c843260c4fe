/*
 * Splits a help text into panels by its marker lines and rejects a malformed text as a whole, so a
 * caller gets a complete map or an exception.
 */
#include "platform/windows/help_library.h"

#include <algorithm>
#include <charconv>

#include "platform/base/exception.h"

namespace {

constexpr std::string_view panelMarker = "@panel";

void require(bool wellFormed) {
    if (!wellFormed) {
        throw IAccessError("Not a help library");
    }
}

// "@panel 100" leaves "100" and gives 100. A missing number, trailing characters as in "12x", or a
// value too large for `unsigned` is refused.
unsigned panelId(std::string_view markerLine) {
    const IString digits = stripped(markerLine.substr(panelMarker.size()));
    const char* const end = digits.data() + digits.size();
    unsigned id = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    require(error == std::errc() && stop == end);
    return id;
}

}  // namespace

HelpPanels parseHelpLibrary(std::string_view text) {
    HelpPanels panels;
    IString* current = nullptr;
    for (const std::string_view line : splitLines(text)) {
        if (line.starts_with(panelMarker)) {
            const auto [panel, isNew] = panels.try_emplace(panelId(line));
            require(isNew);
            // Stays valid while panels are added, since a `std::map` does not move its elements.
            current = &panel->second;
        } else if (current != nullptr) {
            // Inside a panel a '#' line is Markdown text, not a comment.
            current->append(line).push_back('\n');
        } else {
            require(line.starts_with('#') || stripped(line).empty());
        }
    }
    const auto isBlank = [](const auto& panel) { return stripped(panel.second).empty(); };
    require(!panels.empty() && std::none_of(panels.begin(), panels.end(), isBlank));
    return panels;
}
