#pragma once

#include <map>

#include "platform/windows/frame_window.h"

class QAction;

/// The menu bar of the application's window, which receives its commands.
class IMenuBar : public IWindow {
public:
    IMenuBar(IResourceId id, IFrameWindow* frame);

    void enableItem(IResourceId item);
    void disableItem(IResourceId item);

private:
    void addSubmenu(const Submenu& submenu, IFrameWindow* frame);

    std::map<unsigned, QAction*> items_;
};
