#pragma once

#include "platform/base/string.h"

/// Shows an error while the program has no window to own the box.
void showStartupError(const IString& text);
