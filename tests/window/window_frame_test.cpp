// The window's frame drawn without a window: the key list (F1) covers the face and the map
// on an opaque ground, and each of its columns starts its keys' meanings at one x.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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
    const std::vector<geo::GeoPoint> track;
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

}  // namespace
