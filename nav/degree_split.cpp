// SplitDegrees: the display's split of an angle into whole degrees and minutes.
#include "nav/degree_split.h"

#include <cmath>
#include <limits>

#include "nav/nav_constants.h"
#include "state/conversions.h"

// The bias pushes the angle away from zero before truncation. For example, 44.99995 becomes
// 45.00003 and so whole 45, leaving minutes (44.99995 - 45) x 60 = -0.003. Zero stays at whole 0.
DegreeSplit SplitDegrees(double degrees) {
    std::int32_t whole = 0;
    if (degrees < 0) whole = TruncToI32(degrees - SPLIT_BIAS_DEG);
    if (degrees > 0) whole = TruncToI32(degrees + SPLIT_BIAS_DEG);
    const double minutes = (degrees - whole) * MINUTES_PER_DEG;
    // INT32_MIN has no positive counterpart, so it maps to INT32_MAX instead of overflowing on
    // negation.
    const std::int32_t whole_abs =
        whole == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                          : (whole < 0 ? -whole : whole);
    return {whole, minutes, whole_abs, std::fabs(minutes)};
}
