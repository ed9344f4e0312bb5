// The window at work: its event loop, which turns SDL's events into the input layer's actions
// and runs the unit's cycles as they fall due, and its frames, drawn where they changed and
// shown.
#pragma once

#include <SDL2/SDL.h>
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/commands/window/face_painter.h"
#include "panelhost/commands/window/flightgear_binding.h"
#include "panelhost/commands/window/frame_tracker.h"
#include "panelhost/commands/window/key_map.h"
#include "panelhost/commands/window/map_area.h"
#include "panelhost/commands/window/strip_message.h"
#include "panelhost/commands/window/unit_session.h"
#include "panelhost/commands/window/window_input.h"
#include "panelhost/commands/window/window_layout.h"
#include "panelhost/drawing/picture.h"
#include "panelhost/map/map_fonts.h"

namespace window {

// SDL's and Cairo's objects, freed by their own calls.
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
template <typename T>
using Owned = std::unique_ptr<T, WindowDeleter>;

// The first frame, which loads the fonts, is kept apart from the steady ones.
struct FrameStats {
    long frames = 0;
    double first_s = 0;
    double total_s = 0;
    double max_s = 0;
    void Add(double seconds);
};

// The window's title for the plan it flies ("" for none).
std::string WindowTitle(const std::string& plan_name);

class WindowApp {
public:
    // `session`, `face`, `window` and `flightgear` (null: the simulated aircraft flies)
    // outlive the app.
    WindowApp(UnitSession& session, FacePainter& face, SDL_Window* window,
              const std::filesystem::path& work_dir, const FlightGearBinding* flightgear);

    // A message in the status strip, for a while.
    void Say(std::string message);

    // The plan the window flies, named in its title.
    void ShowPlanName(const std::string& name);

    // Runs until Escape or the close button. A frame is drawn when something it shows changed,
    // at most every kFramePeriod; the cycles that come faster than that (above 2x) run in one
    // go before each frame rather than one by one as they fall due.
    void Run();

    const FrameStats& stats() const { return stats_; }
    // Every message the strip showed, in order.
    const std::vector<std::string>& said() const { return said_; }

private:
    // Until the next cycle is due, but not before the cycles' next turn; until the strip's
    // message changes, or a change already made can be drawn, but not before the next frame;
    // at most kIdleWait while paused.
    int WaitMilliseconds(double now, double next_frame, double next_cycles) const;

    // The layout, and the canvas drawn into, for a window of this size.
    void Relayout(int width, int height);

    void HandleEvent(const SDL_Event& event);
    void Do(const InputAction& action);
    // A control of the face pressed by its key.
    void Press(std::string_view control);
    void ClickAt(int x, int y);
    void TimeKey(WindowAction action);
    void ViewKey(WindowAction action);

    // What the strip says after a click on a control, by mouse or key.
    void Worked(std::string_view control);

    void PointerAt(int x, int y);

    void Zoom(double factor);

    void DropPlan(const std::string& file);

    // Draws the parts of the frame that changed and shows them; false when nothing changed.
    bool DrawAndShow(double now);

    // Copies the boxes of the canvas to the window's surface and sends them to the display.
    bool Show(SDL_Surface* target, const std::vector<PixelBox>& boxes);

    // The pixels the window shows, as they went to the display, as a new numbered picture.
    std::filesystem::path SaveScreenshot(SDL_Surface* shown);

    UnitSession& session_;
    FacePainter& face_;
    SDL_Window* window_;
    std::filesystem::path work_dir_;
    const FlightGearBinding* flightgear_;   // null: the simulated aircraft flies
    bool flightgear_lost_ = false;
    WindowLayout layout_{};
    Owned<cairo_surface_t> canvas_;
    Owned<SDL_Surface> canvas_view_;
    Owned<SDL_Cursor> hand_;
    Owned<SDL_Cursor> arrow_;
    moving_map::MapFonts fonts_;
    MapArea map_;
    MapSettings map_settings_;
    StripMessage message_;
    FrameTracker frames_;
    std::uint64_t face_serial_ = 0;
    std::uint64_t map_serial_ = 0;
    Picture face_shown_;                    // the face as the canvas shows it
    SDL_Surface* shown_surface_ = nullptr;  // the window's surface the canvas was copied to
    std::vector<std::string> said_;
    FrameStats stats_;
    bool running_ = true;
    bool pending_ = true;      // something changed since the last look: look at the next frame
    bool show_whole_ = true;   // the whole canvas goes to the display with the next frame
    bool help_ = false;
    bool screenshot_ = false;
    bool hand_shown_ = false;
    WindowInput input_;
};

}  // namespace window
