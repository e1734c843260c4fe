/*
 * Builds the table that turns keys of the main window into commands. The arrows step, the arrows
 * with Ctrl page, and Page Up and Page Down page without it; z zooms in and Z out. Entries without
 * a kind send a CommandId, while F3 names systemCommand because close is a SystemCommand.
 */
#include "resources/ids.h"
#include "resources/tables.h"

// A command may have several keys: Ctrl+Up and Page Up both send pageUp. The same key with another
// modifier is an entry of its own, so Shift+Up sends ignoredKey and not stepUp. Shift with an
// arrow, and Shift, Ctrl or Alt with a page key, are listed that way.
AcceleratorTable mainAccelerators() {
    return {WindowId::main,
            {
                {VirtualKey::f3, KeyModifier::none, SystemCommand::close, CommandKind::systemCommand},
                {'z', KeyModifier::none, CommandId::zoomIn},
                {'Z', KeyModifier::shift, CommandId::zoomOut},
                {VirtualKey::up, KeyModifier::none, CommandId::stepUp},
                {VirtualKey::down, KeyModifier::none, CommandId::stepDown},
                {VirtualKey::right, KeyModifier::none, CommandId::stepRight},
                {VirtualKey::left, KeyModifier::none, CommandId::stepLeft},
                {VirtualKey::up, KeyModifier::control, CommandId::pageUp},
                {VirtualKey::down, KeyModifier::control, CommandId::pageDown},
                {VirtualKey::right, KeyModifier::control, CommandId::pageRight},
                {VirtualKey::left, KeyModifier::control, CommandId::pageLeft},
                {VirtualKey::pageUp, KeyModifier::none, CommandId::pageUp},
                {VirtualKey::pageDown, KeyModifier::none, CommandId::pageDown},
                {VirtualKey::up, KeyModifier::shift, CommandId::ignoredKey},
                {VirtualKey::down, KeyModifier::shift, CommandId::ignoredKey},
                {VirtualKey::right, KeyModifier::shift, CommandId::ignoredKey},
                {VirtualKey::left, KeyModifier::shift, CommandId::ignoredKey},
                {VirtualKey::pageUp, KeyModifier::shift, CommandId::ignoredKey},
                {VirtualKey::pageDown, KeyModifier::shift, CommandId::ignoredKey},
                {VirtualKey::pageUp, KeyModifier::control, CommandId::ignoredKey},
                {VirtualKey::pageDown, KeyModifier::control, CommandId::ignoredKey},
                {VirtualKey::pageUp, KeyModifier::alt, CommandId::ignoredKey},
                {VirtualKey::pageDown, KeyModifier::alt, CommandId::ignoredKey},
            }};
}
