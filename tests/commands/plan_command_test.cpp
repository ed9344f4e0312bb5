// `panelhost plan` end to end: the listing and the conversion, and every refusal of a bad plan
// by both the reader's users, `plan convert` and `fly`: one line with file and line, exit
// status 2, nothing written and the unit's waypoint file untouched.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/program_run.h"
#include "tests/support/work_dir.h"

namespace {

namespace fs = std::filesystem;

// The program's exit status and everything it printed come back in the `ProgramRun`.
ProgramRun Panelhost(const std::vector<std::string>& args) {
    return RunProgram(PANELHOST_PATH, args);
}

// Four waypoints and a waypoint line without coordinates, which the unit skips.
constexpr const char* kTextPlan =
    "[flightplan]\n"
    "title=Text route\n"
    "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n"
    "waypoint.1=TWO, I, N47* 12.00', W121* 48.00', +010000.00,\n"
    "waypoint.2=BAD, I, N47 15.00, W121 30.00, +010000.00,\n"
    "waypoint.3=THREE, I, N47* 20.00', W121* 25.00', +010000.00,\n"
    "waypoint.4=FOUR, I, N47* 10.00', W121* 05.00', +010000.00,\n";

// The listing's rows, "  01  NAME ..." up to the line column, and its other lines.
std::vector<std::string> Rows(const std::string& listing) {
    std::vector<std::string> rows;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() > 4 && line.starts_with("  ") && std::isdigit(line[2])) {
            rows.push_back(line);
        }
    }
    return rows;
}

// The inverse problem on the WGS84 ellipsoid gives metres, and 1852 metres make one nautical mile.
double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, metres);
    return metres / 1852;
}

// Numbered as the unit numbers them, the skipped line named with its text, and the total
// great-circle distance of the legs between the imported waypoints.
TEST(PlanShow, ListsTheImportedWaypointsTheSkippedLineAndTheDistance) {
    WorkDir dir;
    dir.Write("route.PLN", kTextPlan);
    const ProgramRun run = Panelhost({"plan", "show", (dir.path() / "route.PLN").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> rows = Rows(run.output);
    ASSERT_EQ(rows.size(), 4u) << run.output;
    const char* const names[] = {"ONE", "TWO", "THREE", "FOUR"};
    const int lines[] = {3, 4, 6, 7};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::istringstream row(rows[i]);
        std::string number, name, lat, lat_minutes, lon, lon_minutes;
        int line = 0;
        // Stream extraction splits a row at spaces into its number, name, the
        // hemisphere-and-degrees and minutes of each coordinate, and the line.
        row >> number >> name >> lat >> lat_minutes >> lon >> lon_minutes >> line;
        EXPECT_EQ(number, "0" + std::to_string(i + 1)) << rows[i];
        EXPECT_EQ(name, names[i]) << rows[i];
        EXPECT_EQ(line, lines[i]) << rows[i];
    }
    EXPECT_NE(run.output.find("  N47* 12.0000'   W121* 48.0000' "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\n  line 5: waypoint.2=BAD, I, N47 15.00, W121 30.00, "
                              "+010000.00,\n"),
              std::string::npos)
        << run.output;

    // The expected total is computed here from the same coordinates and printed with `%.1f`, so it
    // must match the program's line byte for byte.
    const double points[][2] = {{47, -122}, {47.2, -121.8}, {47 + 20 / 60.0, -(121 + 25 / 60.0)},
                                {47 + 10 / 60.0, -(121 + 5 / 60.0)}};
    double total = 0;
    for (int i = 1; i < 4; ++i) {
        total += DistanceNm(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1]);
    }
    char expected[96];
    std::snprintf(expected, sizeof expected, "Total great-circle distance: %.1f NM over 3 legs\n",
                  total);
    EXPECT_NE(run.output.find(expected), std::string::npos) << run.output << expected;
}

// Converted, an XML plan lists as it did: the same waypoints, names and legs; only the lines
// are the text's.
TEST(PlanConvert, TheTextListsAsTheXmlDid) {
    WorkDir dir;
    const std::string xml = std::string(PLAN_FIXTURES) + "/short-route-newer.PLN";
    const std::string text = (dir.path() / "short.PLN").string();
    // The converter reports how many waypoints it wrote and the kind of plan it read.
    const ProgramRun convert = Panelhost({"plan", "convert", xml, text});
    ASSERT_EQ(convert.status, 0) << convert.output;
    EXPECT_EQ(convert.output, text + ": 4 waypoints of " + xml +
                                  " (simulator XML plan) written as text\n");
    const auto without_line = [](std::vector<std::string> rows) {
        // The LINE column starts at character 52 and is 7 wide. Line numbers differ between the
        // XML and the text, so they are erased before comparing.
        for (std::string& row : rows) row.erase(52, 7);   // the LINE column
        return rows;
    };
    const std::vector<std::string> from_xml = Rows(Panelhost({"plan", "show", xml}).output);
    const std::vector<std::string> from_text = Rows(Panelhost({"plan", "show", text}).output);
    ASSERT_EQ(from_xml.size(), 4u);
    EXPECT_EQ(without_line(from_xml), without_line(from_text));
    EXPECT_NE(from_xml[1].find("TWOAA         N47* 12.5042'   W121* 48.0000'"), std::string::npos)
        << from_xml[1];
}

// An XML plan converted onto itself would be lost: refused, and left as it was.
TEST(PlanConvert, RefusesToWriteOverThePlan) {
    // The same path as input and output would replace the plan with its own text. The program must
    // refuse with status 2 and leave the bytes as they were.
    WorkDir dir;
    const std::string xml = "<LittleNavmap><Flightplan><Waypoints>"
                            "<Waypoint><Ident>A</Ident><Pos Lat=\"1\" Lon=\"2\"/></Waypoint>"
                            "<Waypoint><Ident>B</Ident><Pos Lat=\"1\" Lon=\"3\"/></Waypoint>"
                            "</Waypoints></Flightplan></LittleNavmap>\n";
    dir.Write("route.lnmpln", xml);
    const std::string plan = (dir.path() / "route.lnmpln").string();
    const ProgramRun run = Panelhost({"plan", "convert", plan, plan});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output, "panelhost plan: " + plan + ": cannot write " + plan +
                              ": it is the plan itself, which its text would replace; name "
                              "another file\n");
    EXPECT_EQ(dir.Read("route.lnmpln"), xml);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* output;   // a part of what it prints
};

// `PrintTo` makes gtest name the parameter by its case name instead of dumping its bytes.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class PlanUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(PlanUsage, AnswersWithItsStatus) {
    std::vector<std::string> args = {"plan"};
    // Every case runs under the `plan` command, so only the words after it are listed.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ProgramRun run = Panelhost(args);
    EXPECT_EQ(run.status, GetParam().status) << run.output;
    EXPECT_NE(run.output.find(GetParam().output), std::string::npos) << run.output;
}

const UsageCase kUsageCases[] = {
    {"Help", {"--help"}, 0, "a plan of more than 99 waypoints, the unit's most, is refused whole"},
    {"HelpStatesTheDecimals", {"--help"}, 0, "minutes to 4 decimals (0.0001'"},
    {"NoAction", {}, 2, "panelhost plan: no action named; show or convert"},
    {"UnknownAction", {"print", "x"}, 2, "panelhost plan: \"print\": no such action"},
    {"ShowWithoutPlan", {"show"}, 2, "panelhost plan: show: usage: panelhost plan show PLAN"},
    {"ConvertWithoutOut", {"convert", "a.pln"}, 2, "panelhost plan: convert: usage:"},
    {"UnknownOption", {"show", "--fast", "a.pln"}, 2, "panelhost plan: --fast: unknown option"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlanUsage, testing::ValuesIn(kUsageCases), CaseName());

// ---- refusals -----------------------------------------------------------------------------

std::string SimulatorPlan(const std::string& waypoints) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
           "<FlightPlan.FlightPlan>\n"
           "<Title>T</Title>\n" +
           waypoints + "</FlightPlan.FlightPlan>\n</SimBase.Document>\n";
}

// A waypoint takes four lines with a position and three without, which sets the line numbers in
// the refusal messages.
std::string AtcWaypoint(const std::string& id, const std::string& position) {
    return "<ATCWaypoint id=\"" + id + "\">\n<ATCWaypointType>User</ATCWaypointType>\n" +
           (position.empty() ? "" : "<WorldPosition>" + position + "</WorldPosition>\n") +
           "</ATCWaypoint>\n";
}

std::string PlannerPlan(const std::string& waypoints) {
    return "<LittleNavmap>\n<Flightplan>\n<Waypoints>\n" + waypoints +
           "</Waypoints>\n</Flightplan>\n</LittleNavmap>\n";
}

std::string PlannerWaypoint(const std::string& ident, const std::string& pos) {
    return "<Waypoint>\n<Ident>" + ident + "</Ident>\n" + pos + "\n</Waypoint>\n";
}

// This is a position the reader accepts, used wherever a case needs a valid waypoint beside a
// faulty one.
const std::string kGood = "N1\xB0 0' 0.00\",W1\xB0 0' 0.00\",+000100.00";

std::string Repeated(int count, const std::function<std::string(int)>& item) {
    std::string text;
    for (int i = 0; i < count; ++i) text += item(i);
    return text;
}

struct RefusalCase {
    const char* name;
    std::string plan;             // the file's bytes
    // `resize_file` extends the plan to this size without writing the bytes, so a 50 MiB case
    // costs no disk.
    std::uintmax_t size;          // when not 0, the file is made this long (sparse) instead
    std::string message;          // after "panelhost plan: PATH"
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusalCases[] = {
    {"MalformedXml", "<SimBase.Document>\n<FlightPlan.FlightPlan>\n<Title>x</Titel>\n", 0,
     ":3: malformed XML: Start-end tags mismatch"},
    // pugixml names the element left open.
    {"UnclosedXml", "<LittleNavmap>\n<Flightplan>\n", 0, ":2: malformed XML: "},
    {"OtherXml", "<gpx>\n<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n", 0,
     ":1: XML whose root element is <gpx>, not a flight plan (<SimBase.Document> or "
     "<LittleNavmap>)"},
    {"TwoFlightPlans",
     SimulatorPlan(AtcWaypoint("A", kGood) + "</FlightPlan.FlightPlan>\n<FlightPlan.FlightPlan>\n" +
                   AtcWaypoint("B", kGood)),
     0, ":10: a second <FlightPlan.FlightPlan>; a file holds one plan"},
    {"SimulatorWithoutWaypoints", SimulatorPlan(""), 0,
     ":6: no waypoints (<ATCWaypoint> elements) in the simulator XML plan"},
    {"PlannerWithoutWaypoints", PlannerPlan(""), 0,
     ":6: no waypoints (<Waypoint> elements) in the planner XML plan"},
    {"TextWithoutWaypoints", "[flightplan]\ntitle=T\n", 0, ":2: no waypoint lines"},
    {"OneWaypoint", SimulatorPlan(AtcWaypoint("A", kGood)), 0,
     ":5: 1 waypoint; a route needs at least two"},
    {"LatitudeOutOfRange",
     SimulatorPlan(AtcWaypoint("A", kGood) +
                   AtcWaypoint("B", "N91\xB0 0' 0.00\",W1\xB0 0' 0.00\",+0")),
     0, ":11: waypoint \"B\": <WorldPosition> \"N91? 0' 0.00\",W1? 0' 0.00\",+0\": latitude "
        "beyond 90 degrees"},
    {"SecondsNotANumber",
     SimulatorPlan(AtcWaypoint("A", "N1\xC2\xB0 0' x\",W1\xC2\xB0 0' 0\"") +
                   AtcWaypoint("B", kGood)),
     0, ":7: waypoint \"A\": <WorldPosition> \"N1?? 0' x\",W1?? 0' 0\"\": latitude: no seconds "
        "followed by \""},
    {"SimulatorWaypointWithoutPosition",
     SimulatorPlan(AtcWaypoint("A", kGood) + AtcWaypoint("B", "")), 0,
     ":9: waypoint \"B\" has no <WorldPosition>"},
    {"PlannerWaypointWithoutPosition",
     PlannerPlan(PlannerWaypoint("A", "") + PlannerWaypoint("B", "<Pos Lat=\"1\" Lon=\"2\"/>")), 0,
     ":4: waypoint \"A\" has no <Pos>"},
    {"PlannerLatitudeNotANumber",
     PlannerPlan(PlannerWaypoint("A", "<Pos Lat=\"1\" Lon=\"2\"/>") +
                 PlannerWaypoint("B", "<Pos Lat=\"N1\" Lon=\"2\"/>")),
     0, ":10: waypoint \"B\": <Pos> Lat=\"N1\": not a number"},
    {"PlannerLongitudeOutOfRange",
     PlannerPlan(PlannerWaypoint("A", "<Pos Lat=\"1\" Lon=\"-180.5\"/>") +
                 PlannerWaypoint("B", "<Pos Lat=\"1\" Lon=\"2\"/>")),
     0, ":6: waypoint \"A\": <Pos> Lon=\"-180.5\": beyond 180"},
    {"PlannerWithoutLongitude",
     PlannerPlan(PlannerWaypoint("A", "<Pos Lat=\"1\"/>") +
                 PlannerWaypoint("B", "<Pos Lat=\"1\" Lon=\"2\"/>")),
     0, ":6: waypoint \"A\": <Pos> has no Lon"},
    {"HundredXmlWaypoints",
     SimulatorPlan(Repeated(100, [](int i) { return AtcWaypoint("W" + std::to_string(i), kGood); })),
     0, ":401: more than 99 waypoints (100 in the plan); the unit holds at most 99"},
    {"TenThousandTextWaypoints",
     "[flightplan]\n" + Repeated(10000,
                                 [](int i) {
                                     return "waypoint." + std::to_string(i) +
                                            "=W, I, N1* 00.00', W1* 00.00',\n";
                                 }),
     0, ":101: more than 99 waypoints; the unit holds at most 99"},
    {"Utf16WithByteOrderMark", std::string("\xFF\xFE<\0S\0", 6), 0,
     ": UTF-16 text (byte-order mark FF FE); save the plan as UTF-8 or ANSI text"},
    {"Utf16BigEndian", std::string("\xFE\xFF\0<\0S", 6), 0,
     ": UTF-16 text (byte-order mark FE FF)"},
    {"Utf16WithoutByteOrderMark", std::string("<\0?\0x\0m\0l\0", 10), 0,
     ":1: a NUL byte: not UTF-8 or ANSI text"},
    {"FiftyMegabytes", "[flightplan]\n", 50u << 20, 
     ": 52428800 bytes, more than the 1048576 (1 MiB) a flight plan file may have; not read"},
};

class Refusal : public testing::TestWithParam<RefusalCase> {
protected:
    // The unit directory and its waypoint file exist so that `fly` has a file it must leave
    // unchanged.
    void SetUp() override {
        const RefusalCase& c = GetParam();
        dir_.Write("route.pln", c.plan);
        if (c.size != 0) fs::resize_file(plan_, c.size);
        fs::create_directory(dir_.path() / "unit");
        dir_.Write("unit/WAYPOINTS.DAT", kWaypoints);
    }

    // The one line a command prints for the case, with its exit status 2.
    void ExpectRefused(const ProgramRun& run, const std::string& command) const {
        EXPECT_EQ(run.status, 2) << run.output;
        // `rfind` anchored at 0 is a prefix test: the single line must begin with the command and
        // the plan's path.
        EXPECT_EQ(run.output.rfind("panelhost " + command + ": " + plan_.string(), 0), 0u)
            << run.output;
        EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
        // Exactly one newline means the refusal is one line with nothing else printed.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }

    static constexpr const char* kWaypoints = "1 0.10000000 0.20000000\n";
    WorkDir dir_;
    // `dir_` is declared before `plan_` and so is built first, which gives this initializer a
    // valid directory path.
    const fs::path plan_ = dir_.path() / "route.pln";
};

TEST_P(Refusal, ConvertSaysWhereAndWritesNothing) {
    const fs::path out = dir_.path() / "out.PLN";
    ExpectRefused(Panelhost({"plan", "convert", plan_.string(), out.string()}), "plan");
    EXPECT_FALSE(fs::exists(out));
    // Neither the output nor a partial ".part" file may be left by a refused conversion.
    EXPECT_FALSE(fs::exists(dir_.path() / "out.PLN.part"));
}

TEST_P(Refusal, FlyLeavesTheWaypointFileAsItWas) {
    const fs::path out = dir_.path() / "out";
    ExpectRefused(Panelhost({"fly", plan_.string(), "--dir", (dir_.path() / "unit").string(),
                             "--out", out.string()}),
                  "fly");
    EXPECT_EQ(dir_.Read("unit/WAYPOINTS.DAT"), kWaypoints);
    // A refused `fly` must not copy the plan into the unit directory as `PLAN.PLN`.
    EXPECT_FALSE(dir_.Exists("unit/PLAN.PLN"));
    EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusal, testing::ValuesIn(kRefusalCases), CaseName());

}  // namespace
