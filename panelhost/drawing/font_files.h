// Where the host's fonts lie: Debian's fonts-liberation and fonts-dseg packages, loaded by file so
// that no drawing depends on which font fontconfig would choose.
#pragma once

namespace font_files {

inline constexpr const char* kSans =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
inline constexpr const char* kSansBold =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
inline constexpr const char* kMono =
    "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";
inline constexpr const char* kSevenSegment =
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf";
inline constexpr const char* kSevenSegmentModern =
    "/usr/share/fonts/truetype/dseg/DSEG7Modern-Regular.ttf";
inline constexpr const char* kSansFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace font_files
