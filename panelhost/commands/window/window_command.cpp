// `panelhost window`: the unit in a desktop window beside a moving map, flying a simulated
// aircraft in real time or faster, worked with the mouse and the keyboard.
#include <SDL2/SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/unit_files.h"
#include "panelhost/commands/command_error.h"
#include "panelhost/commands/command_line.h"
#include "panelhost/commands/flight_options.h"
#include "panelhost/commands/report_error.h"
#include "panelhost/commands/window/face_painter.h"
#include "panelhost/commands/window/flightgear_binding.h"
#include "panelhost/commands/window/frame_tracker.h"
#include "panelhost/commands/window/key_map.h"
#include "panelhost/commands/window/picture_changes.h"
#include "panelhost/commands/window/picture_names.h"
#include "panelhost/commands/window/sdl_error.h"
#include "panelhost/commands/window/strip_message.h"
#include "panelhost/commands/window/unit_session.h"
#include "panelhost/commands/window/window_frame.h"
#include "panelhost/commands/window/window_layout.h"
#include "panelhost/commands/window/window_options.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/drawing/picture.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"
#include "panelhost/geo/geodesic.h"
#include "panelhost/map/map_fonts.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/sound_choice.h"
#include "panelhost/modulehost/work_directory.h"

namespace fs = std::filesystem;

namespace window {
namespace {

constexpr double kFramePeriod = 1.0 / 60;
constexpr double kIdleWait = 0.25;

// SDL's video, on a display. SDL falls back to its off-screen driver when it finds no display;
// that driver is taken only when SDL_VIDEODRIVER asks for it by name. Without a Wayland
// display, the Wayland driver is not tried (its library prints to stderr when it fails).
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        }
        // The window shows a picture drawn in memory. SDL would upload it through OpenGL, which
        // on a machine without a graphics driver (Mesa's software renderer) cost twice the CPU
        // of the window system's own shared-memory images (22% against 12% of a core at 1x on a
        // 1600x1000 screen, scripts/window-cpu.sh); an environment variable still overrides.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (!ok_) return;
        const std::string driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") &&
            (asked == nullptr || driver != asked)) {
            SDL_SetError("no display found (DISPLAY is not set)");
            ok_ = false;
        }
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
template <typename T>
using Owned = std::unique_ptr<T, WindowDeleter>;

double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The first frame, which loads the fonts, is kept apart from the steady ones.
struct FrameStats {
    long frames = 0;
    double first_s = 0;
    double total_s = 0;
    double max_s = 0;
    void Add(double seconds) {
        if (frames++ == 0) {
            first_s = seconds;
            return;
        }
        total_s += seconds;
        max_s = std::max(max_s, seconds);
    }
};

// The simulated aircraft at --at, or at the start of the plan flown (the sample plan without one).
flight::Aircraft StartAircraft(const WindowOptions& options,
                               const std::optional<plan::FlightPlan>& flown) {
    geo::GeoPoint start;
    double heading = 0;
    if (options.at) {
        start = *options.at;
    } else {
        const plan::PlanStart plan_start =
            plan::StartOf(flown ? *flown : plan::ReadFlightPlan(SamplePlanPath()));
        start = plan_start.position;
        heading = plan_start.course_true_deg;
    }
    return flight::Aircraft(options.aircraft, start, options.heading_deg.value_or(heading));
}

std::string WindowTitle(const std::string& plan_name) {
    return plan_name.empty() ? "QOR INS" : "QOR INS - " + plan_name;
}

// A control's name as the face writes it: WPT_INC is WPT INC.
std::string Spoken(std::string_view control) {
    std::string name(control);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

class WindowApp {
public:
    WindowApp(UnitSession& session, FacePainter& face, SDL_Window* window,
              const fs::path& work_dir, const FlightGearBinding* flightgear)
        : session_(session), face_(face), window_(window), work_dir_(work_dir),
          flightgear_(flightgear),
          hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
          arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        Relayout(width, height);
        Say("F1: keys");
    }

    void Say(std::string message) {
        said_.push_back(message);
        message_.Say(std::move(message), Seconds());
        pending_ = true;
    }

    // The plan the window flies, named in its title.
    void ShowPlanName(const std::string& name) {
        SDL_SetWindowTitle(window_, WindowTitle(name).c_str());
    }

    // Runs until Escape or the close button. A frame is drawn when something it shows changed,
    // at most every kFramePeriod; the cycles that come faster than that (above 2x) run in one
    // go before each frame rather than one by one as they fall due.
    void Run() {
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
                pending_ = true;
                next_cycles = start + kFramePeriod;
            }
            last = start;
            if (woke) {
                HandleEvent(event);
                while (SDL_PollEvent(&event) != 0) HandleEvent(event);
            }
            if (flightgear_ != nullptr && !flightgear_lost_) {
                if (std::optional<std::string> lost = flightgear_->lost()) {
                    Say("FlightGear: " + *lost);
                    flightgear_lost_ = true;
                }
            }
            if (start >= next_frame) {
                pending_ = false;
                if (DrawAndShow(start)) {
                    stats_.Add(Seconds() - start);
                    next_frame = start + kFramePeriod;
                }
            }
        }
    }

    const FrameStats& stats() const { return stats_; }
    // Every message the strip showed, in order.
    const std::vector<std::string>& said() const { return said_; }

private:
    // Until the next cycle is due, but not before the cycles' next turn; until the strip's
    // message changes, or a change already made can be drawn, but not before the next frame;
    // at most kIdleWait while paused.
    int WaitMilliseconds(double now, double next_frame, double next_cycles) const {
        double wait = session_.WallSecondsToNextCycle().value_or(kIdleWait);
        wait = std::max(wait, next_cycles - now);
        const double to_frame = std::max(0.0, next_frame - now);
        if (const std::optional<double> change = message_.SecondsToChange(now)) {
            wait = std::min(wait, std::max(*change, to_frame));
        }
        if (pending_) wait = std::min(wait, to_frame);
        return static_cast<int>(std::ceil(std::max(0.0, wait) * 1000));
    }

    // The layout, and the canvas drawn into, for a window of this size.
    void Relayout(int width, int height) {
        const WindowLayout layout = LayoutForWindow(width, height);
        if (canvas_ && layout.width == layout_.width && layout.height == layout_.height) return;
        if (canvas_ && layout.scale != layout_.scale && !map_settings_.zoomed_by_hand) {
            map_settings_.nm_per_pixel.reset();   // fitted again to the route at the new scale
        }
        layout_ = layout;
        canvas_view_.reset();
        canvas_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height));
        canvas_view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(canvas_.get()), layout.width, layout.height, 32,
            cairo_image_surface_get_stride(canvas_.get()), SDL_PIXELFORMAT_RGB888));
        if (canvas_view_ == nullptr) throw SdlError(std::string("SDL: ") + SDL_GetError());
        frames_.Forget();
        pending_ = true;
    }

    void HandleEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat == 0) KeyDown(event.key.keysym.sym);
                break;
            case SDL_KEYUP:
                if (held_key_ && *held_key_ == event.key.keysym.sym) {
                    session_.Release();
                    held_key_.reset();
                    pending_ = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (PixelPoint point; event.button.button == SDL_BUTTON_LEFT &&
                                      FacePoint(layout_, event.button.x, event.button.y, point)) {
                    if (session_.ClickAt(point) != nullptr) {
                        if (const std::optional<std::string_view> control = ControlAt(point)) {
                            Worked(*control);
                        }
                    }
                    pending_ = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    session_.Release();
                    pending_ = true;
                }
                break;
            case SDL_MOUSEMOTION:
                PointerAt(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                Zoom(event.wheel.y > 0 ? 1.25 : event.wheel.y < 0 ? 0.8 : 1.0);
                break;
            case SDL_DROPFILE:
                DropPlan(event.drop.file);
                SDL_free(event.drop.file);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    session_.Release();
                    held_key_.reset();
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Relayout(event.window.data1, event.window.data2);
                }
                // Shown, exposed or resized: the window's pixels go to the display again.
                show_whole_ = true;
                pending_ = true;
                break;
            default:
                break;
        }
    }

    void KeyDown(SDL_Keycode key) {
        const KeyBinding* binding = FindBinding(key);
        if (binding == nullptr) return;
        pending_ = true;
        switch (binding->action) {
            case WindowAction::kControl:
                // A key on a repeating area is held like the mouse button until it goes up, and
                // so is any key while paused, which shows pressed until then.
                if (const MouseArea* area = session_.ClickControl(binding->control);
                    area != nullptr) {
                    if (session_.paused() || (area->mouse_flags & MOUSE_REPEAT) != 0) {
                        held_key_ = key;
                    }
                    Worked(binding->control);
                }
                break;
            case WindowAction::kFaster:
                session_.Faster();
                break;
            case WindowAction::kSlower:
                session_.Slower();
                break;
            case WindowAction::kPause:
                session_.TogglePause();
                break;
            case WindowAction::kMapOrientation:
                map_settings_.track_up = !map_settings_.track_up;
                break;
            case WindowAction::kZoomIn:
                Zoom(1.25);
                break;
            case WindowAction::kZoomOut:
                Zoom(0.8);
                break;
            case WindowAction::kHelp:
                help_ = !help_;
                break;
            case WindowAction::kScreenshot:
                screenshot_ = true;
                break;
            case WindowAction::kQuit:
                running_ = false;
                break;
        }
    }

    // What the strip says after a click on a control, by mouse or key.
    void Worked(std::string_view control) {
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

    void PointerAt(int x, int y) {
        PixelPoint point;
        const bool live = FacePoint(layout_, x, y, point) && session_.host().AreaAt(point);
        if (live != hand_shown_) {
            SDL_SetCursor(live ? hand_.get() : arrow_.get());
            hand_shown_ = live;
        }
    }

    void Zoom(double factor) {
        if (map_settings_.nm_per_pixel) {
            map_settings_.nm_per_pixel = MapArea::Zoomed(*map_settings_.nm_per_pixel, factor);
            map_settings_.zoomed_by_hand = true;
        }
        pending_ = true;
    }

    void DropPlan(const char* file) {
        try {
            const plan::FlightPlan dropped = plan::ReadFlightPlan(file);
            session_.OpenPlan(dropped);
            Say(PlanImportedText(dropped));
            ShowPlanName(dropped.path.filename().string());
        } catch (const plan::PlanError& error) {
            Say(std::string("not imported: ") + error.what());
        }
    }

    // Draws the parts of the frame that changed and shows them; false when nothing changed.
    bool DrawAndShow(double now) {
        face_.ShowPressed(session_.shown_pressed());
        session_.host().Plot();
        if (face_.Finish()) ++face_serial_;
        const flight::AircraftState aircraft = session_.aircraft().State();
        FrameContent content{
            &face_.picture(),
            MapInputs{&session_.Waypoints(), session_.to_wpt(),
                      aircraft.position, aircraft.heading_true_deg, aircraft.track_true_deg,
                      &session_.track(), session_.hold_steer_point()},
            StatusLine(session_), message_.text(), message_.Opacity(now), help_};
        if (map_.Update(content.map, map_settings_, layout_.map, layout_.scale, now)) ++map_serial_;
        FrameShows shows{layout_.width, layout_.height, face_serial_, map_serial_, content.status,
                         content.message, content.message_opacity, help_};
        const FrameChanges changes = frames_.Changes(shows);
        if (!changes.any() && !show_whole_ && !screenshot_) return false;

        FrameParts parts;
        parts.whole = changes.whole;
        parts.map = changes.map;
        parts.strip = changes.strip;
        if (changes.face) parts.face = ChangedBoxes(face_shown_, face_.picture());
        if (changes.whole || changes.face) face_shown_ = face_.picture();
        std::vector<PixelBox> drawn =
            DrawFrameParts(canvas_.get(), layout_, content, fonts_, map_, parts);
        frames_.Drawn(shows);
        SDL_Surface* target = SDL_GetWindowSurface(window_);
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

    // Copies the boxes of the canvas to the window's surface and sends them to the display.
    bool Show(SDL_Surface* target, const std::vector<PixelBox>& boxes) {
        std::vector<SDL_Rect> rects;
        for (const PixelBox& box : boxes) {
            const SDL_Rect rect{box.x, box.y, box.width, box.height};
            SDL_Rect to = rect;   // SDL_BlitSurface writes the part it copied here
            if (SDL_BlitSurface(canvas_view_.get(), &rect, target, &to) != 0) return false;
            rects.push_back(rect);
        }
        if (rects.empty()) return true;
        return SDL_UpdateWindowSurfaceRects(window_, rects.data(),
                                            static_cast<int>(rects.size())) == 0;
    }

    // The pixels the window shows, as they went to the display, as a new numbered picture.
    fs::path SaveScreenshot(SDL_Surface* shown) {
        Owned<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ABGR8888, 0));
        if (!rgba) throw SdlError(std::string("SDL: ") + SDL_GetError());
        Picture picture(rgba->w, rgba->h);
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                picture.at(x, y) = Rgba{row[4 * x], row[4 * x + 1], row[4 * x + 2], 255};
            }
        }
        return SaveNewPicture(picture, work_dir_);
    }

    UnitSession& session_;
    FacePainter& face_;
    SDL_Window* window_;
    fs::path work_dir_;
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
    std::optional<SDL_Keycode> held_key_;
};

void PrintStats(const UnitSession& session, const WindowApp& app) {
    const FrameStats& frames = app.stats();
    std::cout << "cycles " << session.cycles() << "\nsimulated_s " << session.simulated_seconds()
              << "\nframes " << frames.frames << "\nfirst_frame_ms " << 1000 * frames.first_s
              << "\nframe_ms_mean "
              << (frames.frames > 1 ? 1000 * frames.total_s / (frames.frames - 1) : 0.0)
              << "\nframe_ms_max " << 1000 * frames.max_s << "\n";
    if (session.heading_bug()) std::cout << "heading_bug " << *session.heading_bug() << "\n";
    for (const ToChange& change : session.to_changes()) {
        std::cout << "to_wpt " << change.cycle << " " << change.to_wpt << "\n";
    }
    for (const std::string& message : app.said()) std::cout << "message " << message << "\n";
}

// The face's scale as the window opens: the one asked for, refused when the window would not
// fit the display's usable bounds; otherwise the largest that fits.
int ChooseScale(std::optional<int> asked) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked.value_or(1);
    const int largest = std::max(1, LargestScaleFitting(usable.w, usable.h));
    if (asked && *asked > largest) {
        const PixelSize size = OpeningSize(*asked);
        throw commands::CommandError(
            "--scale " + std::to_string(*asked) + ": a window of " + std::to_string(size.width) +
            "x" + std::to_string(size.height) + " does not fit the display's " +
            std::to_string(usable.w) + "x" + std::to_string(usable.h) +
            "; the largest scale that fits is " + std::to_string(largest));
    }
    return asked.value_or(largest);
}

int Run(const WindowOptions& options) {
    commands::CheckWorkDirectoryOption(options.dir);
    const std::optional<plan::FlightPlan> flight_plan =
        options.plan.empty() ? std::nullopt
                             : std::optional<plan::FlightPlan>(plan::ReadFlightPlan(options.plan));
    const std::string plan_name =
        flight_plan ? flight_plan->path.filename().string() : std::string();
    const fs::path module = fs::absolute(options.module.value_or(DefaultModulePath()));
    // FlightGear's aircraft flies where it is; the simulated one starts on the plan.
    std::optional<flight::Aircraft> aircraft;
    std::optional<FlightGearBinding> flightgear;
    if (options.flightgear) {
        flightgear.emplace(*options.flightgear);
    } else {
        aircraft = StartAircraft(options, flight_plan);
    }

    SdlVideo video;
    if (!video.ok()) {
        throw SdlError(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    const int scale = ChooseScale(options.scale);

    const std::optional<fs::path> record =
        options.record ? std::optional<fs::path>(fs::absolute(*options.record)) : std::nullopt;
    WorkDirectory work(options.dir);
    // The click is heard through the library that plays it (fssound/sdl), when it lies beside
    // the program; else it is counted by the stand-in, silently. Chosen before the recorder,
    // which asks whether the clicks are counted.
    ChooseSoundLibrary({PlayingSoundLibraryPath(), CountingSoundLibraryPath()});
    // Made before the module is loaded, so the recording starts from the unit's files as the
    // module will first find them.
    std::unique_ptr<SessionRecorder> recorder;
    if (record) {
        recorder = std::make_unique<SessionRecorder>(
            *record, RecordOptions{{"Recorded by panelhost window" +
                                    (plan_name.empty() ? std::string() : " on " + plan_name)}});
    }
    PanelPicture panel;
    FacePainter face(panel);
    PanelHost host(module, &face);
    std::optional<UnitSession> unit_session;
    if (flightgear) {
        unit_session.emplace(host, flightgear->aircraft(), flightgear->time(), work.path(),
                             recorder.get());
    } else {
        unit_session.emplace(host, *aircraft, work.path(), recorder.get());
    }
    UnitSession& session = *unit_session;
    if (options.rate) session.SetRate(*options.rate);

    const PixelSize size = OpeningSize(scale);
    Owned<SDL_Window> window(SDL_CreateWindow(
        WindowTitle(plan_name).c_str(),
        SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!window) throw SdlError(std::string("SDL: cannot open the window: ") + SDL_GetError());
    const PixelSize smallest = SmallestWindow();
    SDL_SetWindowMinimumSize(window.get(), smallest.width, smallest.height);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    WindowApp app(session, face, window.get(), work.path(),
                  flightgear ? &*flightgear : nullptr);
    if (flight_plan) {
        session.OpenPlan(*flight_plan);
        // The key hint gives way to the skipped lines, which the strip has room for alone.
        app.Say(PlanImportedText(*flight_plan) +
                (flight_plan->skipped_lines.empty() ? ". F1: keys" : ""));
    }
    app.Run();
    if (recorder) {
        recorder->Finish(host);
        std::cerr << "panelhost window: session recorded in " << recorder->path().string() << "\n";
    }
    host.Close();
    if (options.stats) PrintStats(session, app);
    return 0;
}

}  // namespace
}  // namespace window

int WindowCommandMain(const std::vector<std::string>& arguments) {
    try {
        const window::WindowOptions options = window::ParseWindowOptions(arguments);
        if (options.help) {
            std::cout << window::WindowUsage();
            return 0;
        }
        return window::Run(options);
    } catch (const std::exception& error) {
        // Bad options or plan, a module that cannot be loaded, no display, a window that cannot
        // be drawn, a FlightGear that cannot be flown.
        return commands::ReportError("window", error, std::cerr);
    }
}
