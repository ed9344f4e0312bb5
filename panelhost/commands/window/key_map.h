// The window's keyboard: every control of the face and every window action, in one table that
// the event loop, `panelhost window --help` and the F1 overlay all read.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <array>
#include <span>
#include <string>

namespace window {

enum class WindowAction {
    kControl,          // a click on the named control of the face
    kFaster,
    kSlower,
    kPause,
    kMapOrientation,   // north up / track up
    kZoomIn,
    kZoomOut,
    kHelp,
    kScreenshot,
    kQuit,
};

struct KeyBinding {
    std::array<SDL_Keycode, 2> keys;   // SDLK_UNKNOWN where there is only one
    const char* label;                 // as the keys are printed for the user
    WindowAction action;
    const char* control;               // kControl: the face table's control name
    const char* meaning;
};

std::span<const KeyBinding> KeyBindings();
// The binding of a key, or null.
const KeyBinding* FindBinding(SDL_Keycode key);
// One line a binding: "  label  meaning".
std::string KeyMapText();

}  // namespace window
