/*
 * Reads the city file once, while the list is being built, and keeps the column text of the valid
 * lines for access by cursor.
 */
#include "sky/city_list.h"

#include "platform/base/file.h"
#include "resources/resources.h"
#include "sky/city_entry.h"
#include "sky/startup_error.h"

namespace {

constexpr int mostCities = 100;

std::optional<LineReader> openCityFile() {
    try {
        return LineReader(loadString(StringId::cityFile));
    } catch (const IOpenError&) {
        showStartupError(loadString(StringId::cannotOpenCityFile));
        return {};
    } catch (const IAccessError&) {
        return {};
    }
}

}  // namespace

CityList::CityList() {
    std::optional<LineReader> file = openCityFile();
    // Rejected lines don't count towards the limit, so comments in the file take no room from
    // cities. Without an open file the loop is skipped and the list stays empty.
    while (file && count() < mostCities) {
        const std::optional<IString> line = file->next();
        if (!line) {
            break;
        }
        if (const CityEntry entry(*line); entry.isValid()) {
            lines_.push_back(entry.listText());
        }
    }
}

IString CityList::elementAt(const Cursor& cursor) const {
    return cursor.index_ < lines_.size() ? lines_[cursor.index_] : IString();
}
