#pragma once

#include <functional>

#include "platform/windows/frame_window.h"
#include "platform/windows/handler.h"
#include "platform/windows/menu_bar.h"
#include "platform/windows/scroll_bar.h"
#include "platform/windows/static_text.h"
#include "resources/ids.h"
#include "sky/city_list.h"
#include "sky/location_settings.h"
#include "ui/canvas/sky_canvas.h"
#include "ui/preferences.h"

/// The program's one frame window. It turns menu items, keys and scroll bars into changes of the sky canvas.
class MainWindow : public IFrameWindow, public IScrollHandler, public ICommandHandler, public IHelpHandler {
public:
    /// What the pointers point to must outlive the window.
    MainWindow(const IString& title, IResourceId resourceId, const CityList* cityList,
               const StarCatalog* starCatalog, LocationSettings* location, Preferences* preferences);

    SkyCanvas& skyCanvas() { return skyCanvas_; }

private:
    bool scrollBoxPositioned(IScrollEvent& event) override;
    bool scrollEnded(IScrollEvent& event) override;
    bool command(ICommandEvent& event) override;
    bool systemCommand(ICommandEvent& event) override;
    bool keysHelpId(IEvent& event) override;

    void updateStatusLine();
    void swapMenuItems(CommandId toEnable, CommandId toDisable);

    void setView(const IWindow* scrollBar, int position);
    void stepView(IScrollBar& scrollBar, int degrees);
    void zoom(double factor, CommandId item, CommandId oppositeItem);

    void save(const std::function<void()>& write, StringId confirmation);
    void runLocationDialog();
    void runDateTimeDialog();
    template <typename Dialog>
    void runPreferencesDialog();
    void applyLocation();
    void applyDateTime(IDate date, ITime time);

    IMenuBar menuBar_;
    /// Its position is the view azimuth, in degrees.
    IScrollBar azimuthScrollBar_;
    /// Its position is the view's distance from the zenith, in degrees.
    IScrollBar altitudeScrollBar_;
    IStaticText statusLine_;
    SkyCanvas skyCanvas_;
    const CityList* cityList_;
    LocationSettings* location_;
    Preferences* preferences_;
    /// A close request that was already on its way arrives while the question is open.
    bool confirmingClose_ = false;
};
