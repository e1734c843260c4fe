/*
 * Answers questions about a grabbed window in pels, whatever the scale of the screen.
 */
#include "tests/support/picture.h"

#include <QWidget>

Picture::Picture(const IWindow& window)
    : pixels_(window.handle()->grab().toImage().convertToFormat(QImage::Format_RGB32)),
      size_{window.handle()->width(), window.handle()->height()},
      scale_(pixels_.width() / size_.width) {}

std::uint32_t Picture::at(IPoint pel) const {
    // Image rows count from the top, so in a window 600 pels high pel row 0 is row 599, or pixel
    // row 1198 at scale 2. The mask drops the alpha byte.
    return pixels_.pixel(pel.x * scale_, (size_.height - 1 - pel.y) * scale_) & 0xFFFFFF;
}

int Picture::count(Color color) const {
    return countPixels(pixels_, rgb(color)) / (scale_ * scale_);
}

IRectangle Picture::litArea() const {
    QRect area;
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (at({x, y}) != 0) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    // An area that no pel has joined is still empty, so an all black picture gives 0x0 at 0,0.
    return {area.x(), area.y(), area.width(), area.height()};
}

std::ostream& operator<<(std::ostream& out, const IRectangle& rectangle) {
    return out << rectangle.width << "x" << rectangle.height << " at " << rectangle.left << ","
               << rectangle.bottom;
}

int countPixels(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & RGB_MASK) == color ? 1 : 0;
        }
    }
    return count;
}
