#pragma once

#include <string_view>

#include <QFont>
#include <QImage>
#include <QString>

#include "platform/base/resource_library.h"
#include "platform/graphics/font.h"

/// From and to the system code page.
QString toQString(std::string_view text);
IString fromQString(const QString& text);

/// Without the outline attribute, which a QFont lacks, and no larger than can be drawn in good time.
QFont toQFont(const IFont& font);
/// Sets all of `font` but its outline attribute.
void assignQFont(IFont& font, const QFont& source);

QImage toQImage(const PelImage& image);
