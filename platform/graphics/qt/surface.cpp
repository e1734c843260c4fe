/*
 * Passes pictures from the thread that draws to the window thread. Beginning a picture fixes its
 * format and font, finishing it swaps the two images, and painting shows the finished one. The
 * inner mutex is held for copying settings, swapping and painting, but not while a picture is
 * drawn.
 */
#include "platform/graphics/qt/surface.h"

#include <utility>

#include <QPainter>
#include <QtMath>

Surface::Surface(std::function<void()> pictureFinished) : pictureFinished_(std::move(pictureFinished)) {}

bool Surface::setFormat(const Format& format) {
    const std::lock_guard lock(mutex_);
    return std::exchange(format_, format) != format;
}

void Surface::setFont(const IFont& font) {
    const std::lock_guard lock(mutex_);
    font_ = font;
}

void Surface::paint(QPainter& painter) {
    const std::lock_guard lock(mutex_);
    const ISize window = format_.size;
    const ISize picture = finishedFormat_.size;
    if (window != picture || finished_.isNull()) {
        painter.fillRect(0, 0, window.width, window.height, Qt::black);
    }
    // The corner is negative when the window has shrunk: from 800 pels to 600 it lies at -100, and
    // both sides are cut off equally.
    const QPointF corner = QPoint(window.width - picture.width, window.height - picture.height) / 2;
    painter.drawImage(QRectF(corner, QSizeF(finished_.size()) / finishedFormat_.scale), finished_);
}

Surface::Format Surface::beginPicture() {
    std::unique_lock lock(mutex_);
    draftFormat_ = format_;
    const IFont font = font_;
    lock.unlock();

    const auto [size, scale] = draftFormat_;
    labels_.setFont(font, scale);
    const QSize pixels(qCeil(size.width * scale), qCeil(size.height * scale));
    // After the swap the draft is an older picture, whose memory is used again if the size still
    // fits.
    if (draft_.size() != pixels) {
        draft_ = QImage(pixels, QImage::Format_RGB32);
    }
    return draftFormat_;
}

void Surface::finishPicture() {
    {
        const std::lock_guard lock(mutex_);
        finished_.swap(draft_);
        finishedFormat_ = draftFormat_;
    }
    // Called after the lock is released, so that the callback may use functions that take it.
    pictureFinished_();
}
