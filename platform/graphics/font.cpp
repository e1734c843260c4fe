#include "platform/graphics/font.h"

#include <QFontInfo>
#include <QGuiApplication>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/thread.h"

IFont::IFont() {
    ICurrentThread::initializeGUI();
    assignQFont(*this, QGuiApplication::font());
    // The desktop may name only an alias such as "Sans Serif", for which the font dialog offers no bold.
    name = QFontInfo(QGuiApplication::font()).family().toStdString();
}
