#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/color.h"

class IBitmapHandle;
class Surface;

/// Draws one picture into a canvas, on any thread; the window shows it when this is destroyed. What the
/// picture holds at first is undefined. A canvas has one presentation space at a time: taking another waits.
///
/// Coordinates are pels from the lower left corner, and everything is clipped to the window. A pel is a
/// logical pixel; only text uses the finer pixels of a scaled screen, and only text is antialiased.
class IPresSpace {
public:
    explicit IPresSpace(Surface& surface);
    IPresSpace(const IPresSpace&) = delete;
    IPresSpace& operator=(const IPresSpace&) = delete;
    ~IPresSpace();

    /// Of the window when the presentation space was taken.
    ISize size() const { return size_; }

    void setColor(Color color) { color_ = color; }
    /// For pels, lines and discs.
    void setMix(Mix mix) { mix_ = mix; }
    /// For areas.
    void setPattern(Pattern pattern) { pattern_ = pattern; }

    void fill(Color color);
    void setPel(IPoint point);
    void move(IPoint point) { position_ = point; }
    /// From the current position, which then is `end`. Both ends are drawn.
    void line(IPoint end);
    /// Paints a polygon and its boundary over the picture.
    void drawArea(std::span<const IPoint> outline);
    void drawDisc(IPoint centre, int radius);
    /// Always ORed into the picture.
    void drawBitmap(const IBitmapHandle& bitmap, IPoint centre);

    /// In the window's font. The height is the font's, whatever the text.
    ISize textSize(std::string_view text);
    /// From `start` on its baseline, in the current colour. Always ORed into the picture.
    void drawText(IPoint start, std::string_view text);

private:
    struct PendingOr {
        std::uint32_t* pixel;
        std::uint32_t rgb;
    };

    IPoint toPixels(IPoint pel) const;
    void plot(IPoint pel, std::uint32_t rgb, Mix mix);
    void plotLine(IPoint start, IPoint end, Mix mix);
    void applyPendingOrs();

    Surface* surface_;
    std::unique_lock<std::mutex> turn_;
    ISize size_;
    /// Pixels to a pel, and the same rounded up.
    double scale_ = 1.0;
    int pelSize_ = 1;
    /// Row by row from the top.
    std::uint32_t* pixels_ = nullptr;
    ISize pixelSize_;
    std::vector<PendingOr> pendingOrs_;

    Color color_ = Color::white;
    Mix mix_ = Mix::overpaint;
    Pattern pattern_ = Pattern::solid;
    IPoint position_;
};
