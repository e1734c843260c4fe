#pragma once

#include <functional>
#include <mutex>

#include <QImage>

#include "platform/graphics/qt/label_cache.h"

class QPainter;

/// The two pictures behind a canvas: the finished one, which the window thread shows, and the draft, which
/// a presentation space draws. The window thread never waits for the draft.
class Surface {
public:
    struct Format {
        /// In pels.
        ISize size;
        /// Pixels to a pel.
        double scale = 1.0;

        bool operator==(const Format&) const = default;
    };

    /// `pictureFinished` is called on the thread that drew.
    explicit Surface(std::function<void()> pictureFinished);

    // For the window thread.

    /// Tells whether that is a change. Like the font, it holds from the next picture on.
    bool setFormat(const Format& format);
    void setFont(const IFont& font);
    /// Centres the finished picture on black, so that it can stand in while the window is resized.
    void paint(QPainter& painter);

    // For whoever holds `drawingMutex`.

    std::mutex& drawingMutex() { return drawingMutex_; }
    Format beginPicture();
    QImage& draft() { return draft_; }
    LabelCache& labels() { return labels_; }
    void finishPicture();

private:
    std::function<void()> pictureFinished_;

    std::mutex drawingMutex_;
    QImage draft_;
    Format draftFormat_;
    LabelCache labels_;

    /// Guards the members below it.
    std::mutex mutex_;
    Format format_;
    IFont font_;
    QImage finished_;
    Format finishedFormat_;
};
