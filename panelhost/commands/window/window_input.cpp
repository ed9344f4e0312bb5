// Events into actions: the key table read, the held key followed.
#include "panelhost/commands/window/window_input.h"

namespace window {
namespace {

using Action = InputAction::Kind;
using Event = InputEvent::Kind;

// The map's zoom a wheel step or a zoom key makes.
constexpr double kZoomInFactor = 1.25;
// The zoom-out factor 0.8 is the inverse of 1.25, so one step in and one step out return the map
// to the zoom it had.
constexpr double kZoomOutFactor = 0.8;

// Maps a key binding to its action: controls carry the face table's name, time keys their action,
// zoom keys a factor, quit its own kind.
InputAction KeyAction(const KeyBinding& binding) {
    switch (binding.action) {
        case WindowAction::kControl:
            return {Action::kPress, binding.action, binding.control};
        case WindowAction::kFaster:
        case WindowAction::kSlower:
        case WindowAction::kPause:
            return {Action::kTime, binding.action};
        case WindowAction::kZoomIn:
            return {.kind = Action::kZoom, .factor = kZoomInFactor};
        case WindowAction::kZoomOut:
            return {.kind = Action::kZoom, .factor = kZoomOutFactor};
        case WindowAction::kQuit:
            return {Action::kQuit};
        // These three break out of the switch and share the kView result below with any action
        // value not listed.
        case WindowAction::kMapOrientation:
        case WindowAction::kHelp:
        case WindowAction::kScreenshot:
            break;
    }
    return {Action::kView, binding.action};
}

}  // namespace

std::vector<InputAction> WindowInput::Take(const InputEvent& event) {
    switch (event.kind) {
        case Event::kQuit:
            return {{Action::kQuit}};
        case Event::kKeyDown: {
            // Auto-repeats of a held key find no binding, so a control is pressed once per
            // physical press.
            const KeyBinding* binding = event.key_repeat ? nullptr : FindBinding(event.key);
            if (binding == nullptr) return {};
            // Only a control key is remembered as held; a second control key replaces the first,
            // whose key-up is then ignored.
            if (binding->action == WindowAction::kControl) held_key_ = event.key;
            return {KeyAction(*binding)};
        }
        case Event::kKeyUp:
            // A key-up that is not the held key's gives nothing; with no key held the empty
            // optional never equals a key, so any key-up is ignored.
            if (held_key_ != event.key) return {};
            held_key_.reset();
            return {{Action::kRelease}};
        case Event::kButtonDown:
            return {{.kind = Action::kClickAt, .x = event.x, .y = event.y}};
        case Event::kButtonUp:
            // The mouse button's release always lets go, whatever key is held, and leaves the held
            // key as it is.
            return {{Action::kRelease}};
        case Event::kPointer:
            return {{.kind = Action::kPointer, .x = event.x, .y = event.y}};
        case Event::kWheel:
            // Only the wheel's direction counts: 3 steps away from the user zoom by 1.25 once, and
            // 0 steps give a factor of 1.
            return {{.kind = Action::kZoom,
                     .factor = event.y > 0   ? kZoomInFactor
                               : event.y < 0 ? kZoomOutFactor
                                             : 1.0}};
        case Event::kDrop:
            return {{.kind = Action::kDropPlan, .file = event.file}};
        case Event::kFocusLost:
            // A key-up that arrives while the window has no focus never reaches it, so losing
            // focus forgets the held key and lets any control go.
            held_key_.reset();
            return {{Action::kRelease}, {Action::kShowWhole}};
        case Event::kResized:
            return {{.kind = Action::kRelayout, .x = event.x, .y = event.y},
                    {Action::kShowWhole}};
        case Event::kShown:
            return {{Action::kShowWhole}};
    }
    // Reached only for a kind value outside the enumerators listed, which gives no action.
    return {};
}

}  // namespace window
