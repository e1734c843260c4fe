#pragma once

#include "platform/base/geometry.h"

class QWidget;

/// Four fifths of the screen; the window manager chooses the position.
void giveDefaultSize(QWidget& window);

// The rectangles leave out the window manager's decoration. Its size is not known until a window is shown,
// so a rectangle that included it could not be restored exactly.

IRectangle rectangleOnDesktop(const QWidget& window);
void placeOnDesktop(QWidget& window, const IRectangle& rectangle);
