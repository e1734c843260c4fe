/*
 * Translates text, fonts and images between the platform's types and Qt's. Texts pass through the
 * code page's table, but font names are UTF-8 and must bypass it, or letters outside the code page
 * would become '?'.
 */
#include "platform/graphics/qt/conversions.h"

#include <algorithm>

#include <QColor>
#include <QFontInfo>

namespace {

constexpr int largestPointSize = 144;

}  // namespace

QString toQString(std::string_view text) {
    return QString::fromStdU16String(toUnicode(text));
}

IString fromQString(const QString& text) {
    return fromUnicode(text.toStdU16String());
}

QFont toQFont(const IFont& font) {
    // The clamp also lifts 0, the size in a font not yet filled in, to 1, since Qt refuses sizes
    // that are not positive.
    QFont result(QString::fromStdString(font.name), std::clamp(font.pointSize, 1, largestPointSize));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underscore);
    result.setStrikeOut(font.strikeout);
    return result;
}

void assignQFont(IFont& font, const QFont& source) {
    font.name = source.family().toStdString();
    // A font that was given its size in pixels knows none in points.
    font.pointSize = source.pointSize() > 0 ? source.pointSize() : QFontInfo(source).pointSize();
    font.bold = source.bold();
    font.italic = source.italic();
    font.underscore = source.underline();
    font.strikeout = source.strikeOut();
}

QImage toQImage(const PelImage& image) {
    QImage result(image.size.width, image.size.height, QImage::Format_RGB32);
    // One unbroken copy is enough because rows of 32-bit pixels have no padding between them.
    // QColor supplies the opaque alpha byte.
    std::transform(image.pels.begin(), image.pels.end(), reinterpret_cast<QRgb*>(result.bits()),
                   [](std::uint32_t rgb) { return QColor(rgb).rgb(); });
    return result;
}
