#pragma once

#include "platform/windows/frame_window.h"

class QScrollBar;

/// One of the two scroll bars of the application's window, which hears of the user's moves.
class IScrollBar : public IWindow {
public:
    enum class Orientation { horizontal, vertical };

    IScrollBar(Orientation orientation, IFrameWindow* frame);

    void setScrollableRange(IRange range);
    void setIncrements(int line, int page);

    int scrollBoxPosition() const;
    /// The box stays within the range.
    void moveScrollBoxTo(int position);

private:
    QScrollBar& bar() const;
};
