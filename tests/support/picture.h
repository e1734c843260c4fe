#pragma once

#include <cstdint>
#include <ostream>

#include <QImage>

#include "platform/base/geometry.h"
#include "platform/graphics/color.h"
#include "platform/windows/window.h"

/// What a window shows, in the coordinates in which it was drawn.
class Picture {
public:
    explicit Picture(const IWindow& window);

    /// 0xRRGGBB of a pel, counted from the lower left corner.
    std::uint32_t at(IPoint pel) const;
    /// The pels of one colour.
    int count(Color color) const;
    /// The smallest rectangle that holds all that is not black.
    IRectangle litArea() const;

    const QImage& pixels() const { return pixels_; }
    bool operator==(const Picture& other) const { return pixels_ == other.pixels_; }

private:
    QImage pixels_;
    ISize size_;
    int scale_;
};

constexpr std::uint32_t rgb(Color color) {
    return static_cast<std::uint32_t>(color);
}

std::ostream& operator<<(std::ostream& out, const IRectangle& rectangle);

/// `color` is 0xRRGGBB.
int countPixels(const QImage& image, QRgb color);
