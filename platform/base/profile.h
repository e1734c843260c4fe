#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/string.h"

/// A file of settings: values under keys, keys under applications.
///
///     [APPLICATION]
///     TEXT="any bytes, \x22 being a quote"
///     INTEGER="\x58\x02\x00\x00"
///
/// Every failure is an `IAccessError`.
class IProfile {
public:
    /// An absent file is an empty profile and is not created. A file in another format is a failure.
    explicit IProfile(IString fileName);

    /// The application that the operations below work on.
    void setDefaultApplicationName(const IString& name) { applicationName_ = name; }

    bool containsKeyName(const IString& key) const;
    IString elementWithKey(const IString& key) const;
    /// The value must be four bytes, the lowest first.
    std::int32_t integerWithKey(const IString& key) const;

    /// These only note a change, for `commit` to make.
    void addOrReplaceElementWithKey(const IString& key, const IString& text);
    void addOrReplaceElementWithKey(const IString& key, std::int32_t value);
    /// Replaces the file once, with all the changes or none, and keeps whatever else it holds at that moment.
    void commit();

private:
    struct Entry {
        IString application;
        /// Empty for the application's own line, which thus survives even if it has no keys.
        IString key;
        /// What stands between the quotes, so that an entry we don't know is written as it was read.
        IString spelling;
    };

    void load();
    std::size_t indexOf(const IString& application, const IString& key) const;
    void store(const Entry& change);
    std::string contents() const;

    IString fileName_;
    IString applicationName_;
    std::vector<Entry> entries_;
    std::vector<Entry> changes_;
};
