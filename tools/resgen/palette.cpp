// Reduces a painted canvas to 256 colours by median cut.
#include "palette.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Counted holds one distinct colour and the number of pixels that have it.
struct Counted {
    Rgb colour;
    long count;
};

// Channel 0 is red, 1 is green and 2 is blue.
int Channel(const Rgb& c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// The tuple key orders the histogram by red, then green, then blue. The colour list built from it
// therefore has the same order on every run.
auto Key(const Rgb& c) { return std::make_tuple(c.r, c.g, c.b); }

// A box of the colour cube holding the colours [begin, end) of the working list.
struct CutBox {
    // Boxes partition the working list. MedianCut reorders colours only inside the box being
    // split, so the ranges stay disjoint and together cover every colour.
    std::size_t begin;
    std::size_t end;
};

int Spread(const std::vector<Counted>& colours, const CutBox& box, int channel) {
    int low = 255, high = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        low = std::min(low, Channel(colours[i].colour, channel));
        high = std::max(high, Channel(colours[i].colour, channel));
    }
    return high - low;
}

// Only a strictly larger spread replaces the current best, so ties go to the lower channel. For
// example, spreads of 10, 10 and 5 pick red.
int WidestChannel(const std::vector<Counted>& colours, const CutBox& box) {
    int best = 0;
    for (int channel = 1; channel < 3; ++channel)
        if (Spread(colours, box, channel) > Spread(colours, box, best)) best = channel;
    return best;
}

// Splits boxes until there are `wanted` of them, or until no box has two or more colours. Two
// distinct colours always differ in some channel, so any such box scores above zero. `pick` stays
// at boxes.size() only when no box qualifies, and the loop then stops early.
std::vector<Rgb> MedianCut(std::vector<Counted> colours, std::size_t wanted) {
    std::vector<CutBox> boxes{{0, colours.size()}};
    while (boxes.size() < wanted) {
        // Split the box whose widest channel spans most, weighted by how many pixels it holds.
        std::size_t pick = boxes.size();
        long best = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2) continue;
            long pixels = 0;
            for (std::size_t k = boxes[i].begin; k < boxes[i].end; ++k) pixels += colours[k].count;
            // The score is the widest spread times the box's pixel count. For example, a spread of
            // 40 over 1000 pixels scores 40000.
            const long score = Spread(colours, boxes[i], WidestChannel(colours, boxes[i])) * pixels;
            if (score > best) best = score, pick = i;
        }
        if (pick == boxes.size()) break;
        const CutBox box = boxes[pick];
        const int channel = WidestChannel(colours, box);
        // A stable sort keeps colours that are equal on this channel in their earlier order, so
        // the split is the same on every run.
        std::stable_sort(colours.begin() + box.begin, colours.begin() + box.end,
                         [channel](const Counted& a, const Counted& b) {
                             return Channel(a.colour, channel) < Channel(b.colour, channel);
                         });
        long total = 0;
        for (std::size_t k = box.begin; k < box.end; ++k) total += colours[k].count;
        long seen = 0;
        // Walks the sorted colours until the left part holds at least half the box's pixels. The
        // loop stops one short of the end, so both halves are non-empty. For example, counts 1, 1,
        // 8 give middle = begin+2, which leaves {1, 1} on the left and {8} on the right.
        std::size_t middle = box.begin + 1;
        for (std::size_t k = box.begin; k + 1 < box.end; ++k) {
            seen += colours[k].count;
            middle = k + 1;
            if (2 * seen >= total) break;
        }
        boxes[pick] = {box.begin, middle};
        boxes.push_back({middle, box.end});
    }
    // Each entry is the count-weighted mean of its box, rounded to nearest by adding n/2 before
    // dividing. Boxes are never empty, so n is never zero.
    std::vector<Rgb> palette;
    for (const CutBox& box : boxes) {
        long r = 0, g = 0, b = 0, n = 0;
        for (std::size_t k = box.begin; k < box.end; ++k) {
            r += colours[k].colour.r * colours[k].count;
            g += colours[k].colour.g * colours[k].count;
            b += colours[k].colour.b * colours[k].count;
            n += colours[k].count;
        }
        palette.push_back({static_cast<std::uint8_t>((r + n / 2) / n),
                           static_cast<std::uint8_t>((g + n / 2) / n),
                           static_cast<std::uint8_t>((b + n / 2) / n)});
    }
    return palette;
}

// Squared distance weights red, green and blue by 3, 4 and 2. Ties keep the earliest entry, and
// the palette holds at most 256 entries, so the index fits in a byte.
std::uint8_t Nearest(const std::vector<Rgb>& palette, const Rgb& c) {
    std::size_t best = 0;
    long best_distance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (best_distance < 0 || distance < best_distance) best_distance = distance, best = i;
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

// With 256 or fewer distinct colours, the palette is the colours themselves in key order. Each
// colour then finds itself at distance 0, so the result is exact. Otherwise median cut picks the
// palette.
IndexedImage ToIndexed(const Canvas& canvas) {
    std::map<std::tuple<int, int, int>, Counted> histogram;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.At(x, y);
            auto [it, fresh] = histogram.try_emplace(Key(c), Counted{c, 0});
            ++it->second.count;
        }
    std::vector<Counted> colours;
    for (const auto& entry : histogram) colours.push_back(entry.second);

    std::vector<Rgb> palette;
    if (colours.size() <= 256) {
        for (const Counted& c : colours) palette.push_back(c.colour);
    } else {
        palette = MedianCut(colours, 256);
    }

    std::map<std::tuple<int, int, int>, std::uint8_t> lookup;
    // Nearest is run once per distinct colour, not once per pixel.
    for (const Counted& c : colours) lookup[Key(c.colour)] = Nearest(palette, c.colour);

    IndexedImage image;
    image.width = canvas.width();
    image.height = canvas.height();
    for (std::size_t i = 0; i < image.palette.size(); ++i)
        image.palette[i] = palette[std::min(i, palette.size() - 1)];
    image.indices.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) image.indices.push_back(lookup[Key(canvas.At(x, y))]);
    return image;
}
