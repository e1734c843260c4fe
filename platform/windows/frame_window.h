#pragma once

#include "platform/base/geometry.h"
#include "platform/base/resource_tables.h"
#include "platform/windows/window.h"

/// A window with a title bar: the application's window or a dialog.
class IFrameWindow : public IWindow {
public:
    /// The application's window, still invisible: it has two scroll bars, and the icon and the accelerator
    /// table whose id is its own. Closing it ends the message loop.
    IFrameWindow(const IString& title, IResourceId id);
    /// A dialog, from the template whose id is its own.
    IFrameWindow(IResourceId id, IWindow* owner);

    // For the application's window.

    /// Puts `window` above the client, with a thin line between them.
    void addExtension(IWindow* window, int height);
    /// The client fills what is left of the frame, and has its keyboard focus.
    void setClient(IWindow* client);

    /// In pels from the lower left corner of the desktop, without the window manager's decoration.
    IRectangle rect() const;
    /// A rectangle that is off every screen or larger than the desktop is brought onto it.
    void moveSizeTo(const IRectangle& rectangle);

    // For dialogs.

    /// Returns when the dialog has been closed. Raises whatever left a handler meanwhile.
    void showModally();

    /// Posts `Message::close`. No command reaches the handlers after this.
    void close();

    /// What a menu item, a key or a push button does.
    void sendCommand(IResourceId command, CommandKind kind = CommandKind::command);

private:
    bool defaultProcedure(IEvent& event) override;
    void installAccelerators();

    bool closing_ = false;
};

/// Sets a frame's title to its two parts with " - " between them. The title outlasts this object.
class ITitle {
public:
    ITitle(IFrameWindow* frame, const IString& objectText, const IString& viewText);
};
