// One plan line through the whole import: which lines become a waypoint and the record each
// one gives.
#include <string>

#include "tests/import/import_fixture.h"
#include "tests/support/case_name.h"

namespace {

// One plan line and the whole waypoint file the import should leave for it.
struct LineCase {
    const char* name;
    const char* line;
    const char* record;     // the whole waypoint file afterwards; "" when the line is skipped
};

// Example traced: N47* 26.98' is 47 + 26.98/60 = 47.44967 degrees, times pi/180 = 0.82815289 rad;
// W122* 18.50' is 122.30833 degrees = 2.13468313 rad. Only capital S and E turn negative, and any
// other letter counts as north or west. Records are numbered from 1 whatever index follows
// "waypoint.". Only the first eight characters of the token are compared, so "waypoints" passes
// while "Waypoint" and "waypoin" do not. Minutes that are NaN, infinite or beyond float range skip
// the line, and E180 gives -pi as a float.
const LineCase kLineCases[] = {
    {"Example", "waypoint.1=ALPHA, N47* 26.98', W122* 18.50',", "1 0.82815289 2.13468313\n"},
    {"TypeAndAltitude", "waypoint.0=KSEA, A, N47* 26.98', W122* 18.50', +000433.00,",
     "1 0.82815289 2.13468313\n"},
    {"CarriageReturn", "waypoint.1=ALPHA, N47* 26.98', W122* 18.50',\r",
     "1 0.82815289 2.13468313\n"},
    {"NoBlankAfterComma", "waypoint.1=ALPHA, N47* 26.98',W122* 18.50'",
     "1 0.82815289 2.13468313\n"},
    {"LeadingBlanks", "  \twaypoint.1=ALPHA, N47* 26.98', W122* 18.50',",
     "1 0.82815289 2.13468313\n"},
    {"TokenCutToEightCharacters", "waypoints.1=ALPHA, N47* 26.98', W122* 18.50',",
     "1 0.82815289 2.13468313\n"},
    {"SouthAndEastAreNegative", "waypoint.3=SYD, S33* 51.50', E151* 12.25',",
     "1 -0.59093940 -2.63901067\n"},
    {"LowerCaseLettersAreNorthAndWest", "waypoint.3=SYD, s33* 51.50', e151* 12.25',",
     "1 0.59093940 2.63901067\n"},
    {"OtherLettersAreNorthAndWest", "waypoint.3=SYD, X33* 51.50', Q151* 12.25',",
     "1 0.59093940 2.63901067\n"},
    {"OneDigitDegrees", "waypoint.1=BRAVO, N5* 12.00', W3* 0.00',", "1 0.09075712 0.05235988\n"},
    {"Extremes", "waypoint.1=EDGE, N90* 0.00', E180* 0.00',", "1 1.57079637 -3.14159274\n"},
    {"ZeroSouthEast", "waypoint.1=NULL, S0* 0.00', E0* 0.00',", "1 0.00000000 0.00000000\n"},
    {"ZeroNorthWest", "waypoint.1=NULL, N0* 0.00', W0* 0.00',", "1 0.00000000 0.00000000\n"},
    {"NegativeZeroMinutes", "waypoint.1=NULL, S0* -0.0', E0* -0.0',",
     "1 0.00000000 0.00000000\n"},
    {"TinyNegativeMinutesGivePlusZero", "waypoint.1=NULL, N0* -1e-45', W0* -1e-45',",
     "1 0.00000000 0.00000000\n"},
    {"ExponentAndHexMinutes", "waypoint.1=ODD, S12* 3.5e1', E45* 0x1p4',",
     "1 -0.21962060 -0.79005235\n"},
    {"NoAsteriskBlank", "waypoint.1=ALPHA, N47 26.98, W122 18.50,", ""},
    {"AsteriskAtLineEnd", "waypoint.1=ALPHA, N47*26.98', W122*", ""},
    {"MinutesDoNotScan", "waypoint.1=ALPHA, N47* xx', W122* 18.50',", ""},
    {"CommaDecimals", "waypoint.1=ALPHA, N47* 26,98', W122* 18,50',", ""},
    {"NotANumberMinutes", "waypoint.1=ALPHA, N47* nan', W122* 18.50',", ""},
    {"InfiniteMinutes", "waypoint.1=ALPHA, N47* 26.98', W122* inf',", ""},
    {"MinutesBeyondFloat", "waypoint.1=ALPHA, N47* 1e39', W122* 18.50',", ""},
    {"NoLongitude", "waypoint.1=ALPHA, N47* 26.98',", ""},
    {"NoLongitudeMinutes", "waypoint.1=ALPHA, N47* 26.98', W122*", ""},
    {"CapitalisedToken", "Waypoint.1=ALPHA, N47* 26.98', W122* 18.50',", ""},
    {"ShortToken", "waypoin.1=ALPHA, N47* 26.98', W122* 18.50',", ""},
    {"TokenNotFirst", "departure=ALPHA, waypoint N47* 26.98', W122* 18.50',", ""},
};

// Each case gets the import fixture's fresh unit state and scratch directory along with its line.
class PlanLineTest : public ImportTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PlanLineTest, WritesTheRecordOrSkipsTheLine) {
    const LineCase& c = GetParam();
    // Two header lines come first, so the line is read from inside a plan, not from its start. The
    // appended line feed follows any carriage return the case carries, giving a CRLF ending.
    std::string plan = std::string("[flightplan]\ntitle=One line\n") + c.line + "\n";
    EXPECT_EQ(ImportPlan(plan), c.record);
    // The temporary file must be gone whether the line was imported or skipped.
    EXPECT_FALSE(dir_.Exists(TEMP));
}

// The case names from the table become the test names.
INSTANTIATE_TEST_SUITE_P(Lines, PlanLineTest, ::testing::ValuesIn(kLineCases), CaseName());

}  // namespace
