// The route of the plan fixtures: four waypoints near Seattle, about 49 NM, written as the
// simulator's older XML plan (a byte-order mark, CR LF, the degree sign as code page 1252's
// byte), its newer one (UTF-8, another version attribute, more elements) and the planner's.
// Positions as the fixtures give them, in degrees from their degrees, minutes and seconds, east
// positive.
#pragma once

struct RoutePosition {
    const char* ident;
    double lat_deg;
    double lon_deg;
};

inline const RoutePosition kShortRoute[] = {
    {"KONE", 47.0, -122.0},
    {"TWOAA", 47 + 12 / 60.0 + 30.25 / 3600, -(121 + 48 / 60.0)},
    {"THR", 47 + 20 / 60.0, -(121 + 25 / 60.0 + 15.5 / 3600)},
    {"KFOR", 47 + 10 / 60.0, -(121 + 5 / 60.0)},
};

inline const char* const kShortRouteFiles[] = {
    "short-route-older.PLN",
    "short-route-newer.PLN",
    "short-route.lnmpln",
};

// A position written with minutes to four decimals and scanned back as the unit scans minutes
// (a 32-bit float) is within half the last decimal, plus the float's rounding of 60 minutes,
// of where it was: 0.00005' + 0.000004', in degrees.
inline constexpr double kTextPrecisionDeg = (0.00005 + 0.000004) / 60;
