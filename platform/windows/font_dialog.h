#pragma once

#include "platform/graphics/font.h"
#include "platform/windows/window.h"

class IFontDialog {
public:
    /// Runs the standard font dialog modally, starting from `font`. On OK it changes `font` and gives true.
    /// The dialog does not offer the outline attribute, which keeps its value. F1 shows the help of
    /// `menuItem`.
    static bool choose(IWindow* owner, const IString& title, IResourceId menuItem, IFont& font);
};
