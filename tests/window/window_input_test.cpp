// The window's input layer without a display: each event as the actions it makes, and the key
// that pressed a control letting it go.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "panelhost/commands/window/window_input.h"

namespace window {
namespace {

using Action = InputAction::Kind;
using Event = InputEvent::Kind;

// An action as the test compares it: its kind and what goes with that kind.
std::string Text(const InputAction& action) {
    // Each kind is rendered with only the fields it uses, so two actions compare equal exactly
    // when their kind and those fields match. Time and view actions show their WindowAction as an
    // integer, which Number builds the same way. Zoom uses std::to_string, which gives six
    // decimals, so 1.25 becomes "1.250000"; the expected texts are built with the same call.
    switch (action.kind) {
        case Action::kPress:
            return "press " + std::string(action.control);
        case Action::kClickAt:
            return "click " + std::to_string(action.x) + "," + std::to_string(action.y);
        case Action::kRelease:
            return "release";
        case Action::kPointer:
            return "pointer " + std::to_string(action.x) + "," + std::to_string(action.y);
        case Action::kTime:
            return "time " + std::to_string(static_cast<int>(action.action));
        case Action::kView:
            return "view " + std::to_string(static_cast<int>(action.action));
        case Action::kZoom:
            return "zoom " + std::to_string(action.factor);
        case Action::kDropPlan:
            return "drop " + action.file;
        case Action::kRelayout:
            return "relayout " + std::to_string(action.x) + "x" + std::to_string(action.y);
        case Action::kShowWhole:
            return "show whole";
        case Action::kQuit:
            return "quit";
    }
    // Reached only for a kind outside the enumerators above; the "?" text then fails any
    // comparison instead of matching an expected action.
    return "?";
}

// Runs one event through the input and lists its actions as text, in the order Take returns them.
// The input keeps state between calls, such as which key holds a control, so the held-key test
// passes one input to every call.
std::vector<std::string> Taken(WindowInput& input, const InputEvent& event) {
    std::vector<std::string> texts;
    for (const InputAction& action : input.Take(event)) texts.push_back(Text(action));
    return texts;
}

// Casts the action to its integer so expected texts match what Text prints for time and view
// actions.
std::string Number(WindowAction action) { return std::to_string(static_cast<int>(action)); }

// An empty action list means the event must produce no action at all.
struct EventCase {
    const char* name;
    InputEvent event;
    std::vector<std::string> actions;
};

// gtest uses this overload to print a case by its name rather than its raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class OneEvent : public testing::TestWithParam<EventCase> {};

// Every case starts from a fresh input with no key down, so the key-up case sees a key that was
// never pressed.
TEST_P(OneEvent, MakesItsActions) {
    WindowInput input;
    EXPECT_EQ(Taken(input, GetParam().event), GetParam().actions);
}

// A wheel step of 2 still gives a single zoom by 1.25, so the wheel's size does not count. A
// resize carries the new size in x and y. Losing focus gives its release before its redraw of the
// whole window.
INSTANTIATE_TEST_SUITE_P(
    Events, OneEvent,
    testing::Values(
        EventCase{"close_button", {Event::kQuit}, {"quit"}},
        EventCase{"escape", {.kind = Event::kKeyDown, .key = SDLK_ESCAPE}, {"quit"}},
        EventCase{"key_of_a_control", {.kind = Event::kKeyDown, .key = SDLK_s}, {"press SET"}},
        EventCase{"keypad_key", {.kind = Event::kKeyDown, .key = SDLK_KP_PLUS},
                  {"press WPT_INC"}},
        EventCase{"auto_repeat_of_a_held_key",
                  {.kind = Event::kKeyDown, .key = SDLK_i, .key_repeat = true}, {}},
        EventCase{"key_of_nothing", {.kind = Event::kKeyDown, .key = SDLK_z}, {}},
        EventCase{"key_up_of_a_key_not_down", {.kind = Event::kKeyUp, .key = SDLK_s}, {}},
        EventCase{"faster", {.kind = Event::kKeyDown, .key = SDLK_RIGHTBRACKET},
                  {"time " + Number(WindowAction::kFaster)}},
        EventCase{"pause", {.kind = Event::kKeyDown, .key = SDLK_SPACE},
                  {"time " + Number(WindowAction::kPause)}},
        EventCase{"track_up", {.kind = Event::kKeyDown, .key = SDLK_t},
                  {"view " + Number(WindowAction::kMapOrientation)}},
        EventCase{"screenshot", {.kind = Event::kKeyDown, .key = SDLK_F12},
                  {"view " + Number(WindowAction::kScreenshot)}},
        EventCase{"page_up", {.kind = Event::kKeyDown, .key = SDLK_PAGEUP},
                  {"zoom " + std::to_string(1.25)}},
        EventCase{"wheel_away", {.kind = Event::kWheel, .y = 2}, {"zoom " + std::to_string(1.25)}},
        EventCase{"wheel_toward", {.kind = Event::kWheel, .y = -1},
                  {"zoom " + std::to_string(0.8)}},
        EventCase{"button_down", {.kind = Event::kButtonDown, .x = 120, .y = 45}, {"click 120,45"}},
        EventCase{"button_up", {Event::kButtonUp}, {"release"}},
        EventCase{"pointer", {.kind = Event::kPointer, .x = 3, .y = 4}, {"pointer 3,4"}},
        EventCase{"drop", {.kind = Event::kDrop, .file = "/tmp/a b.PLN"}, {"drop /tmp/a b.PLN"}},
        EventCase{"resized", {.kind = Event::kResized, .x = 800, .y = 500},
                  {"relayout 800x500", "show whole"}},
        EventCase{"exposed", {Event::kShown}, {"show whole"}},
        EventCase{"focus_lost", {Event::kFocusLost}, {"release", "show whole"}}));

TEST(HeldKey, OnlyTheKeyThatPressedAControlLetsItGo) {
    WindowInput input;
    EXPECT_EQ(Taken(input, {.kind = Event::kKeyDown, .key = SDLK_i}),
              std::vector<std::string>{"press WPT_INC"});
    EXPECT_TRUE(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_s}).empty());
    EXPECT_TRUE(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_SPACE}).empty());
    EXPECT_EQ(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_i}),
              std::vector<std::string>{"release"});
    // The control is let go only once; a second key-up of the same key finds nothing held.
    EXPECT_TRUE(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_i}).empty()) << "let go twice";

    // A time key pressed meanwhile holds nothing: the control's key still lets go.
    Taken(input, {.kind = Event::kKeyDown, .key = SDLK_i});
    // The time key's own action is not checked here; what matters is that it does not take over
    // the held control.
    Taken(input, {.kind = Event::kKeyDown, .key = SDLK_RIGHTBRACKET});
    EXPECT_TRUE(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_RIGHTBRACKET}).empty());
    EXPECT_EQ(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_i}),
              std::vector<std::string>{"release"});

    // The window losing the keyboard lets go; the key coming up later does nothing more.
    Taken(input, {.kind = Event::kKeyDown, .key = SDLK_i});
    Taken(input, {Event::kFocusLost});
    EXPECT_TRUE(Taken(input, {.kind = Event::kKeyUp, .key = SDLK_i}).empty());
}

}  // namespace
}  // namespace window
