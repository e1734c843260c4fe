/*
 * Answers help messages and the help system commands of a frame by picking a panel and showing its
 * Markdown in a viewer. The object is a handler attached to the frame, so it sees these events
 * before the frame's own processing. A request is mapped through the help table to a panel id,
 * then through the loaded panels to a text. The keys panel is the exception: its id is asked of
 * the frame's other handlers.
 */
#include "platform/windows/help_window.h"

#include "platform/base/file.h"
#include "platform/base/resource_library.h"
#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/help_viewer.h"

namespace {

constexpr std::string_view usingHelpText = R"(## Using help

- Press **F1** for help about the window you are in.
- For help about a menu item, highlight it with the pointer or the arrow keys and press **F1**.
- In a dialog, the **Help** button does the same as F1.

This window may stay open while you work, also beside a dialog. Scroll it with the wheel, the arrow keys, PgUp
and PgDn. **Esc** or **Close** closes it.
)";

constexpr std::string_view missingPanelText = "The help file has nothing on this subject.";

}  // namespace

IHelpWindow::IHelpWindow(const IResourceId& helpTable, IFrameWindow* frame)
    : table_(&IResourceLibrary().loadHelpTable(helpTable)), frame_(frame) {
    handleEventsFor(frame);
}

// Defined here because deleting the viewer needs the complete `HelpViewer`, which the header only
// declares.
IHelpWindow::~IHelpWindow() = default;

void IHelpWindow::addLibraries(const char* fileName) {
    // Parsing finishes before the merge, so a bad file leaves the loaded panels alone. If an id is
    // already present, the earlier panel stays.
    panels_.merge(parseHelpLibrary(readWholeFile(fileName)));
}

void IHelpWindow::showUsingHelp(IWindow* frame) {
    frame->sendEvent(Message::usingHelp);
}

bool IHelpWindow::dispatchEvent(IEvent& event) {
    const IResourceId subject(static_cast<unsigned>(event.parameter1()));
    const bool isSystemCommand = event.message() == Message::systemCommand;
    if (event.message() == Message::help) {
        showPanel(panelFor(subject, IResourceId(static_cast<unsigned>(event.parameter2()))));
    } else if (event.message() == Message::usingHelp) {
        showText(usingHelpText);
    } else if (isSystemCommand && subject == SystemCommand::generalHelp) {
        showPanel(panelFor(frame_->id(), {}));
    } else if (isSystemCommand && subject == SystemCommand::keysHelp) {
        showPanel(keysPanel());
    } else {
        // Other commands, such as close, must travel on to the frame.
        return false;
    }
    return true;
}

IResourceId IHelpWindow::panelFor(IResourceId window, IResourceId item) const {
    const WindowHelp* help = findById(table_->windows, window);
    // Without an entry of its own, a window borrows the frame's, and `item` is then looked up in
    // the frame's subtable. An item that is not listed there gets the extended panel.
    if (help == nullptr) {
        help = findById(table_->windows, frame_->id());
    }
    const HelpItem* itemHelp = findById(help->subtable, item);
    return itemHelp != nullptr ? itemHelp->panel : help->extendedPanel;
}

IResourceId IHelpWindow::keysPanel() const {
    // This query also passes through `dispatchEvent` above, which declines it. If no handler sets
    // a result, the id is 0.
    IEvent query(frame_, Message::queryKeysHelp);
    frame_->dispatch(query);
    return IResourceId(static_cast<unsigned>(query.result()));
}

void IHelpWindow::showPanel(IResourceId panel) {
    const auto found = panels_.find(panel.value());
    showText(found != panels_.end() ? found->second : missingPanelText);
}

void IHelpWindow::showText(std::string_view markdown) {
    if (panels_.empty()) {
        return;
    }
    if (!viewer_) {
        viewer_ = std::make_unique<HelpViewer>();
        viewer_->setWindowIcon(frame_->handle()->windowIcon());
    }
    viewer_->setWindowTitle(toQString(title_));
    viewer_->showMarkdown(toQString(markdown));
}
