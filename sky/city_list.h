#pragma once

#include <vector>

#include "platform/base/string.h"

/// The list texts of the first 100 valid lines of the city file, in its order.
class CityList {
public:
    class Cursor {
    public:
        explicit Cursor(const CityList& list) : list_(&list) {}

        void setToFirst() { index_ = 0; }
        void setToNext() { ++index_; }
        bool isValid() const { return index_ < list_->lines_.size(); }

    private:
        friend class CityList;

        const CityList* list_;
        std::size_t index_ = 0;
    };

    /// Reads the file from the current directory. If it cannot be opened, tells the user and stays empty.
    CityList();
    CityList(const CityList&) = delete;
    CityList& operator=(const CityList&) = delete;

    int count() const { return static_cast<int>(lines_.size()); }
    /// Empty for a cursor past the end.
    IString elementAt(const Cursor& cursor) const;

private:
    std::vector<IString> lines_;
};
