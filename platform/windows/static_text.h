#pragma once

#include "platform/windows/window.h"

/// One line of plain text.
class IStaticText : public IWindow {
public:
    IStaticText(IResourceId id, IWindow* owner);

    void setText(const IString& text);
    /// From the top of the font's tallest letter to the bottom of its deepest, in pels.
    int fontHeight() const;
};
