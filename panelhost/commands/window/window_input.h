// What a person does at the window, turned into what the window does. The window's event loop
// writes each of SDL's events as an InputEvent, the one place SDL's event records are read;
// everything after that, the key table and which key holds a control down, is here, tested
// without a display.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/commands/window/key_map.h"

namespace window {

struct InputEvent {
    enum class Kind {
        kQuit,           // the close button
        kKeyDown,
        kKeyUp,
        kButtonDown,     // the left mouse button; others are not written
        kButtonUp,
        kPointer,        // the mouse moved
        kWheel,
        kDrop,           // a file dropped on the window
        kFocusLost,
        kResized,
        kShown,          // shown or exposed again
    };
    Kind kind;
    SDL_Keycode key = SDLK_UNKNOWN;   // kKeyDown, kKeyUp
    bool key_repeat = false;          // kKeyDown: the system's auto-repeat of a held key
    int x = 0;                        // kButtonDown, kPointer: window pixels;
    int y = 0;                        // kWheel: y is the steps, positive away from the user;
                                      // kResized: the new width and height
    std::string file = {};            // kDrop
};

struct InputAction {
    enum class Kind {
        kPress,        // the control named, by its key
        kClickAt,      // the face point under (x, y), by the mouse
        kRelease,      // what a key or the mouse button held is let go
        kPointer,      // the pointer at (x, y)
        kTime,         // the window action of a key: faster, slower, pause
        kView,         // the window action of a key: map, zoom, help, screenshot, quit
        kZoom,         // the map zoomed by `factor`
        kDropPlan,     // `file`
        kRelayout,     // to a window of (x, y)
        kShowWhole,    // the whole window to the display again
        kQuit,
    };
    Kind kind;
    WindowAction action = WindowAction::kControl;   // kTime, kView
    std::string_view control = {};                  // kPress: the face table's name
    int x = 0;
    int y = 0;
    double factor = 1;                              // kZoom
    std::string file = {};                          // kDropPlan
};

// Keeps which key pressed a control: that key's coming up lets the control go, as the mouse
// button's does; another key's does not.
class WindowInput {
public:
    std::vector<InputAction> Take(const InputEvent& event);

private:
    std::optional<SDL_Keycode> held_key_;
};

}  // namespace window
