#pragma once

#include <memory>

#include "platform/windows/frame_window.h"
#include "platform/windows/handler.h"
#include "platform/windows/help_library.h"

class HelpViewer;

/// Answers the help requests of a frame and of the windows that it owns. Until it has a library, they come
/// to nothing.
class IHelpWindow : private IHandler {
public:
    /// The table must have an entry for the frame, which also serves the windows that have none.
    IHelpWindow(const IResourceId& helpTable, IFrameWindow* frame);
    ~IHelpWindow() override;

    /// Raises `IAccessError` if the file cannot be read or is no help library.
    void addLibraries(const char* fileName);
    void setTitle(const IString& title) { title_ = title; }

    /// Has the help window of `frame` explain itself.
    static void showUsingHelp(IWindow* frame);

private:
    bool dispatchEvent(IEvent& event) override;
    IResourceId panelFor(IResourceId window, IResourceId item) const;
    IResourceId keysPanel() const;
    void showPanel(IResourceId panel);
    void showText(std::string_view markdown);

    const HelpTable* table_;
    IFrameWindow* frame_;
    HelpPanels panels_;
    IString title_;
    /// Made when help is first asked for.
    std::unique_ptr<HelpViewer> viewer_;
};
