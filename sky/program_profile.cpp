/*
 * Opens the profile under the program's own application name and exchanges single entries with it
 * by key. The key names are themselves string resources, so the resources must be bound before
 * either class is used. Reading turns failures into absent values, while writing lets them through
 * to the caller.
 */
#include "sky/program_profile.h"

#include "platform/base/exception.h"

namespace {

IProfile openProfile() {
    IProfile profile(loadString(StringId::profileFile));
    // With the default name set, the later calls can pass a key alone.
    profile.setDefaultApplicationName(loadString(StringId::profileApplication));
    return profile;
}

}  // namespace

ProfileReader::ProfileReader() {
    try {
        profile_ = openProfile();
    } catch (const IAccessError&) {
        profile_.reset();
    }
}

std::optional<IString> ProfileReader::text(StringId key) const {
    if (!profile_ || !profile_->containsKeyName(loadString(key))) {
        return std::nullopt;
    }
    return profile_->elementWithKey(loadString(key));
}

std::optional<std::int32_t> ProfileReader::integer(StringId key) const {
    if (!profile_ || !profile_->containsKeyName(loadString(key))) {
        return std::nullopt;
    }
    // A key may be present and its value still not readable as an integer; that too counts as
    // absent.
    try {
        return profile_->integerWithKey(loadString(key));
    } catch (const IAccessError&) {
        return std::nullopt;
    }
}

ProfileWriter::ProfileWriter() : profile_(openProfile()) {}

void ProfileWriter::write(StringId key, const IString& text) {
    profile_.addOrReplaceElementWithKey(loadString(key), text);
}

void ProfileWriter::write(StringId key, std::int32_t value) {
    profile_.addOrReplaceElementWithKey(loadString(key), value);
}
