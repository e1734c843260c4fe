/*
 * Builds the main window's menu bar as one nested value: each submenu carries a title, an id and
 * its items. An item names either a program command or, when marked with
 * CommandKind::systemCommand, a system one such as close or general help. A tilde stands before
 * the mnemonic letter, and these letters differ within each menu.
 */
#include "resources/ids.h"
#include "resources/tables.h"

MenuResource mainMenu() {
    // A default-constructed item serves as the dividing line between groups, so it needs neither
    // text nor id.
    const MenuItem separator;
    // Text after a tab, such as F3, is a label shown beside the item and binds no key by itself.
    // "Thaw" starts disabled because a new SkyClock is already running.
    return {WindowId::main,
            {
                {"~File",
                 SubmenuId::file,
                 {
                     {"Save ~location", CommandId::saveLocation},
                     {"Save ~preferences", CommandId::savePreferences},
                     {"Close\tF3", SystemCommand::close, CommandKind::systemCommand},
                 }},
                {"~Set",
                 SubmenuId::set,
                 {
                     {"~Location...", CommandId::location},
                     {"~Font...", CommandId::font},
                     {"~Stars...", CommandId::starParameters},
                 }},
                {"~View",
                 SubmenuId::view,
                 {
                     {"~Select objects...", CommandId::selectObjects},
                     separator,
                     {"Zoom ~in\tz", CommandId::zoomIn},
                     {"Zoom ~out\tZ", CommandId::zoomOut},
                 }},
                {"~Time",
                 SubmenuId::time,
                 {
                     {"~Set date/time...", CommandId::setDateTime},
                     {"~Freeze", CommandId::freeze},
                     {.text = "~Thaw", .id = CommandId::thaw, .enabled = false},
                     {"~Rates...", CommandId::timeRates},
                 }},
                {"~Help",
                 SubmenuId::help,
                 {
                     {"~General help", SystemCommand::generalHelp, CommandKind::systemCommand},
                     {"~Using help", CommandId::usingHelp},
                     {"~Keys help", SystemCommand::keysHelp, CommandKind::systemCommand},
                     separator,
                     {"~Product information", CommandId::productInfo},
                 }},
            }};
}
