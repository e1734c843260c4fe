#pragma once

#include <functional>
#include <map>
#include <string_view>

#include <QImage>
#include <QRect>

#include "platform/base/geometry.h"
#include "platform/base/string.h"
#include "platform/graphics/font.h"

/// Texts as Qt measures and rasterises them in one font. The same few labels come in every picture, and
/// laying them out anew would cost more than all the rest of it. A result is good until the next call.
class LabelCache {
public:
    struct Label {
        /// In pels.
        ISize size;
        /// Holds all the ink: pixels from the start of the baseline, y downwards.
        QRect bounds;
        /// Null until `coverage` has been asked for.
        QImage coverage;
    };

    /// `scale` is pixels to a pel.
    void setFont(const IFont& font, double scale);

    const Label& label(std::string_view text) { return entry(text); }
    /// A byte for each pixel of the label's bounds.
    const QImage& coverage(std::string_view text);

private:
    Label& entry(std::string_view text);
    Label measure(const QString& text) const;
    QImage rasterise(const QString& text, const QRect& bounds) const;
    void clear();

    IFont font_;
    double scale_ = 1.0;
    std::map<IString, Label, std::less<>> labels_;
    qsizetype bytesHeld_ = 0;
};
