#include "platform/graphics/font.h"

#include <QFontInfo>
#include <QGuiApplication>

#include "platform/graphics/qt/conversions.h"

IFont::IFont() {
    assignQFont(*this, QGuiApplication::font());
    // The desktop may name only an alias such as "Sans Serif", for which the font dialog offers no bold.
    name = QFontInfo(QGuiApplication::font()).family().toStdString();
}
