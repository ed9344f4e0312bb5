// fgfs's command line for a flight of the bridge.
#include "panelhost/flightgear/fgfs_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "panelhost/flightgear/endpoint.h"
#include "panelhost/flightgear/properties.h"

namespace flightgear {
namespace {

std::optional<double> Number(std::string_view text, double low, double high) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
        value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// A number as FlightGear's options read it: no exponent, no trailing zeros to speak of.
std::string Decimal(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// The name of FlightGear's window, placed beside the unit's.
constexpr const char* kWindowName = "flightgear";
// The most frames a second of a headless FlightGear: above the unit's 18 cycles a second.
constexpr int kHeadlessFrameHz = 30;

}  // namespace

std::optional<Wind> ParseWind(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<double> from = Number(text.substr(0, at), 0, 360);
    const std::optional<double> kt = Number(text.substr(at + 1), 0, 300);
    if (!from || !kt) return std::nullopt;
    return Wind{*from, *kt};
}

std::vector<std::string> FgfsArguments(const FgfsLaunch& launch) {
    const LaunchSettings& s = launch.settings;
    const Endpoint endpoint{"127.0.0.1", launch.port};
    const std::string hz = std::to_string(kChannelHz);
    std::vector<std::string> args{
        "--aircraft=" + s.aircraft,
        "--in-air",
        "--altitude=" + Decimal(s.altitude_ft),
        "--vc=" + Decimal(s.airspeed_kt),
        "--lat=" + Decimal(launch.start.lat_deg),
        "--lon=" + Decimal(launch.start.lon_deg),
        "--heading=" + Decimal(launch.start.heading_true_deg),
        "--disable-ai-traffic",
        "--prop:/sim/ai/enabled=false",
        "--disable-sound",
        "--disable-terrasync",
        "--disable-real-weather-fetch",
        "--disable-splash-screen",
        // Long flights at 8x: with FlightGear's default visibility, FlightGear stopped for good
        // 36 and 76 simulated minutes into the sample route, its log ending in the loading of
        // scenery tiles. With 5 km, fewer tiles load at once and it stops less often (a restart
        // takes over when it does).
        "--visibility=5000",
        "--props=socket,bi," + hz + "," + endpoint.host + "," + std::to_string(endpoint.port) +
            ",tcp",
        "--httpd=" + endpoint.host + ":" + std::to_string(endpoint.http_port()),
        "--generic=socket,out," + hz + "," + endpoint.host + "," +
            std::to_string(endpoint.stream_port()) + ",udp," + std::string(kProtocolName),
        "--data=" + launch.data_dir.string(),
    };
    if (!launch.aircraft_dir.empty()) args.push_back("--fg-aircraft=" + launch.aircraft_dir.string());
    // FlightGear's --wind holds aloft too in its own weather: 80 kt read back at 35,000 ft.
    if (s.wind) args.push_back("--wind=" + Decimal(s.wind->from_deg) + "@" + Decimal(s.wind->kt));
    if (s.headless) {
        // Nobody sees a headless FlightGear's picture, and drawing it is most of a frame's cost
        // under software OpenGL: on a two-core machine it drew 5 to 7 frames a second at 1x and
        // one at 8x, each frame then spanning 8 simulated seconds, and the 172 under its
        // autopilot fell out of the sky within two minutes in each of three flights. Drawing
        // nothing, it makes 100 to 120 frames a second at 1x and 4 to 9 at 8x.
        args.push_back("--geometry=320x240");
        for (const char* layer : {"terrain", "models", "aircraft", "clouds"}) {
            args.push_back(std::string("--prop:bool:/sim/rendering/draw-mask/") + layer + "=false");
        }
        // Unthrottled, a headless FlightGear at 1x spins through 100 frames a second and more:
        // 95 % of a core, measured over 20 s while it waited, taken from whatever runs beside
        // it. At 30 frames a second it took 20 %. At 16x its frames are fewer than that anyway.
        args.push_back("--prop:double:/sim/frame-rate-throttle-hz=" + std::to_string(kHeadlessFrameHz));
    } else {
        args.push_back("--geometry=" + std::to_string(s.window.width) + "x" +
                       std::to_string(s.window.height));
        // FlightGear's own clock would start at the machine's local time, often at night, when
        // a pilot sees only a dark panel.
        args.push_back("--timeofday=noon");
        if (s.window.x && s.window.y) {
            // A window of FlightGear's camera group is opened where it says; its one camera and
            // the menus are drawn in it.
            const std::string window = "/sim/rendering/camera-group/camera/window/";
            args.push_back("--prop:" + window + "name=" + kWindowName);
            args.push_back("--prop:int:" + window + "x=" + std::to_string(*s.window.x));
            args.push_back("--prop:int:" + window + "y=" + std::to_string(*s.window.y));
            args.push_back("--prop:int:" + window + "width=" + std::to_string(s.window.width));
            args.push_back("--prop:int:" + window + "height=" + std::to_string(s.window.height));
            args.push_back("--prop:bool:" + window + "decoration=true");
            args.push_back("--prop:/sim/rendering/camera-group/gui/window/name=" +
                           std::string(kWindowName));
        }
    }
    return args;
}

}  // namespace flightgear
