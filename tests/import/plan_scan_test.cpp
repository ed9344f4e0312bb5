// The coordinate scan of a plan line: it takes exactly what the C library's scan of the
// same format takes in the C locale, and it keeps doing so under a comma-decimal locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/plan_import_scan.h"
#include "tests/import/import_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/skip_or_fail.h"

namespace {

// Only the text is listed; the expected result is worked out at run time from the C library's
// scan.
struct ScanCase {
    const char* name;
    const char* text;
};

// The "No..." cases each stop one step short of a full match, so the scan must refuse every
// partial text; the Overflow, Infinity and nan cases match in sscanf but are refused for their
// non-finite minutes.
const ScanCase kScanCases[] = {
    {"Example", "N47* 26.98', W122* 18.50',\n"},
    {"LeadingBlank", " N5* 12.00', W3* 0.00',\n"},
    {"Signs", "N+47* +26.98' , W-122 ** -18.50e0'"},
    {"BlanksAroundAsterisk", "N47 * 26.98', W122 * 18.50'"},
    {"NoBlankAfterAsterisk", "N47*26.98' W122*18.50'"},
    {"TabsAndVerticalTab", "\tN47*\t26.98'\t,W122*\v18.50'"},
    {"HexMinutes", "N47* 0x1Ap-1', W1* 0X.8'"},
    {"TrailingPoint", "N47* 26.', W1* 5.'"},
    {"LeadingPointAndExponent", "N47* -.5e+1', W1* 1E2'"},
    {"OneMarkThenBlank", "N47* 26.98' W122* 18.50'"},
    {"TwoMarksThenLetter", "N47* 26.98'',W122* 18.50'"},
    {"MarksRunIntoLetter", "N47* 1 xyW1* 2"},
    {"DoubleLetter", "NN47* 26.98', W122* 18.50'"},
    {"Infinity", "N47* infinity', W1* 0'"},
    {"NotANumberWithPayload", "N47* nan(123)', W1* 0'"},
    {"Underflow", "N47* 1e-50', W1* 0'"},
    {"Overflow", "N47* 1e40', W1* 0'"},
    {"NegativeZeros", "N-0* -0', E-0* -0'"},
    {"IntegerLimits", "N2147483647* 1', W-2147483648* 1'"},
    {"Empty", ""},
    {"Blanks", "   \r\n"},
    {"LetterOnly", "N"},
    {"NoMinutes", "N47*"},
    {"NoMark", "N47* 1"},
    {"NoLongitudeLetter", "N47* 1 x"},
    {"NoLongitudeDegrees", "N47* 1 x W"},
    {"NoLongitudeWord", "N47* 1 x W1"},
    {"NoLongitudeMinutes", "N47* 1 x W1*"},
};

class PlanScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PlanScanTest, TakesWhatTheCLibraryScanTakes) {
    const char* text = GetParam().text;
    // The C locale is set before the reference scan, so that %f reads a decimal point whatever
    // locale an earlier test left behind.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    char lat_letter = 0, lon_letter = 0;
    int lat_whole = 0, lon_whole = 0;
    float lat_minutes = 0, lon_minutes = 0;
    // " %1c" skips blanks and takes the hemisphere letter, %d takes the degrees, %*s drops the
    // rest of that word (the asterisk), " %f" takes the minutes, and %*2s drops up to two marks
    // such as "',". For "N47* 26.98', W122* 18.50'" this yields N, 47, 26.98, W, 122, 18.50.
    int scanned = std::sscanf(text, " %1c%d%*s %f%*2s %1c%d%*s %f", &lat_letter, &lat_whole,
                              &lat_minutes, &lon_letter, &lon_whole, &lon_minutes);
    // A text is accepted only if all six fields convert and both minutes are finite.
    bool expected = scanned == 6 && std::isfinite(lat_minutes) && std::isfinite(lon_minutes);

    PlanCoordinates got{};
    ASSERT_EQ(ScanPlanCoordinates(text, &got), expected);
    // When a text is refused, the fields are left uncompared.
    if (!expected) return;
    EXPECT_EQ(got.lat_letter, lat_letter);
    EXPECT_EQ(got.lat_whole, lat_whole);
    EXPECT_EQ(got.lat_minutes, lat_minutes);
    // EXPECT_EQ treats -0 and +0 as equal, so the sign bit is compared on its own for the
    // NegativeZeros case.
    EXPECT_EQ(std::signbit(got.lat_minutes), std::signbit(lat_minutes));
    EXPECT_EQ(got.lon_letter, lon_letter);
    EXPECT_EQ(got.lon_whole, lon_whole);
    EXPECT_EQ(got.lon_minutes, lon_minutes);
    EXPECT_EQ(std::signbit(got.lon_minutes), std::signbit(lon_minutes));
}

INSTANTIATE_TEST_SUITE_P(Texts, PlanScanTest, ::testing::ValuesIn(kScanCases), CaseName());

// A host that switches the process to a locale with a decimal comma must not change what the
// import reads or writes. The locale is built beside the tests when the system can build it.
class CommaLocaleImportTest : public ImportTest {
protected:
    void SetUp() override {
        // LOCPATH must be set before setlocale, so that the C library looks for locales in the
        // directory built beside the tests.
        setenv("LOCPATH", TEST_LOCALE_DIR, 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            SKIP_OR_FAIL_IN_CI("no comma-decimal locale could be built in " TEST_LOCALE_DIR);
        }
        float probe = 0;
        // In a decimal-comma locale %f stops at the point and reads 26. The probe proves the
        // locale is active; without it, the test could pass under a point locale without showing
        // anything.
        ASSERT_EQ(std::sscanf("26.98", "%f", &probe), 1);
        ASSERT_EQ(probe, 26.0f) << "the locale does not use a decimal comma";
    }
    // Restores the C locale, so that later tests and their reference scans read decimal points
    // again.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// The expected waypoints equal those that the C locale gives for the same fixture.
TEST_F(CommaLocaleImportTest, ImportsAsInTheCLocale) {
    EXPECT_EQ(ImportPlan(ReadFixture("odd_header.PLN")),
              "1 0.82815289 2.13468313\n"
              "2 0.81978112 2.14503884\n"
              "3 0.79566944 2.13972998\n");
}

}  // namespace
