/*
 * Builds the table that maps a window and its menu items to help panels. Its keys are the same two
 * kinds of id that IWindow::requestHelp sends, the window's and the item's.
 */
#include "resources/ids.h"
#include "resources/tables.h"

// The main window has a general panel and one for each listed menu item, while a dialog has a
// single panel for the whole window. An item's number cannot stand in for its panel's: zoomIn is
// 120 in both enums, but close is a SystemCommand whose panel is 123.
HelpTable mainHelpTable() {
    return {WindowId::main,
            {
                {WindowId::main,
                 HelpPanelId::general,
                 {
                     {CommandId::saveLocation, HelpPanelId::saveLocation},
                     {CommandId::savePreferences, HelpPanelId::savePreferences},
                     {SystemCommand::close, HelpPanelId::close},
                     {CommandId::location, HelpPanelId::location},
                     {CommandId::font, HelpPanelId::font},
                     {CommandId::starParameters, HelpPanelId::starParameters},
                     {CommandId::selectObjects, HelpPanelId::selectObjects},
                     {CommandId::zoomIn, HelpPanelId::zoomIn},
                     {CommandId::zoomOut, HelpPanelId::zoomOut},
                     {CommandId::setDateTime, HelpPanelId::setDateTime},
                     {CommandId::freeze, HelpPanelId::freeze},
                     {CommandId::thaw, HelpPanelId::thaw},
                     {CommandId::timeRates, HelpPanelId::timeRates},
                 }},
                {WindowId::location, HelpPanelId::locationDialog},
                {WindowId::dateTime, HelpPanelId::dateTimeDialog},
                {WindowId::timeRates, HelpPanelId::timeRatesDialog},
                {WindowId::starParameters, HelpPanelId::starParametersDialog},
                {WindowId::selectObjects, HelpPanelId::selectObjectsDialog},
            }};
}
