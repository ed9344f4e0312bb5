// The simulator XML plan's position text: what reads, in degrees, and what is refused, why.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "panelhost/plan/world_position.h"
#include "tests/support/case_name.h"

namespace plan {
namespace {

// Refused cases give only name, text and fault, and the three numbers default to zero.
struct PositionCase {
    const char* name;
    const char* text;
    const char* fault;   // empty: reads
    double lat_deg = 0;
    double lon_deg = 0;
    double altitude_ft = 0;
};

// Failure output names a case by its name rather than by its text, which holds non-ASCII bytes.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class WorldPosition : public testing::TestWithParam<PositionCase> {};

// The fault must match exactly, and an empty fault means the text must read. Positions are checked
// only then, because a refused reading's position is not meaningful.
TEST_P(WorldPosition, ReadsOrSaysWhy) {
    const PositionCase& c = GetParam();
    const PositionReading reading = ReadWorldPosition(c.text);
    EXPECT_EQ(reading.fault, c.fault) << c.text;
    if (!reading.fault.empty()) return;
    // The expected values are built as degrees + minutes/60 + seconds/3600 in double, so 1e-12
    // allows only rounding. Utf8DegreeSign gives 47 + 0.4333333 + 0.0163889 = 47.4497222, and W
    // makes the longitude -122.3091667. Altitude is compared exactly.
    EXPECT_NEAR(reading.position.lat_deg, c.lat_deg, 1e-12);
    EXPECT_NEAR(reading.position.lon_deg, c.lon_deg, 1e-12);
    EXPECT_EQ(reading.altitude_ft, c.altitude_ft);
}

// Both the UTF-8 degree sign (two bytes) and the single byte B0 are accepted, while '*' is
// refused. Exactly 90 degrees of latitude and 180 of longitude read, but 0.01 second past 90 is
// refused, as is a minute or second of 60. Only capital N or S is accepted first, and the altitude
// may be left out. Empty text fails at the first check, the latitude's hemisphere letter.
const PositionCase kPositionCases[] = {
    {"Utf8DegreeSign", "N47\xC2\xB0 26' 59.00\",W122\xC2\xB0 18' 33.00\",+000433.00", "",
     47 + 26 / 60.0 + 59 / 3600.0, -(122 + 18 / 60.0 + 33 / 3600.0), 433},
    {"CodePageDegreeSign", "S33\xB0 56' 45.60\",E151\xB0 10' 37.20\",+000021.00", "",
     -(33 + 56 / 60.0 + 45.6 / 3600), 151 + 10 / 60.0 + 37.2 / 3600, 21},
    {"SecondsWithManyDecimals", "N0\xB0 0' 0.125\",W0\xB0 0' 59.999\",-000010.50", "",
     0.125 / 3600, -59.999 / 3600, -10.5},
    {"NoAltitude", "N1\xB0 30' 0\",E2\xB0 0' 0\"", "", 1.5, 2, 0},
    {"BlanksAround", " N1\xB0 30' 0\" , E2\xB0 0' 0\" , +5 ", "", 1.5, 2, 5},
    {"PoleAndAntimeridian", "N90\xB0 0' 0\",W180\xB0 0' 0\",+0", "", 90, -180, 0},
    {"LatitudeBeyond90", "N90\xB0 0' 0.01\",W1\xB0 0' 0\",+0", "latitude beyond 90 degrees"},
    {"LongitudeBeyond180", "N1\xB0 0' 0\",E181\xB0 0' 0\",+0", "longitude beyond 180 degrees"},
    {"MinutesOf60", "N1\xB0 60' 0\",E1\xB0 0' 0\",+0",
     "latitude: minutes and seconds must be below 60"},
    {"SecondsOf60", "N1\xB0 0' 0\",E1\xB0 0' 60.0\",+0",
     "longitude: minutes and seconds must be below 60"},
    {"NotANumber", "N1\xB0 xx' 0\",E1\xB0 0' 0\",+0", "latitude: no minutes followed by '"},
    {"NegativeDegrees", "N-1\xB0 0' 0\",E1\xB0 0' 0\",+0",
     "latitude: no whole degrees followed by a degree sign"},
    {"NoDegreeSign", "N47* 26' 59.00\",W122* 18' 33.00\",+0",
     "latitude: no whole degrees followed by a degree sign"},
    {"LowerCaseHemisphere", "n1\xB0 0' 0\",E1\xB0 0' 0\",+0",
     "latitude: no hemisphere letter N or S"},
    {"EastWestSwapped", "E1\xB0 0' 0\",N1\xB0 0' 0\",+0", "latitude: no hemisphere letter N or S"},
    {"NoComma", "N1\xB0 0' 0\" E1\xB0 0' 0\"", "no comma after the latitude"},
    {"AltitudeNotANumber", "N1\xB0 0' 0\",E1\xB0 0' 0\",high",
     "altitude not a number of feet below a million"},
    {"AltitudeInfinite", "N1\xB0 0' 0\",E1\xB0 0' 0\",inf",
     "altitude not a number of feet below a million"},
    {"Empty", "", "latitude: no hemisphere letter N or S"},
};

// Each case runs once through ReadsOrSaysWhy, under its own name.
INSTANTIATE_TEST_SUITE_P(Texts, WorldPosition, testing::ValuesIn(kPositionCases), CaseName());

}  // namespace
}  // namespace plan
