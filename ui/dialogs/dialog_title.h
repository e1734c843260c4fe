#pragma once

#include "platform/windows/frame_window.h"
#include "resources/resources.h"

/// The product title, then the dialog's own name.
inline void setDialogTitle(IFrameWindow* dialog, StringId name) {
    const ITitle title(dialog, loadString(StringId::productTitle), loadString(name));
}
