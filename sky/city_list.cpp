#include "sky/city_list.h"

#include <fstream>

#include "resources/resources.h"
#include "sky/city_entry.h"
#include "sky/startup_error.h"

namespace {

constexpr int mostCities = 100;

}  // namespace

CityList::CityList() {
    std::ifstream file(loadString(StringId::cityFile));
    if (!file) {
        showStartupError(loadString(StringId::cannotOpenCityFile));
    }
    for (IString line; count() < mostCities && std::getline(file, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (const CityEntry entry(line); entry.isValid()) {
            lines_.push_back(entry.listText());
        }
    }
}

IString CityList::elementAt(const Cursor& cursor) const {
    return cursor.index_ < lines_.size() ? lines_[cursor.index_] : IString();
}
