#pragma once

#include "platform/base/string.h"
#include "resources/ids.h"

/// Hands Orvane's resources to the platform. To be called first of all.
void bindProgramResources();

IString loadString(StringId id);
