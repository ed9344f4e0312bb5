// The window's event loop and frames.
#include "panelhost/commands/window/window_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "host/unit_files.h"
#include "panelhost/commands/window/picture_changes.h"
#include "panelhost/commands/window/picture_names.h"
#include "panelhost/commands/window/sdl_error.h"
#include "panelhost/commands/window/window_frame.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"

namespace fs = std::filesystem;

namespace window {
namespace {

// At most 60 frames a second; Run also waits at least this long after a batch of cycles before the
// next batch, which is how fast rates run their cycles in one go per frame.
constexpr double kFramePeriod = 1.0 / 60;
// The longest wait while paused, when the session has no cycle due to wake for.
constexpr double kIdleWait = 0.25;

// Seconds on the steady clock, which never goes back; only differences and comparisons between
// these values are used, so its epoch does not matter.
double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// A control's name as the face writes it: WPT_INC is WPT INC.
std::string Spoken(std::string_view control) {
    std::string name(control);
    // Every underscore becomes a space, so "WPT_INC" is said as "WPT INC".
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}  // namespace

// The first call only records first_s; later ones add to total_s and max_s, so the steady mean is
// total_s / (frames - 1). After Add(0.2), Add(0.01) and Add(0.03): frames 3, first_s 0.2, total_s
// 0.04, max_s 0.03.
void FrameStats::Add(double seconds) {
    if (frames++ == 0) {
        first_s = seconds;
        return;
    }
    total_s += seconds;
    max_s = std::max(max_s, seconds);
}

std::string WindowTitle(const std::string& plan_name) {
    // An empty name gives the bare title; "PLAN.PLN" gives "QOR INS - PLAN.PLN".
    return plan_name.empty() ? "QOR INS" : "QOR INS - " + plan_name;
}


WindowApp::WindowApp(UnitSession& session, FacePainter& face, SDL_Window* window,
                     const fs::path& work_dir, const FlightGearBinding* flightgear)
    : session_(session), face_(face), window_(window), work_dir_(work_dir),
      flightgear_(flightgear), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // Builds the canvas and layout for the window's actual size, so the first frame has something
    // to draw into.
    Relayout(width, height);
    Say("F1: keys");
}

void WindowApp::Say(std::string message) {
    // Kept in said_ as well as shown, so PrintStats can list every message; pending_ makes the
    // next frame look at the strip.
    said_.push_back(message);
    message_.Say(std::move(message), Seconds());
    pending_ = true;
}

void WindowApp::ShowPlanName(const std::string& name) {
    SDL_SetWindowTitle(window_, WindowTitle(name).c_str());
}

void WindowApp::Run() {
    // `last` is the time already handed to Advance; the frame and cycle deadlines start now, so
    // the first pass draws at once.
    double last = Seconds();
    double next_frame = last;
    double next_cycles = last;
    while (running_) {
        SDL_Event event;
        const int wait_ms = WaitMilliseconds(Seconds(), next_frame, next_cycles);
        const bool woke = SDL_WaitEventTimeout(&event, wait_ms) != 0;
        const double start = Seconds();
        // The cycles owed until now run before the input that woke the window is taken, so
        // that a click lands on the cycle of its time.
        if (session_.Advance(start - last) > 0) {
            // Cycles ran, so the picture changed. The next batch may not come before one frame
            // period from now, even when the session says a cycle is due sooner.
            pending_ = true;
            next_cycles = start + kFramePeriod;
        }
        // Each slice of real time is given to Advance exactly once, whether or not any cycle ran.
        last = start;
        if (woke) {
            HandleEvent(event);
            while (SDL_PollEvent(&event) != 0) HandleEvent(event);
        }
        // The lost connection is said once; flightgear_lost_ keeps later passes from saying it
        // again.
        if (flightgear_ != nullptr && !flightgear_lost_) {
            if (std::optional<std::string> lost = flightgear_->lost()) {
                Say("FlightGear: " + *lost);
                flightgear_lost_ = true;
            }
        }
        if (start >= next_frame) {
            // Cleared before drawing, so changes made while drawing, such as a screenshot message,
            // set it again for the next frame.
            pending_ = false;
            if (DrawAndShow(start)) {
                // The time measured starts before Advance and the events, so it includes the
                // cycles and input handled in this pass, not only drawing.
                stats_.Add(Seconds() - start);
                // When nothing changed, next_frame stays in the past, so the next change can be
                // drawn without waiting a frame period.
                next_frame = start + kFramePeriod;
            }
        }
    }
    // SDL ends its wait for events with a message it sends this window over a second connection
    // to the X server. One sent in the last wait that the server takes only after the window is
    // gone is an X error at SDL_Quit, which ends the program with status 1. A corner of the
    // window shown again waits for the server's answer on the window's own connection, and the
    // server answers only once it has taken what the other connection sent before.
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_UpdateWindowSurfaceRects(window_, &corner, 1);
}

int WindowApp::WaitMilliseconds(double now, double next_frame, double next_cycles) const {
    // Example: a cycle due in 0.02 s with next_cycles 0.01 s away gives 0.02. A message change in
    // 0.001 s with the frame 0.005 s away cuts this to 0.005, and so does a pending change. The
    // result is 5 ms.
    double wait = session_.WallSecondsToNextCycle().value_or(kIdleWait);
    wait = std::max(wait, next_cycles - now);
    const double to_frame = std::max(0.0, next_frame - now);
    if (const std::optional<double> change = message_.SecondsToChange(now)) {
        // A message fade is never drawn before the next frame is due, even when it changes sooner.
        wait = std::min(wait, std::max(*change, to_frame));
    }
    if (pending_) wait = std::min(wait, to_frame);
    // Rounded up, so the window never wakes before what it waits for; for example, 0.0041 s is 5
    // ms. A deadline already past gives 0.
    return static_cast<int>(std::ceil(std::max(0.0, wait) * 1000));
}

void WindowApp::Relayout(int width, int height) {
    const WindowLayout layout = LayoutForWindow(width, height);
    // The first call always builds, since canvas_ is still empty; later calls rebuild only when
    // the window size changes.
    if (canvas_ && layout.width == layout_.width && layout.height == layout_.height) return;
    // A change of scale refits the map to the route, unless the user zoomed by hand.
    if (canvas_ && layout.scale != layout_.scale && !map_settings_.zoomed_by_hand) {
        map_settings_.nm_per_pixel.reset();   // fitted again to the route at the new scale
    }
    layout_ = layout;
    // The SDL surface borrows the Cairo surface's pixel memory, so it is dropped before that
    // memory is freed by the reset below.
    canvas_view_.reset();
    // Cairo's RGB24 keeps 32 bits per pixel with the top byte unused, which matches SDL's 32-bit
    // RGB888 view built from the same data and stride.
    canvas_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height));
    canvas_view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(canvas_.get()), layout.width, layout.height, 32,
        cairo_image_surface_get_stride(canvas_.get()), SDL_PIXELFORMAT_RGB888));
    if (canvas_view_ == nullptr) throw SdlError(std::string("SDL: ") + SDL_GetError());
    // Everything the tracker knew belongs to the old canvas; pending_ makes the next frame draw
    // the new one.
    frames_.Forget();
    pending_ = true;
}

namespace {

// SDL's event as the input layer takes it; nothing for the events the window does not use.
std::optional<InputEvent> ReadEvent(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            return InputEvent{Kind::kQuit};
        case SDL_KEYDOWN:
            return InputEvent{.kind = Kind::kKeyDown,
                              .key = event.key.keysym.sym,
                              .key_repeat = event.key.repeat != 0};
        case SDL_KEYUP:
            return InputEvent{.kind = Kind::kKeyUp, .key = event.key.keysym.sym};
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button clicks; other buttons are ignored.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{.kind = Kind::kButtonDown, .x = event.button.x, .y = event.button.y};
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{Kind::kButtonUp};
        case SDL_MOUSEMOTION:
            return InputEvent{.kind = Kind::kPointer, .x = event.motion.x, .y = event.motion.y};
        case SDL_MOUSEWHEEL:
            return InputEvent{.kind = Kind::kWheel, .y = event.wheel.y};
        case SDL_DROPFILE: {
            InputEvent drop{.kind = Kind::kDrop, .file = event.drop.file};
            // SDL leaves the dropped file's name for the receiver to free; it is freed here once
            // the event is built.
            SDL_free(event.drop.file);
            return drop;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                return InputEvent{Kind::kFocusLost};
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                return InputEvent{.kind = Kind::kResized,
                                  .x = event.window.data1,
                                  .y = event.window.data2};
            }
            // Shown, exposed, moved: the window's pixels go to the display again.
            return InputEvent{Kind::kShown};
        default:
            return std::nullopt;
    }
}

}  // namespace

void WindowApp::HandleEvent(const SDL_Event& event) {
    if (const std::optional<InputEvent> input = ReadEvent(event)) {
        // One SDL event may give no action or several, each carried out in order.
        for (const InputAction& action : input_.Take(*input)) Do(action);
    }
}

void WindowApp::Do(const InputAction& action) {
    using Kind = InputAction::Kind;
    switch (action.kind) {
        case Kind::kPress:
            Press(action.control);
            break;
        case Kind::kClickAt:
            ClickAt(action.x, action.y);
            break;
        case Kind::kRelease:
            session_.Release();
            pending_ = true;
            break;
        case Kind::kPointer:
            PointerAt(action.x, action.y);
            break;
        case Kind::kTime:
            TimeKey(action.action);
            break;
        case Kind::kView:
            ViewKey(action.action);
            break;
        case Kind::kZoom:
            Zoom(action.factor);
            break;
        case Kind::kDropPlan:
            DropPlan(action.file);
            break;
        case Kind::kRelayout:
            Relayout(action.x, action.y);
            break;
        case Kind::kShowWhole:
            show_whole_ = true;
            pending_ = true;
            break;
        case Kind::kQuit:
            // The loop ends after the current pass; the events still queued in it are handled
            // first.
            running_ = false;
            break;
    }
}

void WindowApp::Press(std::string_view control) {
    // Set even when the key's control hits no area, so the key's press is still looked at in the
    // next frame.
    pending_ = true;
    if (session_.ClickControl(control) != nullptr) Worked(control);
}

void WindowApp::ClickAt(int x, int y) {
    PixelPoint point;
    // A point outside the face does nothing, not even a redraw.
    if (!FacePoint(layout_, x, y, point)) return;
    if (session_.ClickAt(point) != nullptr) {
        // The strip speaks only when an area took the click and the point names a control.
        if (const std::optional<std::string_view> control = ControlAt(point)) Worked(*control);
    }
    pending_ = true;
}

void WindowApp::TimeKey(WindowAction action) {
    pending_ = true;
    if (action == WindowAction::kFaster) session_.Faster();
    if (action == WindowAction::kSlower) session_.Slower();
    if (action == WindowAction::kPause) session_.TogglePause();
}

void WindowApp::ViewKey(WindowAction action) {
    pending_ = true;
    if (action == WindowAction::kMapOrientation) map_settings_.track_up = !map_settings_.track_up;
    if (action == WindowAction::kHelp) help_ = !help_;
    // Taken at the next frame that is drawn, which saves what that frame shows.
    if (action == WindowAction::kScreenshot) screenshot_ = true;
}

void WindowApp::Worked(std::string_view control) {
    // A paused session checks this first, so while paused PLAN says nothing about the plan file.
    if (session_.paused()) {
        Say("paused: " + Spoken(control) + " not pressed; Space goes on");
    } else if (control == "PLAN") {
        if (session_.HasPlanFile()) {
            Say(std::string("importing ") + PLAN_FILE_NAME);
            ShowPlanName(PLAN_FILE_NAME);
        } else {
            Say(std::string("no ") + PLAN_FILE_NAME + " in " + work_dir_.string() +
                ": drop a .PLN file on the window");
        }
    }
}

void WindowApp::PointerAt(int x, int y) {
    PixelPoint point;
    const bool live = FacePoint(layout_, x, y, point) && session_.host().AreaAt(point);
    // The cursor is set only when the point crosses between live and dead areas, not on every
    // motion.
    if (live != hand_shown_) {
        SDL_SetCursor(live ? hand_.get() : arrow_.get());
        hand_shown_ = live;
    }
}

void WindowApp::Zoom(double factor) {
    // Before the map has fitted its scale there is nothing to zoom; zoomed_by_hand then stops
    // Relayout from refitting it.
    if (map_settings_.nm_per_pixel) {
        map_settings_.nm_per_pixel = MapArea::Zoomed(*map_settings_.nm_per_pixel, factor);
        map_settings_.zoomed_by_hand = true;
    }
    pending_ = true;
}

void WindowApp::DropPlan(const std::string& file) {
    try {
        const plan::FlightPlan dropped = plan::ReadFlightPlan(file);
        session_.OpenPlan(dropped);
        Say(PlanImportedText(dropped));
        ShowPlanName(dropped.path.filename().string());
    } catch (const plan::PlanError& error) {
        Say(std::string("not imported: ") + error.what());
    }
}

bool WindowApp::DrawAndShow(double now) {
    // The pressed image is set before Plot so the face is painted with it; a face that Finish
    // reports as changed bumps face_serial_, which is how the tracker sees the change.
    face_.ShowPressed(session_.shown_pressed());
    session_.host().Plot();
    if (face_.Finish()) ++face_serial_;
    // The aircraft's state is read once, so the map and the status line show the same moment.
    const flight::AircraftState aircraft = session_.aircraft().State();
    FrameContent content{
        &face_.picture(),
        MapInputs{&session_.Waypoints(), session_.to_wpt(),
                  aircraft.position, aircraft.heading_true_deg, aircraft.track_true_deg,
                  &session_.track(), session_.hold_steer_point()},
        StatusLine(session_, aircraft), message_.text(), message_.Opacity(now), help_};
    if (map_.Update(content.map, map_settings_, layout_.map, layout_.scale, now)) ++map_serial_;
    FrameShows shows{layout_.width, layout_.height, face_serial_, map_serial_, content.status,
                     content.message, content.message_opacity, help_};
    const FrameChanges changes = frames_.Changes(shows);
    // With nothing changed and neither a whole show nor a screenshot asked for, nothing is drawn
    // and Run does not count a frame.
    if (!changes.any() && !show_whole_ && !screenshot_) return false;

    FrameParts parts;
    parts.whole = changes.whole;
    parts.map = changes.map;
    parts.strip = changes.strip;
    // Only the boxes where the face differs from the copy last drawn are redrawn.
    if (changes.face) parts.face = ChangedBoxes(face_shown_, face_.picture());
    if (changes.whole || changes.face) face_shown_ = face_.picture();
    std::vector<PixelBox> drawn =
        DrawFrameParts(canvas_.get(), layout_, content, fonts_, map_, parts);
    frames_.Drawn(shows);
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    // A new window surface has none of the canvas yet, so the whole canvas is shown on it.
    if (target != shown_surface_) show_whole_ = true;
    if (show_whole_) drawn.assign(1, PixelBox{0, 0, layout_.width, layout_.height});
    if (target == nullptr || !Show(target, drawn)) {
        throw SdlError(std::string("SDL: ") + SDL_GetError());
    }
    shown_surface_ = target;
    show_whole_ = false;
    if (screenshot_) {
        screenshot_ = false;
        // A picture that cannot be saved is said in the strip; the session flies on.
        try {
            Say("saved " + SaveScreenshot(target).string());
        } catch (const std::runtime_error& error) {
            Say(std::string("picture not saved: ") + error.what());
        }
    }
    return true;
}

bool WindowApp::Show(SDL_Surface* target, const std::vector<PixelBox>& boxes) {
    std::vector<SDL_Rect> rects;
    for (const PixelBox& box : boxes) {
        const SDL_Rect rect{box.x, box.y, box.width, box.height};
        // The blit may clip `to`; the display is updated with the unclipped box.
        SDL_Rect to = rect;   // SDL_BlitSurface writes the part it copied here
        if (SDL_BlitSurface(canvas_view_.get(), &rect, target, &to) != 0) return false;
        rects.push_back(rect);
    }
    // With nothing blitted there is nothing to send to the display.
    if (rects.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(),
                                        static_cast<int>(rects.size())) == 0;
}

fs::path WindowApp::SaveScreenshot(SDL_Surface* shown) {
    // Converted to a 32-bit format so each pixel's first three bytes can be read as red, green and
    // blue; alpha is set to opaque.
    Owned<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) throw SdlError(std::string("SDL: ") + SDL_GetError());
    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows step by pitch, which may be more than four bytes times the width.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            picture.at(x, y) = Rgba{row[4 * x], row[4 * x + 1], row[4 * x + 2], 255};
        }
    }
    return SaveNewPicture(picture, work_dir_);
}

}  // namespace window
