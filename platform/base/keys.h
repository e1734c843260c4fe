#pragma once

/// The keys that have a name of their own. `enter` is on the numeric keypad, `newLine` is the main one.
enum class VirtualKey { none, tab, enter, newLine, f1, f3, up, down, left, right, pageUp, pageDown };

/// The one modifier key that is held.
enum class KeyModifier { none, shift, control, alt };
