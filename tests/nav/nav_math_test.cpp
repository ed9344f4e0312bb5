// Reference tables of the navigation maths on values: each row gives inputs, the expected
// outputs and a tolerance for each quantity (0: the exact double). Rows marked "guards" name the
// fault they would catch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "host/host_units.h"
#include "nav/degree_split.h"
#include "nav/nav_constants.h"
#include "nav/nav_math.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Rad(double deg) { return deg * PI / 180; }

template <typename Case>
std::string RowName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Expected NaN matches NaN; otherwise within the tolerance.
void ExpectValue(double actual, double expected, double tolerance, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " " << actual;
    } else {
        EXPECT_NEAR(actual, expected, tolerance) << what;
    }
}

// Great circle: distance unlimited, and the initial course reversed.
struct GreatCircleCase {
    const char* name;
    double pos_lat_deg;
    double pos_lon_deg;         // east positive
    double wpt_lat_deg;
    double wpt_lon_deg;         // WEST positive
    double dist_nm;
    double dist_tolerance;
    bool course_defined;        // false at the antipode, where every course is right
    double course_reversed_rad;
    double course_tolerance;
};

const GreatCircleCase kGreatCircleCases[] = {
    {"OneDegreeNorth", 0, 0, 1, 0, 59.999999999994, 5e-13, true, 0, 0},
    // Guards the sign convention: a waypoint stored at -1 degree west lies 1 degree east, and
    // the course to it (90 true) comes out reversed.
    {"OneDegreeEastStoredNegative", 0, 0, 0, -1, 59.999999999994, 5e-13, true, -PI / 2, 0},
    {"OneDegreeWestStoredPositive", 0, 0, 0, 1, 59.999999999994, 5e-13, true, PI / 2, 0},
    {"OneDegreeSouth", 0, 0, -1, 0, 59.999999999994, 5e-13, true, PI, 0},
    {"EquatorToPole", 0, 0, 90, 0, 5400, 1e-9, true, 0, 0},
    {"SeattleToBoise", 47.45, -122.31, 43.56, 116.22, 346.2982319684559, 1e-9, true,
     -2.2713611095187543, 1e-12},
    // Guards the upper limit of the cosine: rounding takes it to 1.0000000000000002 here, and
    // its arc cosine would be NaN.
    {"SamePointNearPoleRoundsAboveOne", -87.5, 0, -87.5, 0, 0, 0, false, 0, 0},
    // Guards the lower limit: the cosine rounds to -1.0000000000000002.
    {"AntipodeRoundsBelowMinusOne", -88.2, 0, 88.2, 180, 10800, 1e-9, false, 0, 0},
};

class GreatCircle : public ::testing::TestWithParam<GreatCircleCase> {};

TEST_P(GreatCircle, DistanceAndCourseFromSharedTerms) {
    const GreatCircleCase& c = GetParam();
    const LatitudeTerms pos = TermsOfLatitude(Rad(c.pos_lat_deg));
    const LatitudeTerms wpt = TermsOfLatitude(Rad(c.wpt_lat_deg));
    const LongitudeTerms dlon = TermsOfLongitudeDifference(Rad(c.pos_lon_deg), Rad(c.wpt_lon_deg));
    EXPECT_NEAR(GreatCircleNm(pos, wpt, dlon), c.dist_nm, c.dist_tolerance);
    if (c.course_defined) {
        EXPECT_NEAR(CourseReversedRad(pos, wpt, dlon), c.course_reversed_rad, c.course_tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Legs, GreatCircle, ::testing::ValuesIn(kGreatCircleCases),
                         RowName<GreatCircleCase>);

struct CourseCase {
    const char* name;
    double course_reversed_rad;
    double magvar_deg;
    double course_rad;
};

const CourseCase kCourseCases[] = {
    {"NoVariation", -PI / 2, 0, -PI / 2},
    {"EasterlyVariationAdds", 0, 10, 0.17453292519943295},
    // Guards the remainder's sign: it follows the dividend, so the sum stays below -pi here.
    {"StaysNegativePastMinusPi", -3, -10, -3.1745329251994328},
    {"WrapsPastTwoPi", PI, 200, 0.3490658503988655},
};

class Course : public ::testing::TestWithParam<CourseCase> {};

TEST_P(Course, AddsVariationWithinTwoPi) {
    const CourseCase& c = GetParam();
    const double course_rad =
        CourseWithVariationRad(c.course_reversed_rad, RadiansFromDegrees(c.magvar_deg));
    EXPECT_NEAR(course_rad, c.course_rad, 1e-15);
    EXPECT_LT(std::fabs(course_rad), TWO_PI);
}

INSTANTIATE_TEST_SUITE_P(Variations, Course, ::testing::ValuesIn(kCourseCases),
                         RowName<CourseCase>);

// The host's longitude: a 48-bit angle eastward from 0, its upper half the west.
struct HostLongitudeCase {
    const char* name;
    double mv_lon_units;
    double lon_deg;             // east positive
    double tolerance;
};

const HostLongitudeCase kHostLongitudeCases[] = {
    {"Zero", 0, 0, 0},
    {"QuarterTurnEast", 70368744177664.0, 89.99999999999744, 1e-14},
    {"ThreeQuartersIsNinetyWest", 211106232532992.0, -90.0000000000077, 1e-12},
    {"LastUnitIsJustWestOfZero", 281474976710655.0, -1.1539214028744027e-11, 1e-24},
};

class Longitude : public ::testing::TestWithParam<HostLongitudeCase> {};

TEST_P(Longitude, DegreesEastFromHostUnits) {
    const HostLongitudeCase& c = GetParam();
    EXPECT_NEAR(LongitudeDegFromUnits(c.mv_lon_units), c.lon_deg, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Units, Longitude, ::testing::ValuesIn(kHostLongitudeCases),
                         RowName<HostLongitudeCase>);

// Radians rebuilt from a display split keep the angle's sign and its exact value.
struct SplitRadiansCase {
    const char* name;
    double deg;
    double rad;
    double tolerance;
};

const SplitRadiansCase kSplitRadiansCases[] = {
    {"South", -33.5, -0.5846852994181003, 1e-15},
    // Guards the use of the signed split: the whole degree 46 with minutes -0.003 is
    // 45.99995 degrees; the absolute minutes would give 46.00005.
    {"ShortOfWholeDegree", 45.99995, 0.8028505832527655, 1e-15},
    {"West", -122.31, -2.1347122081142644, 1e-15},
};

class SplitRadians : public ::testing::TestWithParam<SplitRadiansCase> {};

TEST_P(SplitRadians, FromSignedWholeDegreesAndMinutes) {
    const SplitRadiansCase& c = GetParam();
    EXPECT_NEAR(RadiansFromSplit(SplitDegrees(c.deg)), c.rad, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Angles, SplitRadians, ::testing::ValuesIn(kSplitRadiansCases),
                         RowName<SplitRadiansCase>);

TEST(AngleUnits, ExactAtTheirDefiningValues) {
    EXPECT_EQ(DegreesFromRadians(PI), 180.0);
    EXPECT_EQ(DegreesFromRadians(-PI / 2), -90.0);
    EXPECT_EQ(RadiansFromDegrees(180), PI);
    EXPECT_EQ(LatitudeDegFromUnits(-33.5 * LAT_UNITS_PER_DEG), -33.5);
}

struct GroundSpeedCase {
    const char* name;
    double mps;
    double gs_kt;               // exact
};

const GroundSpeedCase kGroundSpeedCases[] = {
    {"HundredMetresPerSecond", 100, 194.38444924406048},
    // Guards the order of the conversion: times 3600, then divided by 1852. A single factor
    // 3600 / 1852 gives 239.9792656587473 here, one bit lower.
    {"ConvertedInTwoSteps", 123.456, 239.97926565874732},
    {"JustOverFortyKnots", 20.5778, 40.000043196544276},
    {"UnderFortyKnotsIsStopped", 20.5, 0},
    {"NotANumberIsStopped", kNaN, 0},
};

class GroundSpeed : public ::testing::TestWithParam<GroundSpeedCase> {};

TEST_P(GroundSpeed, KnotsFromMetresPerSecond) {
    EXPECT_EQ(GroundSpeedKt(GetParam().mps), GetParam().gs_kt);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GroundSpeed, ::testing::ValuesIn(kGroundSpeedCases),
                         RowName<GroundSpeedCase>);

struct TimeToGoCase {
    const char* name;
    double dist_nm;
    double gs_kt;
    double hours;
    double hours_tolerance;
    std::uint8_t whole_hours;
    double minutes;
};

const TimeToGoCase kTimeToGoCases[] = {
    {"HalfAnHour", 100, 200, 0.5, 0, 0, 30},
    // Guards the order of the limit: hours and minutes come from the unlimited quotient.
    {"LongestIsLimitedAfterSplit", 999, 40.0000001, 24, 0, 24, 58},
    {"MinutesAreTruncated", 59.999999, 60, 0.9999999833333334, 1e-15, 0, 59},
    {"ArrivedIsZero", 0, 300, 0, 0, 0, 0},
    {"StoppedIsZero", 60, 0, 0, 0, 0, 0},
};

class TimeToGoTable : public ::testing::TestWithParam<TimeToGoCase> {};

TEST_P(TimeToGoTable, SplitsHoursThenLimits) {
    const TimeToGoCase& c = GetParam();
    const TimeToGo ete = TimeToGoOf(c.dist_nm, c.gs_kt);
    EXPECT_NEAR(ete.hours, c.hours, c.hours_tolerance);
    EXPECT_EQ(ete.whole_hours, c.whole_hours);
    EXPECT_EQ(ete.minutes, c.minutes);
}

INSTANTIATE_TEST_SUITE_P(Legs, TimeToGoTable, ::testing::ValuesIn(kTimeToGoCases),
                         RowName<TimeToGoCase>);

struct AirDataCase {
    const char* name;
    double mv_mach_units;
    double oat_c;
    double oat_k;
    double tas_kt;
    double tas_tolerance;
};

const AirDataCase kAirDataCases[] = {
    {"MachPointEightAtMinusFifty", 0.8 * MACH_UNITS, -50, 223.15, 465.4587758, 5e-8},
    {"MachOneAtFifteen", MACH_UNITS, 15, 288.15, 661.153197073114, 1e-9},
    {"NoMachNoAirspeed", 0, -50, 223.15, 0, 0},
};

class AirData : public ::testing::TestWithParam<AirDataCase> {};

TEST_P(AirData, TrueAirspeedFromMachAndTemperature) {
    const AirDataCase& c = GetParam();
    const double oat_k = KelvinFromCelsius(c.oat_c);
    EXPECT_NEAR(oat_k, c.oat_k, 1e-12);
    EXPECT_NEAR(TrueAirspeedKt(c.mv_mach_units, oat_k), c.tas_kt, c.tas_tolerance);
}

INSTANTIATE_TEST_SUITE_P(Airs, AirData, ::testing::ValuesIn(kAirDataCases),
                         RowName<AirDataCase>);

// Wind correction and heading, the course given directly.
struct HeadingCase {
    const char* name;
    double gs_kt;
    double wind_from_deg;
    double course_rad;
    double magvar_deg;
    double wind_speed_kt;
    double tas_kt;
    double wca_sine;            // NaN: the correction cannot be formed
    double hdg_deg;
    std::uint32_t bug;
};

constexpr double kTas = 465.4587758;
constexpr double kFastKt = 486;

const HeadingCase kHeadingCases[] = {
    // Northbound: the heading turns into the wind.
    {"NorthWindFromEast", kFastKt, 90, 0, 0, 50, kTas, 0.1074208987, 6.1666629, 6},
    {"NorthWindFromWest", kFastKt, 270, 0, 0, 50, kTas, -0.1074208987, 353.8333371, 353},
    // Guards the wind's angle off the course: the variation inside course_rad cancels.
    {"VariationCancelsInWindAngle", kFastKt, 90, Rad(10), 10, 50, kTas, 0.1074208987,
     356.1666629, 356},
    {"HeadwindNeedsNoCorrection", kFastKt, 0, 0, 0, 50, kTas, 0, 360, 360},
    {"SlowAircraftGetsNoCorrection", 0, 90, 0, 0, 50, kTas, NO_WIND_CORRECTION, 360, 360},
    {"WindFasterThanAircraft", kFastKt, 90, 0, 0, 500, kTas, NO_WIND_CORRECTION, 360, 360},
    // Guards the NaN test: no wind and no airspeed give 0/0, and the course stands.
    {"NoWindNoAirspeedSteersTheCourse", kFastKt, 0, PI / 2, 0, 0, 0, kNaN, 270, 270},
    {"EastboundCourse", 0, 0, -PI / 2, 0, 0, kTas, NO_WIND_CORRECTION, 90, 90},
    {"SouthboundCourse", 0, 0, PI, 0, 0, kTas, NO_WIND_CORRECTION, 180, 180},
    {"EasterlyVariationNorthbound", 0, 0, Rad(10), 10, 0, kTas, NO_WIND_CORRECTION, 350, 350},
};

class Heading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Heading, WindCorrectedIntoZeroToThreeSixty) {
    const HeadingCase& c = GetParam();
    const double wca_sine = WindCorrectionSine(c.gs_kt, Rad(c.wind_from_deg), c.course_rad,
                                               Rad(c.magvar_deg), c.wind_speed_kt, c.tas_kt);
    ExpectValue(wca_sine, c.wca_sine, 5e-11, "wca_sine");
    const double hdg_deg = HeadingDeg(c.course_rad, wca_sine);
    EXPECT_NEAR(hdg_deg, c.hdg_deg, 5e-8);
    EXPECT_GT(hdg_deg, 0);
    EXPECT_LE(hdg_deg, 360);
    EXPECT_EQ(HeadingBugValue(hdg_deg), c.bug);
}

INSTANTIATE_TEST_SUITE_P(Winds, Heading, ::testing::ValuesIn(kHeadingCases),
                         RowName<HeadingCase>);

struct LegLimitCase {
    const char* name;
    double dist_nm;
    double limited_nm;
    bool arrived;
};

const LegLimitCase kLegLimitCases[] = {
    {"ExactlyHalfAMileIsArrival", 0.5, 0, true},
    {"JustOutside", 0.5000001, 0.5000001, false},
    {"LongestShown", 999, 999, false},
    {"LongerIsLimited", 10800, 999, false},
    {"NotANumberIsArrival", kNaN, 0, true},
};

class LegLimit : public ::testing::TestWithParam<LegLimitCase> {};

TEST_P(LegLimit, LimitsAndJudgesArrival) {
    const LegLimitCase& c = GetParam();
    const double limited = LimitLegNm(c.dist_nm);
    EXPECT_EQ(limited, c.limited_nm);
    EXPECT_EQ(Arrived(limited), c.arrived);
}

INSTANTIATE_TEST_SUITE_P(Distances, LegLimit, ::testing::ValuesIn(kLegLimitCases),
                         RowName<LegLimitCase>);

TEST(HeadingBug, WholeDegreesTruncated) {
    EXPECT_EQ(HeadingBugValue(359.7), 359u);
    EXPECT_EQ(HeadingBugValue(0.4), 0u);
    EXPECT_EQ(HeadingBugValue(360), 360u);
}

}  // namespace
