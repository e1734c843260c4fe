#pragma once

#include <map>
#include <string_view>

#include "platform/base/string.h"

/// Markdown texts by panel id.
using HelpPanels = std::map<unsigned, IString>;

/// A help library is a text in which each panel starts with a line such as "@panel 100". Only comment lines,
/// which start with '#', and blank lines may stand before the first. Raises `IAccessError` if the text is in
/// another format, has no panel, or has one that is empty or stands twice.
HelpPanels parseHelpLibrary(std::string_view text);
