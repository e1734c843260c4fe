/*
 * Shows Markdown help in a window of its own, which keeps one browser and replaces its text at
 * each request. The browser is cut off from outside content: links are not followed, and images
 * and other resources come back as a blank pixel.
 */
#include "platform/windows/qt/help_viewer.h"

#include <QDialogButtonBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

namespace {

/// Opens no file and no address, whatever the text refers to.
class SealedBrowser : public QTextBrowser {
public:
    explicit SealedBrowser(QWidget* parent) : QTextBrowser(parent) { setOpenLinks(false); }

    // Given nothing, Qt would go and look for the file itself.
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override {
        QImage blank(1, 1, QImage::Format_ARGB32);
        // A new image's pixels are undefined until filled.
        blank.fill(Qt::transparent);
        return blank;
    }
};

/// Markdown's tables come with their text tight against double borders.
void loosenTables(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            // The format is a copy, so changes take effect when it is set back.
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setCellPadding(4);
            format.setTopMargin(8);
            format.setBottomMargin(8);
            table->setFormat(format);
        }
    }
}

}  // namespace

HelpViewer::HelpViewer() : browser_(new SealedBrowser(this)) {
    browser_->document()->setDocumentMargin(fontMetrics().height());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    // Measured in line heights, so that the window grows with the font: a height of 16 gives 640
    // by 608.
    resize(QSize(40, 38) * fontMetrics().height());
}

void HelpViewer::showMarkdown(const QString& markdown) {
    browser_->document()->setMarkdown(markdown,
                                      QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub) |
                                          QTextDocument::MarkdownNoHTML);
    // New text brings new tables, so they are formatted after each load.
    loosenTables(*browser_->document());
    browser_->moveCursor(QTextCursor::Start);
    // Showing a minimised window would not restore it. Clearing this one bit leaves a maximised
    // window maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}
