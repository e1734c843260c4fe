#include "platform/graphics/pres_space.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPainter>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt/surface.h"

namespace {

constexpr QRgb opaque = 0xFF000000;
constexpr std::size_t mostPendingOrs = 1024;

/// Qt fills this many rows itself; for more it wakes another thread and waits, which takes longer.
constexpr int rowsPerBand = 32;

QRgb toQRgb(Color color) {
    return opaque | static_cast<QRgb>(color);
}

/// `coverage` runs from 0 to 255.
QRgb dimmed(QRgb color, int coverage) {
    return qRgb(qRed(color) * coverage / 255, qGreen(color) * coverage / 255, qBlue(color) * coverage / 255);
}

QBrush brushOf(QRgb color, Pattern pattern) {
    if (pattern == Pattern::solid) {
        return {QColor(color)};
    }
    // Every fourth pel, staggered by rows; Qt's own patterns are either denser or thinner. The tile is far
    // wider than the pattern because each repetition costs time.
    QImage tile(256, 2, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int x = 0; x < tile.width(); x += 2) {
        tile.setPixel(x, x / 2 % 2, color);
    }
    return {tile};
}

}  // namespace

IPresSpace::IPresSpace(Surface& surface) : surface_(&surface), turn_(surface.drawingMutex()) {
    const Surface::Format format = surface.beginPicture();
    QImage& picture = surface.draft();
    size_ = format.size;
    scale_ = format.scale;
    pelSize_ = static_cast<int>(std::ceil(scale_));
    pixels_ = reinterpret_cast<QRgb*>(picture.bits());
    pixelSize_ = {picture.width(), picture.height()};
}

IPresSpace::~IPresSpace() {
    applyPendingOrs();
    surface_->finishPicture();
}

/// The top left pixel of a pel, with y downwards.
IPoint IPresSpace::toPixels(IPoint pel) const {
    return {static_cast<int>(pel.x * scale_), static_cast<int>((size_.height - 1 - pel.y) * scale_)};
}

void IPresSpace::plot(IPoint pel, std::uint32_t rgb, Mix mix) {
    if (pel.x < 0 || pel.x >= size_.width || pel.y < 0 || pel.y >= size_.height) {
        return;
    }
    if (mix == Mix::overpaint || pendingOrs_.size() >= mostPendingOrs) {
        applyPendingOrs();
    }
    const IPoint corner = toPixels(pel);
    const int right = std::min(corner.x + pelSize_, pixelSize_.width);
    const int bottom = std::min(corner.y + pelSize_, pixelSize_.height);
    for (std::ptrdiff_t y = corner.y; y < bottom; ++y) {
        QRgb* row = pixels_ + y * pixelSize_.width;
        for (int x = corner.x; x < right; ++x) {
            if (mix == Mix::bitwiseOr) {
                pendingOrs_.push_back({row + x, rgb});
            } else {
                row[x] = rgb;
            }
        }
    }
}

// An OR has to read its pixel, and stars lie all over a picture far larger than the processor's cache. One by
// one, each read would be waited for; in a batch they overlap. Their order does not matter, so they may be
// put off until something paints over the picture.
void IPresSpace::applyPendingOrs() {
    for (const auto& [pixel, rgb] : pendingOrs_) {
        *pixel |= rgb;
    }
    pendingOrs_.clear();
}

void IPresSpace::fill(Color color) {
    pendingOrs_.clear();
    surface_->draft().fill(toQRgb(color));
}

void IPresSpace::setPel(IPoint point) {
    plot(point, toQRgb(color_), mix_);
}

// Stepped here, because Qt passes every long ORed line to another thread and waits for it, at many times
// the cost; and on a scaled screen its lines would not be made of whole pels.
void IPresSpace::plotLine(IPoint start, IPoint end, Mix mix) {
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    const int steps = std::max({std::abs(dx), std::abs(dy), 1});
    const auto share = [steps](int distance, int step) {
        return (2 * distance * step + (distance < 0 ? -steps : steps)) / (2 * steps);
    };
    for (int step = 0; step <= steps; ++step) {
        plot({start.x + share(dx, step), start.y + share(dy, step)}, toQRgb(color_), mix);
    }
}

void IPresSpace::line(IPoint end) {
    plotLine(std::exchange(position_, end), end, mix_);
}

void IPresSpace::drawArea(std::span<const IPoint> outline) {
    if (outline.empty() || pixels_ == nullptr) {
        return;
    }
    QPolygonF polygon;
    for (const IPoint point : outline) {
        polygon.append(QPointF(point.x + 0.5, size_.height - point.y - 0.5));
    }
    applyPendingOrs();
    QPainter painter(&surface_->draft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(brushOf(toQRgb(color_), pattern_));
    for (int top = 0; top < pixelSize_.height; top += rowsPerBand) {
        painter.resetTransform();
        painter.setClipRect(0, top, pixelSize_.width, rowsPerBand);
        painter.scale(scale_, scale_);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    painter.end();

    for (IPoint previous = outline.back(); const IPoint point : outline) {
        plotLine(std::exchange(previous, point), point, Mix::overpaint);
    }
}

// Qt's ellipse comes out lopsided when it is a few pels across.
void IPresSpace::drawDisc(IPoint centre, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * (radius + 1)) {
                setPel({centre.x + dx, centre.y + dy});
            }
        }
    }
}

void IPresSpace::drawBitmap(const IBitmapHandle& bitmap, IPoint centre) {
    const IPoint corner = {centre.x - bitmap.size().width / 2, centre.y - bitmap.size().height / 2};
    for (const IBitmapHandle::Pel& pel : bitmap.litPels()) {
        plot({corner.x + pel.offset.x, corner.y + pel.offset.y}, pel.rgb, Mix::bitwiseOr);
    }
}

ISize IPresSpace::textSize(std::string_view text) {
    return surface_->labels().label(text).size;
}

// Qt's OR operation ignores coverage and turns smooth text into blots, so the colour is dimmed here.
void IPresSpace::drawText(IPoint start, std::string_view text) {
    // A pel stands on the baseline, which is thus the top edge of the pel below it.
    const IPoint origin = toPixels({start.x, start.y - 1});
    const QRect place = surface_->labels().label(text).bounds.translated(origin.x, origin.y);
    const QRect visible = place & QRect(0, 0, pixelSize_.width, pixelSize_.height);
    if (visible.isEmpty()) {
        return;
    }
    const QImage& coverage = surface_->labels().coverage(text);
    const QRgb color = toQRgb(color_);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const uchar* source = coverage.constScanLine(y - place.top());
        QRgb* row = pixels_ + std::ptrdiff_t{y} * pixelSize_.width;
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (const uchar amount = source[x - place.left()]; amount != 0) {
                row[x] |= dimmed(color, amount);
            }
        }
    }
}
