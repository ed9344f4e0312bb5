// The one rule that splits an angle into whole degrees and minutes for display.
#pragma once

#include <cstdint>

struct DegreeSplit {
    std::int32_t whole;         // signed whole degrees
    double minutes;             // signed minutes beyond them; may be a small negative number
    std::int32_t whole_abs;     // |whole|, for display
    double minutes_abs;         // |minutes|, for display
};

// An angle short of a whole degree by less than the bias (0.005 minute) takes that degree.
DegreeSplit SplitDegrees(double degrees);
