#pragma once

#include <QWidget>

class QTextBrowser;

/// The window that shows help. It has no parent, so that no modal dialog blocks it.
class HelpViewer : public QWidget {
public:
    HelpViewer();

    /// Brings the window to the front with this text.
    void showMarkdown(const QString& markdown);

private:
    QTextBrowser* browser_;
};
