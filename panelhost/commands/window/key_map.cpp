// The window's key table, and the lookups and help text read from it.
#include "panelhost/commands/window/key_map.h"

#include <algorithm>
#include <cstdio>

namespace window {
namespace {

using enum WindowAction;

// Each row holds up to two keys, the label printed for them, the action, the face control name
// (null for window actions) and the meaning for help. Row order is the order of the help text and
// also the search order of FindBinding, so if a key were listed twice the first row holding it
// wins. Keypad keys share rows with their main keys: SDLK_KP_4 clicks "4" just as SDLK_4 does.
constexpr KeyBinding kBindings[] = {
    {{SDLK_0, SDLK_KP_0}, "0", kControl, "0", "key 0"},
    {{SDLK_1, SDLK_KP_1}, "1", kControl, "1", "key 1"},
    {{SDLK_2, SDLK_KP_2}, "2", kControl, "2", "key 2 (N)"},
    {{SDLK_3, SDLK_KP_3}, "3", kControl, "3", "key 3"},
    {{SDLK_4, SDLK_KP_4}, "4", kControl, "4", "key 4 (W)"},
    {{SDLK_5, SDLK_KP_5}, "5", kControl, "5", "key 5"},
    {{SDLK_6, SDLK_KP_6}, "6", kControl, "6", "key 6 (E)"},
    {{SDLK_7, SDLK_KP_7}, "7", kControl, "7", "key 7"},
    {{SDLK_8, SDLK_KP_8}, "8", kControl, "8", "key 8 (S)"},
    {{SDLK_9, SDLK_KP_9}, "9", kControl, "9", "key 9"},
    {{SDLK_s, SDLK_UNKNOWN}, "s", kControl, "SET", "SET"},
    {{SDLK_RETURN, SDLK_KP_ENTER}, "Enter", kControl, "INSERT", "INSERT"},
    {{SDLK_BACKSPACE, SDLK_DELETE}, "Backspace, Del", kControl, "CLEAR", "CLEAR"},
    {{SDLK_h, SDLK_UNKNOWN}, "h", kControl, "HOLD", "HOLD"},
    {{SDLK_l, SDLK_UNKNOWN}, "l", kControl, "LAST_WPT", "LAST WPT"},
    {{SDLK_i, SDLK_KP_PLUS}, "i, keypad +", kControl, "WPT_INC", "WPT INC (repeats while held)"},
    {{SDLK_F5, SDLK_UNKNOWN}, "F5", kControl, "POS", "selector to POS"},
    {{SDLK_F6, SDLK_UNKNOWN}, "F6", kControl, "WPT", "selector to WPT"},
    {{SDLK_F7, SDLK_UNKNOWN}, "F7", kControl, "DIS_GS", "selector to DIS GS"},
    {{SDLK_F8, SDLK_UNKNOWN}, "F8", kControl, "HDG_TIME", "selector to HDG TIME"},
    {{SDLK_a, SDLK_UNKNOWN}, "a", kControl, "AUTO", "switch to AUTO"},
    {{SDLK_m, SDLK_UNKNOWN}, "m", kControl, "MAN", "switch to MAN"},
    {{SDLK_p, SDLK_UNKNOWN}, "p", kControl, "PLAN", "import PLAN.PLN (lower-left screw)"},
    {{SDLK_RIGHTBRACKET, SDLK_UNKNOWN}, "]", kFaster, nullptr,
     "faster: 1x 2x 4x 8x 16x 64x"},
    {{SDLK_LEFTBRACKET, SDLK_UNKNOWN}, "[", kSlower, nullptr, "time slower"},
    {{SDLK_SPACE, SDLK_UNKNOWN}, "Space", kPause, nullptr, "pause / go on"},
    {{SDLK_t, SDLK_UNKNOWN}, "t", kMapOrientation, nullptr, "map north up / track up"},
    {{SDLK_PAGEUP, SDLK_UNKNOWN}, "PgUp, wheel", kZoomIn, nullptr, "map zoom in"},
    {{SDLK_PAGEDOWN, SDLK_UNKNOWN}, "PgDn, wheel", kZoomOut, nullptr, "map zoom out"},
    {{SDLK_F1, SDLK_UNKNOWN}, "F1", kHelp, nullptr, "this key list on / off"},
    {{SDLK_F12, SDLK_UNKNOWN}, "F12", kScreenshot, nullptr,
     "save a new window-NNN.png in --dir"},
    {{SDLK_ESCAPE, SDLK_UNKNOWN}, "Escape", kQuit, nullptr, "quit (or the close button)"},
};

}  // namespace

// The span views the static table itself, so it stays valid for the whole run.
std::span<const KeyBinding> KeyBindings() { return kBindings; }

const KeyBinding* FindBinding(SDL_Keycode key) {
    // SDLK_UNKNOWN fills the second slot of single-key rows, so without this check an unknown key
    // would match the first such row, "s" (SET).
    if (key == SDLK_UNKNOWN) return nullptr;
    for (const KeyBinding& binding : kBindings) {
        // Both key slots of a row are searched; the first row that holds the key ends the scan.
        if (std::find(binding.keys.begin(), binding.keys.end(), key) != binding.keys.end()) {
            // The pointer is into the static table, so a caller may keep it.
            return &binding;
        }
    }
    // A key with no row, such as SDLK_x, gets no action.
    return nullptr;
}

std::string KeyMapText() {
    std::string text;
    for (const KeyBinding& binding : kBindings) {
        // snprintf cuts a line that would pass 119 characters instead of writing beyond the
        // buffer.
        char line[120];
        // "%-18s" pads each label to 18 columns after the two leading spaces, so every meaning
        // starts in the same column.
        std::snprintf(line, sizeof line, "  %-18s %s\n", binding.label, binding.meaning);
        text += line;
    }
    return text;
}

}  // namespace window
