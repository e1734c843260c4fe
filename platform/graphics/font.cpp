#include "platform/graphics/font.h"

#include <QGuiApplication>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/thread.h"

IFont::IFont() {
    ICurrentThread::initializeGUI();
    assignQFont(*this, QGuiApplication::font());
}
