#pragma once

#include <memory>

#include "platform/graphics/display.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pres_space.h"
#include "platform/windows/window.h"

/// A window that the program draws itself. It keeps the last picture, so `Message::paint` comes only when
/// a new one is needed: after `refresh`, and when the window is shown or changes its size.
class ICanvas : public IWindow {
public:
    ICanvas(IResourceId id, IWindow* owner);
    ~ICanvas() override;

    /// For any thread.
    IPresSpace presSpace() { return IPresSpace(*surface_); }
    DisplayCapabilities displayCapabilities() const;
    /// For the text of later pictures.
    void setFont(const IFont& font);

    /// Has a paint event posted, unless one is on its way or the window is not shown.
    void refresh();

    void capturePointer();
    void releasePointer();
    bool hasPointerCaptured() const;

private:
    bool defaultProcedure(IEvent& event) override;
    void followWindowFormat();
    void reportMouseEvents();

    std::unique_ptr<Surface> surface_;
    bool refreshPosted_ = false;
};
