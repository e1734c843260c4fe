/*
 * Starts the program, runs its event loop and turns failures into an exit status. `main` binds the
 * resources before any string is loaded here, and `runPlanetarium` then builds the data, the
 * settings, the window and the help in that order. If the help file cannot be opened, the program
 * reports it and goes on. An `IException` from the event loop is shown over the main window, while
 * a `std::exception` that leaves `runPlanetarium` ends in `showStartupError`.
 */
#include <cstdlib>

#include "platform/windows/application.h"
#include "platform/windows/help_window.h"
#include "platform/windows/message_box.h"
#include "resources/resources.h"
#include "sky/startup_error.h"
#include "ui/main_window.h"

namespace {

void setUpHelp(IHelpWindow& helpWindow, MainWindow& mainWindow) {
    const IString title = loadString(StringId::helpTitle);
    try {
        helpWindow.addLibraries(loadString(StringId::helpFile).c_str());
        helpWindow.setTitle(title);
    } catch (const IException&) {
        IMessageBox(&mainWindow, title).showError(loadString(StringId::cannotOpenHelpFile));
    }
}

/// Owns everything that lasts for the whole run, and gives the exit status. Nothing is saved at the end.
int runPlanetarium() {
    // The catalog, the cities and both settings are declared before the window, which is given
    // pointers to them, and so are destroyed after it.
    const StarCatalog starCatalog;
    const CityList cityList;
    LocationSettings location;
    location.readProfile();
    Preferences preferences;
    preferences.readProfile();

    MainWindow mainWindow(loadString(StringId::productTitle), WindowId::main, &cityList, &starCatalog,
                          &location, &preferences);
    IHelpWindow helpWindow(WindowId::main, &mainWindow);
    setUpHelp(helpWindow, mainWindow);

    mainWindow.setFocus();
    mainWindow.show();
    try {
        ICurrentApplication::run();
    } catch (const IException& failure) {
        IMessageBox(&mainWindow, "Exception caught").showError(failure.text());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main() {
    const ICurrentApplication application;
    bindProgramResources();
    try {
        return runPlanetarium();
    } catch (const std::exception& failure) {
        showStartupError(failure.what());
        return EXIT_FAILURE;
    }
}
