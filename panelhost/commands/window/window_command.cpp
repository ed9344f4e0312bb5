// `panelhost window`: the unit in a desktop window beside a moving map, flying a simulated
// aircraft in real time or faster, worked with the mouse and the keyboard.
#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/command_line.h"
#include "panelhost/commands/flight_options.h"
#include "panelhost/commands/report_error.h"
#include "panelhost/commands/window/face_painter.h"
#include "panelhost/commands/window/flightgear_binding.h"
#include "panelhost/commands/window/sdl_error.h"
#include "panelhost/commands/window/unit_session.h"
#include "panelhost/commands/window/window_app.h"
#include "panelhost/commands/window/window_layout.h"
#include "panelhost/commands/window/window_options.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/flight/aircraft.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/sound_choice.h"
#include "panelhost/modulehost/work_directory.h"

namespace fs = std::filesystem;

namespace window {
namespace {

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

// FlightGear's window and the unit's side by side on the display: FlightGear on the left, at
// least kFlightGearWidth wide, and the unit's window, at the largest scale that leaves it room
// (unless --scale says otherwise), on its right. Where the display is too narrow for both,
// FlightGear opens at its own size and the unit's window where it would without it.
constexpr int kFlightGearWidth = 800;

struct SideBySide {
    int scale = 1;
    flightgear::WindowPlace flightgear;
    std::optional<SDL_Point> unit;   // the unit's window's top left corner
};

SideBySide PlaceBesideFlightGear(std::optional<int> asked_scale) {
    SideBySide place;
    place.scale = ChooseScale(asked_scale);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return place;
    if (!asked_scale) {
        while (place.scale > 1 &&
               usable.w - OpeningSize(place.scale).width < kFlightGearWidth) {
            --place.scale;
        }
    }
    const PixelSize unit = OpeningSize(place.scale);
    const int room = usable.w - unit.width;
    if (room < kFlightGearWidth) return place;
    place.flightgear.width = std::min(room, 1280);
    place.flightgear.height = std::min(usable.h, place.flightgear.width * 3 / 4);
    place.flightgear.x = usable.x;
    place.flightgear.y = usable.y;
    place.unit = SDL_Point{usable.x + place.flightgear.width, usable.y};
    return place;
}

int Run(const WindowOptions& options) {
    commands::CheckWorkDirectoryOption(options.dir);
    const std::optional<plan::FlightPlan> flight_plan =
        options.plan.empty() ? std::nullopt
                             : std::optional<plan::FlightPlan>(plan::ReadFlightPlan(options.plan));
    const std::string plan_name =
        flight_plan ? flight_plan->path.filename().string() : std::string();
    const fs::path module = fs::absolute(options.module.value_or(DefaultModulePath()));
    // FlightGear's aircraft flies where it is; the simulated one starts on the plan, as does a
    // FlightGear started here, once the display says where its window goes.
    std::optional<flight::Aircraft> aircraft;
    std::optional<FlightGearBinding> flightgear;
    if (!options.flightgear) {
        aircraft = StartAircraft(options, flight_plan);
    } else if (!options.flightgear_start) {
        flightgear.emplace(*options.flightgear);
    }

    SdlVideo video;
    if (!video.ok()) {
        throw SdlError(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    int scale = 0;
    std::optional<SDL_Point> window_at;
    if (options.flightgear_start) {
        commands::FlightGearStart start = *options.flightgear_start;
        if (start.launch.headless) {
            scale = ChooseScale(options.scale);
        } else {
            const SideBySide place = PlaceBesideFlightGear(options.scale);
            scale = place.scale;
            start.launch.window = place.flightgear;
            window_at = place.unit;
        }
        const plan::PlanStart plan_start =
            plan::StartOf(flight_plan ? *flight_plan : plan::ReadFlightPlan(SamplePlanPath()),
                          start.start_before_nm);
        std::cout << "Starting FlightGear for the window\n" << std::flush;
        flightgear.emplace(start,
                           flightgear::StartPoint{plan_start.position.lat_deg,
                                                  plan_start.position.lon_deg,
                                                  plan_start.course_true_deg},
                           std::cout);
    } else {
        scale = ChooseScale(options.scale);
    }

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
        window_at ? window_at->x : SDL_WINDOWPOS_CENTERED,
        window_at ? window_at->y : SDL_WINDOWPOS_CENTERED, size.width, size.height,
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
