/*
 * Shows a text in a QLabel that is a child of the owner's widget, indented by the width of an
 * average letter.
 */
#include "platform/windows/static_text.h"

#include <QLabel>

#include "platform/graphics/qt/conversions.h"

IStaticText::IStaticText(IResourceId id, IWindow* owner) : IWindow(id, owner, new QLabel(owner->handle())) {
    auto* label = static_cast<QLabel*>(handle());
    // Otherwise Qt would guess the format, and a text that looks like HTML would lose its tags.
    label->setTextFormat(Qt::PlainText);
    label->setIndent(label->fontMetrics().averageCharWidth());
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // a longer text must not widen the frame
}

void IStaticText::setText(const IString& text) {
    static_cast<QLabel*>(handle())->setText(toQString(text));
}

int IStaticText::fontHeight() const {
    return handle()->fontMetrics().height();
}
