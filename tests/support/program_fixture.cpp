/*
 * Opens the main window on the linked data files, and lets tests work it by keyboard and look at
 * its menus, scroll bars, status line and sky.
 */
#include "tests/support/program_fixture.h"

#include <QLabel>

#include "tests/support/user.h"

ProgramFixture::ProgramFixture() {
    // The links must exist before the city list is made, which is why cities is filled here and
    // not as a plain member.
    linkDataFiles();
    cities.emplace();
    location.readProfile();
    preferences.readProfile();
    preferences.setWindowRect({100, 100, 800, 600});
    // The window is handed pointers to the other members. Being declared last, it is destroyed
    // before them.
    window.emplace("O r v a n e", WindowId::main, &*cities, &catalog, &location, &preferences);
    window->setFocus();
    showAndActivate(window->handle());
}

void ProgramFixture::menu(Qt::Key submenu, Qt::Key item) {
    press({Qt::ALT | submenu, item});
}

const QAction* ProgramFixture::menuItem(CommandId id) const {
    for (const QAction* action : window->handle()->findChildren<QAction*>()) {
        if (IResourceId(action->data().toUInt()) == id) {
            return action;
        }
    }
    return nullptr;
}

QScrollBar* ProgramFixture::scrollBar(Qt::Orientation orientation) const {
    const QList<QScrollBar*> bars = window->handle()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
    // Counts on one bar for each direction: if the first does not match, the last is returned
    // unchecked.
    return bars.first()->orientation() == orientation ? bars.first() : bars.last();
}

testing::AssertionResult ProgramFixture::statusBecomes(const std::string& text) const {
    const auto* label = window->handle()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return testing::AssertionResult(waitUntil([&] { return label->text().toStdString() == text; }))
           << "it reads " << label->text().toStdString();
}

Picture ProgramFixture::sky() {
    canvas().drawFrame();
    return Picture(canvas());
}

SkyCanvas& ProgramFixture::canvas() {
    return window->skyCanvas();
}
