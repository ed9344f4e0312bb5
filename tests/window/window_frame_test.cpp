// The window's frame drawn without a window: the key list (F1) covers the face and the map
// on an opaque ground, and each of its columns starts its keys' meanings at one x; a frame
// drawn in parts over the frame before is the frame drawn whole.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "panelhost/commands/window/frame_tracker.h"
#include "panelhost/commands/window/picture_changes.h"
#include "panelhost/commands/window/window_frame.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/map/map_fonts.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

struct Rgb {
    int r, g, b;
};

// The frame with the key list shown, over a face of a strong colour and the sample route.
std::vector<Rgb> DrawnWithHelp(const WindowLayout& layout) {
    Picture face(350, 320);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) face.at(x, y) = Rgba{200, 40, 160, 255};
    }
    const std::vector<plan::Waypoint> route =
        plan::ReadFlightPlan(INS_SOURCE_DIR "/examples/sample-route.PLN").waypoints;
    const std::vector<flight::TrackSample> track;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
    const moving_map::MapFonts fonts;
    MapArea map;
    MapSettings settings;
    DrawFrame(surface, layout,
              FrameContent{&face, MapInputs{&route, 2, route[0], 120, 120, &track, {}}, "status",
                           "message", 1, true},
              fonts, map, settings, 0);
    std::vector<Rgb> pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < layout.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            data + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < layout.width; ++x) {
            pixels.push_back({static_cast<int>(row[x] >> 16 & 0xFF),
                              static_cast<int>(row[x] >> 8 & 0xFF),
                              static_cast<int>(row[x] & 0xFF)});
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

struct ScaleCase {
    const char* name;
    int width;
    int height;
};

class KeyList : public testing::TestWithParam<ScaleCase> {
protected:
    void SetUp() override {
        layout_ = LayoutForWindow(GetParam().width, GetParam().height);
        pixels_ = DrawnWithHelp(layout_);
    }
    const Rgb& at(int x, int y) const { return pixels_[y * layout_.width + x]; }
    bool Lit(int x, int y) const { return at(x, y).r + at(x, y).g + at(x, y).b > 3 * 50; }

    WindowLayout layout_{};
    std::vector<Rgb> pixels_;
};

// Grey text on black: no pixel above the strip keeps a colour of the face or the map.
TEST_P(KeyList, HidesTheFaceAndTheMapWhole) {
    int coloured = 0;
    for (int y = 0; y < layout_.strip.y; ++y) {
        for (int x = 0; x < layout_.width; ++x) {
            const Rgb& p = at(x, y);
            coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 4;
        }
    }
    EXPECT_EQ(coloured, 0);
}

// The lines of text, each as the runs of x that hold ink, runs closer than `join` pixels
// counting as one (the blanks between words).
std::vector<std::vector<std::pair<int, int>>> TextLines(int width, int bottom, int join,
                                                         const auto& lit) {
    std::vector<std::vector<std::pair<int, int>>> lines;
    int y = 0;
    while (y < bottom) {
        const auto row_lit = [&](int row) {
            for (int x = 0; x < width; ++x) {
                if (lit(x, row)) return true;
            }
            return false;
        };
        if (!row_lit(y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < bottom && row_lit(y)) ++y;
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < width; ++x) {
            bool ink = false;
            for (int row = top; row < y && !ink; ++row) ink = lit(x, row);
            if (!ink) continue;
            if (!runs.empty() && x - runs.back().second <= join) {
                runs.back().second = x;
            } else {
                runs.push_back({x, x});
            }
        }
        lines.push_back(runs);
    }
    return lines;
}

// Every line of the first column has its key and its meaning; the meanings start together, and
// so do those of the second column on the lines that have one.
TEST_P(KeyList, StartsEachColumnsMeaningsAtOneX) {
    const int s = layout_.scale;
    // The blanks between words are narrower than the text's size, 9 pixels a scale; the
    // gap before a meaning is wider.
    const auto lines = TextLines(layout_.width, layout_.strip.y, 9 * s,
                                 [&](int x, int y) { return Lit(x, y); });
    // The 23 keys of the face's controls; the window's 9 keys and the mouse's line beside them.
    ASSERT_EQ(lines.size(), 23u);
    std::vector<int> starts[3];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& runs = lines[i];
        ASSERT_GE(runs.size(), 2u) << "line " << i << " has no meaning apart from its key";

        for (std::size_t k = 1; k < std::min<std::size_t>(runs.size(), 4); ++k) {
            starts[k - 1].push_back(runs[k].first);
        }
    }
    ASSERT_EQ(starts[2].size(), 9u) << "the window's own keys";
    for (int k : {0, 1, 2}) {
        const auto [low, high] = std::minmax_element(starts[k].begin(), starts[k].end());
        // A letter's own left margin differs by a pixel or so at these sizes.
        EXPECT_LE(*high - *low, 1 + s) << (k == 1 ? "keys" : "meanings") << " of column "
                                       << (k == 0 ? 1 : 2) << " start between x " << *low
                                       << " and " << *high;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, KeyList,
                         testing::Values(ScaleCase{"opening_at_1x", 670, 356},
                                         ScaleCase{"opening_at_2x", 1340, 712},
                                         ScaleCase{"maximised_at_3x", 1600, 1200}),
                         CaseName());

// What a frame shows, to change part by part.
struct Shown {
    Picture face{350, 320};
    std::vector<plan::Waypoint> route =
        plan::ReadFlightPlan(INS_SOURCE_DIR "/examples/sample-route.PLN").waypoints;
    int to_wpt = 2;
    geo::GeoPoint aircraft = route[0];
    std::vector<flight::TrackSample> track = {{0, route[0], 120, 450, 2}};
    std::string status = "00:01:00   1x   TAS 450   GS 450";
    std::string message = "sample-route.PLN: 13 waypoints";
    double opacity = 1;
    bool help = false;

    Shown() {
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                face.at(x, y) = Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                     static_cast<std::uint8_t>(x ^ y), 255};
            }
        }
    }
    FrameContent Content() const {
        return FrameContent{&face, MapInputs{&route, to_wpt, aircraft, 120, 120, &track, {}},
                            status, message, opacity, help};
    }
    void Paint(int x, int y, int width, int height) {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                face.at(column, row) = Rgba{250, 120, 0, 255};
            }
        }
    }
};

// The surface's pixels, 0x00RRGGBB.
std::vector<std::uint32_t> Pixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            data + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    return pixels;
}

struct PartsCase {
    const char* name;
    std::function<void(Shown&)> before;   // what the frame before showed
    std::function<void(Shown&)> change;   // then the next one
};

const std::vector<PartsCase> kPartsCases = {
    {"nothing", {}, {}},
    {"a_display", {}, [](Shown& s) { s.Paint(40, 20, 100, 30); }},
    {"a_display_and_a_lamp", {}, [](Shown& s) {
         s.Paint(40, 20, 100, 30);
         s.Paint(300, 250, 8, 8);
     }},
    {"the_status_line", {}, [](Shown& s) { s.status = "00:01:01   1x   TAS 450   GS 451"; }},
    {"the_message_fading", {}, [](Shown& s) { s.opacity = 0.4; }},
    {"the_message_gone", {}, [](Shown& s) { s.opacity = 0; }},
    {"a_new_message", {}, [](Shown& s) { s.message = "saved window-001.png"; }},
    {"the_to_waypoint", {}, [](Shown& s) { s.to_wpt = 3; }},
    {"the_aircraft_moved", {}, [](Shown& s) {
         s.aircraft = geo::GeoPoint{s.aircraft.lat_deg - 0.2, s.aircraft.lon_deg + 0.2};
         s.track.push_back({60, s.aircraft, 120, 450, 2});
     }},
    {"every_part", {}, [](Shown& s) {
         s.Paint(0, 0, 350, 2);
         s.to_wpt = 4;
         s.status = "paused";
         s.message = "paused: 5 not pressed; Space goes on";
     }},
    {"the_key_list_shown", {}, [](Shown& s) { s.help = true; }},
    {"the_key_list_gone", [](Shown& s) { s.help = true; }, [](Shown& s) { s.help = false; }},
    {"under_the_key_list", [](Shown& s) { s.help = true; }, [](Shown& s) {
         s.Paint(40, 20, 100, 30);
         s.to_wpt = 5;
         s.status = "00:01:01";
     }},
};

class FrameInParts
    : public testing::TestWithParam<std::tuple<PartsCase, ScaleCase>> {};

// The parts are chosen as the window chooses them: by the frame tracker, the face's changed
// boxes and the map's own redraw rule, one second after the frame before.
TEST_P(FrameInParts, IsTheFrameDrawnWhole) {
    const auto& [c, size] = GetParam();
    const WindowLayout layout = LayoutForWindow(size.width, size.height);
    const moving_map::MapFonts fonts;
    Shown before;
    if (c.before) c.before(before);
    Shown now = before;
    if (c.change) c.change(now);

    cairo_surface_t* parts =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
    MapArea map;
    MapSettings settings;
    DrawFrame(parts, layout, before.Content(), fonts, map, settings, 0);
    FrameTracker tracker;
    tracker.Drawn({layout.width, layout.height, 0, 0, before.status, before.message,
                   before.opacity, before.help});
    const FrameContent content = now.Content();
    FrameParts drawn;
    const std::uint64_t face_serial = ChangedBoxes(before.face, now.face).empty() ? 0 : 1;
    const std::uint64_t map_serial =
        map.Update(content.map, settings, layout.map, layout.scale, 1) ? 1 : 0;
    const FrameChanges changes = tracker.Changes({layout.width, layout.height, face_serial,
                                                  map_serial, now.status, now.message,
                                                  now.opacity, now.help});
    drawn.whole = changes.whole;
    drawn.map = changes.map;
    drawn.strip = changes.strip;
    if (changes.face) drawn.face = ChangedBoxes(before.face, now.face);
    DrawFrameParts(parts, layout, content, fonts, map, drawn);

    cairo_surface_t* whole =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
    MapArea fresh_map;
    MapSettings fresh_settings;
    DrawFrame(whole, layout, content, fonts, fresh_map, fresh_settings, 0);

    const std::vector<std::uint32_t> in_parts = Pixels(parts);
    const std::vector<std::uint32_t> in_whole = Pixels(whole);
    cairo_surface_destroy(parts);
    cairo_surface_destroy(whole);
    ASSERT_EQ(in_parts.size(), in_whole.size());
    int differing = 0;
    int first = -1;
    for (std::size_t i = 0; i < in_parts.size(); ++i) {
        if (in_parts[i] == in_whole[i]) continue;
        if (differing++ == 0) first = static_cast<int>(i);
    }
    EXPECT_EQ(differing, 0) << "first at x " << first % layout.width << " y "
                            << first / layout.width;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameInParts,
    testing::Combine(testing::ValuesIn(kPartsCases),
                     testing::Values(ScaleCase{"at_1x", 670, 356}, ScaleCase{"at_2x", 1340, 712},
                                     // the strip runs past the bottom of a window too low
                                     ScaleCase{"clipped", 600, 340})),
    CaseName());

}  // namespace
