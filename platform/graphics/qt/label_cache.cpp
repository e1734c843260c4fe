/*
 * Keeps the measurements of each text and, once they are asked for, its rasterised pixels. Both
 * queries share one lookup, which measures a new text; the pixels are then drawn into the bounds
 * found there. A new font or scale empties the cache, and so does growth past a limit.
 */
#include "platform/graphics/qt/label_cache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "platform/graphics/qt/conversions.h"

namespace {

/// Only a huge font or a huge database gets this far.
constexpr qsizetype mostBytes = qsizetype{8} * 1024 * 1024;

/// Pels of room for antialiasing and for the outline's stroke.
constexpr int inkMargin = 2;

}  // namespace

void LabelCache::setFont(const IFont& font, double scale) {
    // The comparison lets the cache outlive a picture: this is called for each one, mostly with
    // nothing changed.
    if (font != font_ || scale != scale_) {
        font_ = font;
        scale_ = scale;
        clear();
    }
}

void LabelCache::clear() {
    labels_.clear();
    bytesHeld_ = 0;
}

LabelCache::Label& LabelCache::entry(std::string_view text) {
    if (const auto known = labels_.find(text); known != labels_.end()) {
        return known->second;
    }
    // The limit is tested only before a new text goes in. Clearing after an image was added would
    // destroy the very label being returned, so the total may overshoot instead.
    if (bytesHeld_ > mostBytes) {
        clear();
    }
    bytesHeld_ += sizeof(Label);
    return labels_.emplace(text, measure(toQString(text))).first->second;
}

const QImage& LabelCache::coverage(std::string_view text) {
    Label& label = entry(text);
    if (label.coverage.isNull()) {
        label.coverage = rasterise(toQString(text), label.bounds);
        bytesHeld_ += label.coverage.sizeInBytes();
    }
    return label.coverage;
}

LabelCache::Label LabelCache::measure(const QString& text) const {
    const QFontMetrics metrics(toQFont(font_));
    const ISize size = {metrics.horizontalAdvance(text), metrics.height()};
    // Glyphs may overhang the advance, and an underscore runs under blanks that have no ink.
    const QRect ink = metrics.boundingRect(text) | QRect(0, -metrics.ascent(), size.width, size.height);
    const QRect room = ink.adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin);
    // Here pels become pixels: at scale 1.5 a room that starts at -2 and is 10 wide becomes one
    // that starts at -3 and is 15 wide.
    return {size, QTransform::fromScale(scale_, scale_).mapRect(room), {}};
}

QImage LabelCache::rasterise(const QString& text, const QRect& bounds) const {
    QImage coverage(bounds.size(), QImage::Format_Alpha8);
    // A new QImage holds arbitrary bytes, and the glyphs touch only some of them.
    coverage.fill(0);
    QFont font = toQFont(font_);
    // Subpixel smoothing needs a separate coverage for red, green and blue, but there is one byte
    // to a pixel here.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    QPainter painter(&coverage);
    // The shift comes before the scaling because the bounds are already in pixels. A left edge of
    // -3 puts the start of the baseline at x = 3.
    painter.translate(-bounds.topLeft());
    painter.scale(scale_, scale_);
    if (font_.outline) {
        QPainterPath path;
        path.addText(0, 0, font, text);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen of width 0 stays one pixel wide at any scale.
        painter.strokePath(path, QPen(Qt::black, 0));
    } else {
        painter.setFont(font);
        painter.drawText(0, 0, text);
    }
    painter.end();
    return coverage;
}
