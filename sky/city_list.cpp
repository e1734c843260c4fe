#include "sky/city_list.h"

#include "platform/base/file.h"
#include "resources/resources.h"
#include "sky/city_entry.h"
#include "sky/startup_error.h"

namespace {

constexpr int mostCities = 100;

std::string readCityFile() {
    try {
        return readWholeFile(loadString(StringId::cityFile));
    } catch (const IOpenError&) {
        showStartupError(loadString(StringId::cannotOpenCityFile));
        return {};
    } catch (const IAccessError&) {
        return {};
    }
}

}  // namespace

CityList::CityList() {
    const std::string contents = readCityFile();
    for (const std::string_view line : splitLines(contents)) {
        if (const CityEntry entry{IString(line)}; count() < mostCities && entry.isValid()) {
            lines_.push_back(entry.listText());
        }
    }
}

IString CityList::elementAt(const Cursor& cursor) const {
    return cursor.index_ < lines_.size() ? lines_[cursor.index_] : IString();
}
