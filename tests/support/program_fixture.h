#pragma once

#include <optional>
#include <string>

#include <QAction>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "tests/support/environment.h"
#include "tests/support/picture.h"
#include "ui/main_window.h"

/// The main window on the real data, shown and active, at noon of 1 January 2000 in the default place.
class ProgramFixture : public testing::Test {
protected:
    ProgramFixture();

    /// Chooses from the menu bar by its mnemonics.
    static void menu(Qt::Key submenu, Qt::Key item);
    const QAction* menuItem(CommandId id) const;
    QScrollBar* scrollBar(Qt::Orientation orientation) const;
    /// Waits until the status line reads like this.
    testing::AssertionResult statusBecomes(const std::string& text) const;
    /// What the sky looks like now.
    Picture sky();
    SkyCanvas& canvas();

    FakeComputerClock computer;
    const StarCatalog catalog{builtDatabase()};
    std::optional<CityList> cities;
    LocationSettings location;
    Preferences preferences;
    std::optional<MainWindow> window;
};
