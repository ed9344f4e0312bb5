// Draws the labelled face: the snapshot enlarged, the leader lines, the labels beside it.
#include "tools/guidepics/callout_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr Rgba kSheet{255, 255, 255};
constexpr Rgba kInk{25, 25, 25};
constexpr Rgba kLine{255, 196, 0};
constexpr Rgba kLineEdge{20, 20, 20};
constexpr int kLineRadius = 1;      // the yellow line is 3 pixels wide
constexpr int kEdgeRadius = 2;      // with a dark edge of one pixel on each side
constexpr int kDotRadius = 4;
constexpr int kGap = 8;             // between a line's end and its label
constexpr int kSlant = 14;          // width of the margin strip where lines turn to their label

struct Point {
    int x;
    int y;
};

void Disc(Picture& target, Point centre, int radius, Rgba colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius + radius) continue;
            if (target.Contains(centre.x + dx, centre.y + dy)) {
                target.at(centre.x + dx, centre.y + dy) = colour;
            }
        }
    }
}

void Stroke(Picture& target, const std::vector<Point>& points, int radius, Rgba colour) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
        for (int step = 0; step <= steps; ++step) {
            Disc(target,
                 {a.x + (b.x - a.x) * step / steps, a.y + (b.y - a.y) * step / steps},
                 radius, colour);
        }
    }
}

// A label's place: the end of its leader line in the margin and the text's left end.
struct Placed {
    std::vector<Point> line;     // on the sheet, control first
    int text_x;
    int baseline;
};

}  // namespace

Picture DrawCallouts(const Picture& face, const FaceCallouts& callouts, int scale,
                     const LabelFont& font) {
    int widest_left = 0;
    int widest_right = 0;
    for (const Callout& callout : callouts.callouts) {
        const int width = font.Width(callout.label);
        if (callout.side == LabelSide::kLeft) widest_left = std::max(widest_left, width);
        if (callout.side == LabelSide::kRight) widest_right = std::max(widest_right, width);
    }
    const int line_height = font.Ascent() + font.Descent();
    const int margin_left = widest_left + kGap + kSlant + 16;
    const int margin_top = line_height + 2 * kGap + 8;
    const auto sheet_point = [&](FacePoint p) {
        return Point{margin_left + p.x * scale, margin_top + p.y * scale};
    };

    // Labels beside the face go where their lines meet the face's edge, moved down as little
    // as keeps them a line apart; the order stays, so no two lines in the margin cross.
    std::vector<Placed> placed(callouts.callouts.size());
    for (const LabelSide side : {LabelSide::kLeft, LabelSide::kRight}) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < callouts.callouts.size(); ++i) {
            if (callouts.callouts[i].side == side) order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return callouts.callouts[a].path.back().y < callouts.callouts[b].path.back().y;
        });
        int next_free = 0;
        for (const std::size_t i : order) {
            const Callout& callout = callouts.callouts[i];
            std::vector<Point> line;
            for (const FacePoint p : callout.path) line.push_back(sheet_point(p));
            const Point edge = line.back();
            const int y = std::max(edge.y, next_free);
            next_free = y + line_height + 4;
            const int turn_x = side == LabelSide::kLeft ? edge.x - kSlant : edge.x + kSlant;
            line.push_back({turn_x, y});
            const int width = font.Width(callout.label);
            const int text_x = side == LabelSide::kLeft ? turn_x - kGap - width : turn_x + kGap;
            placed[i] = Placed{std::move(line), text_x, y + font.Ascent() / 2 - 1};
        }
    }
    for (std::size_t i = 0; i < callouts.callouts.size(); ++i) {
        const Callout& callout = callouts.callouts[i];
        if (callout.side != LabelSide::kTop) continue;
        std::vector<Point> line;
        for (const FacePoint p : callout.path) line.push_back(sheet_point(p));
        const Point edge = line.back();
        line.push_back({edge.x, edge.y - kGap});
        placed[i] = Placed{std::move(line), edge.x - font.Width(callout.label) / 2,
                           edge.y - kGap - 4 - font.Descent()};
    }

    int width = margin_left + callouts.width * scale + kSlant + kGap + widest_right + 16;
    int height = margin_top + callouts.height * scale + 16;
    for (const Placed& label : placed) {
        for (const Point p : label.line) height = std::max(height, p.y + line_height + 8);
    }
    Picture sheet(width, height, kSheet);
    for (int y = 0; y < face.height() * scale; ++y) {
        for (int x = 0; x < face.width() * scale; ++x) {
            sheet.at(margin_left + x, margin_top + y) = face.at(x / scale, y / scale);
        }
    }

    // Every dark edge first, then every yellow line, so a crossing shows both lines.
    for (int pass = 0; pass < 2; ++pass) {
        const int radius = pass == 0 ? kEdgeRadius : kLineRadius;
        const Rgba colour = pass == 0 ? kLineEdge : kLine;
        for (std::size_t i = 0; i < callouts.callouts.size(); ++i) {
            const Callout& callout = callouts.callouts[i];
            Stroke(sheet, placed[i].line, radius, colour);
            std::vector<Point> bracket;
            for (const FacePoint p : callout.bracket) bracket.push_back(sheet_point(p));
            Stroke(sheet, bracket, radius, colour);
            if (callout.dot) {
                Disc(sheet, placed[i].line.front(), kDotRadius + (pass == 0 ? 1 : 0), colour);
            }
        }
    }
    for (std::size_t i = 0; i < callouts.callouts.size(); ++i) {
        font.Draw(sheet, placed[i].text_x, placed[i].baseline, callouts.callouts[i].label, kInk);
    }
    return sheet;
}
