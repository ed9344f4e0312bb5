// The link's table and texts: the endpoint a crew writes, FlightGear's printed values, the
// conversions to the host's units, the stream's lines, and the table against what the unit reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "panelhost/flightgear/endpoint.h"
#include "panelhost/flightgear/properties.h"
#include "tests/flightgear/fake_flightgear.h"
#include "tests/support/case_name.h"
#include "cdu/mode_keys.h"
#include "tests/support/crew.h"

namespace {

// Marks a NaN result in the tables, and is the input that every conversion must pass through as
// NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// For a refused text only name, text and valid are used; the test returns before it reaches host,
// port or written.
struct EndpointCase {
    const char* name;
    const char* text;
    bool valid;
    const char* host;
    std::uint16_t port;
    const char* written;  // as messages write it
};

constexpr EndpointCase kEndpoints[] = {
    {"port_alone", "5401", true, "127.0.0.1", 5401, "127.0.0.1:5401"},
    {"name_and_port", "localhost:5401", true, "localhost", 5401, "localhost:5401"},
    {"address_and_port", "192.168.1.20:80", true, "192.168.1.20", 80, "192.168.1.20:80"},
    {"ipv6_in_brackets", "[::1]:5401", true, "::1", 5401, "[::1]:5401"},
    {"highest_port", "65533", true, "127.0.0.1", 65533, "127.0.0.1:65533"},
    {"port_without_neighbours", "65534", false, "", 0, ""},
    {"port_zero", "0", false, "", 0, ""},
    {"empty", "", false, "", 0, ""},
    {"no_port", "localhost:", false, "", 0, ""},
    {"no_host", ":5401", false, "", 0, ""},
    {"word", "flightgear", false, "", 0, ""},
    {"trailing_text", "5401x", false, "", 0, ""},
    {"negative", "-5401", false, "", 0, ""},
    {"ipv6_without_brackets", "::1:5401", false, "", 0, ""},
    {"empty_brackets", "[]:5401", false, "", 0, ""},
};

class EndpointText : public testing::TestWithParam<EndpointCase> {};

TEST_P(EndpointText, ReadsOrRefuses) {
    const EndpointCase& c = GetParam();
    const std::optional<flightgear::Endpoint> e = flightgear::ParseEndpoint(c.text);
    ASSERT_EQ(e.has_value(), c.valid);
    if (!c.valid) return;
    EXPECT_EQ(e->host, c.host);
    EXPECT_EQ(e->port, c.port);
    // 5401 gives 5402 for HTTP and 5403 for the stream.
    EXPECT_EQ(e->http_port(), c.port + 1);
    EXPECT_EQ(e->stream_port(), c.port + 2);
    EXPECT_EQ(e->text(), c.written);
}

INSTANTIATE_TEST_SUITE_P(Texts, EndpointText, testing::ValuesIn(kEndpoints), CaseName());

struct ValueCase {
    const char* name;
    const char* text;
    double value;  // NaN: expected NaN
};

// true and false read as 1 and 0, and a trailing \r is tolerated, but any other text after the
// number, or a decimal comma, gives NaN rather than the number's leading part.
constexpr ValueCase kValues[] = {
    {"decimal", "104.25", 104.25},
    {"negative", "-122.3017", -122.3017},
    {"exponent", "2.050058947e-09", 2.050058947e-09},
    {"plus_sign", "+3", 3},
    {"true", "true", 1},
    {"false", "false", 0},
    {"line_end_left", "28\r", 28},
    {"nan", "nan", kNaN},
    {"negative_nan", "-nan", kNaN},
    {"infinity", "inf", std::numeric_limits<double>::infinity()},
    {"empty", "", kNaN},
    {"text", "abc", kNaN},
    {"number_then_text", "12abc", kNaN},
    {"decimal_comma", "12,5", kNaN},
};

class PrintedValue : public testing::TestWithParam<ValueCase> {};

TEST_P(PrintedValue, Reads) {
    const double got = flightgear::ParseValue(GetParam().text);
    // NaN compares unequal to itself, so EXPECT_EQ cannot check it.
    if (std::isnan(GetParam().value)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintedValue, testing::ValuesIn(kValues), CaseName());

struct ConversionCase {
    const char* name;
    flightgear::Conversion conversion;
    double from;
    double to;
};

using flightgear::Conversion;
// West longitudes become east of 0 to 360: -122.3 becomes 237.7 * LON_UNITS_PER_DEG, and -180
// becomes 180. 100 kt is 185200 / 3600, about 51.44 m/s, and Mach 0.16 is 3276.8. A bus counts as
// powered only above 12 V, so 12 V itself reads 0.
constexpr ConversionCase kConversions[] = {
    {"latitude_north", Conversion::kLatitude, 47.5, 47.5 * LAT_UNITS_PER_DEG},
    {"latitude_south", Conversion::kLatitude, -33.86, -33.86 * LAT_UNITS_PER_DEG},
    {"longitude_east", Conversion::kLongitude, 151.2, 151.2 * LON_UNITS_PER_DEG},
    {"longitude_west", Conversion::kLongitude, -122.3, (360 - 122.3) * LON_UNITS_PER_DEG},
    {"longitude_180_west", Conversion::kLongitude, -180, 180 * LON_UNITS_PER_DEG},
    {"ground_speed", Conversion::kKnotsToMetres, 100, 100 * 1852.0 / 3600},
    {"mach", Conversion::kMach, 0.16, 0.16 * 20480},
    {"same", Conversion::kSame, -14.4, -14.4},
    {"flag_on", Conversion::kFlag, 1, 1},
    {"flag_off", Conversion::kFlag, 0, 0},
    {"bus_live", Conversion::kPoweredBus, 28, 1},
    {"bus_at_threshold", Conversion::kPoweredBus, 12, 0},
    {"bus_dead", Conversion::kPoweredBus, 0, 0},
};

class HostConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(HostConversion, GivesTheHostsUnits) {
    // DOUBLE_EQ allows a few units in the last place, since products such as 47.5 *
    // LAT_UNITS_PER_DEG may round differently.
    EXPECT_DOUBLE_EQ(flightgear::ToHost(GetParam().conversion, GetParam().from), GetParam().to);
    // A value that is not a number stays one, as the simulator would hand it over.
    EXPECT_TRUE(std::isnan(flightgear::ToHost(GetParam().conversion, kNaN)));
}

INSTANTIATE_TEST_SUITE_P(Conversions, HostConversion, testing::ValuesIn(kConversions), CaseName());

// The table against the unit itself: the host variables the linked unit looks up while it
// navigates, steers and shows its displays are those the table feeds, and the tick counter.
TEST(HostProperties, FeedEveryVariableTheUnitReads) {
    FakeHost host;
    host.RunStringCallbacks(true);
    Crew crew(host);
    for (int i = 0; i < 20; ++i) crew.Cycle();
    crew.Type(OnHold);
    // The host draws the display gauge: its displays' callbacks read the power inputs.
    host.table().ElementListUpdate(*Linkage.gauges[0]->element_list);
    std::set<std::uint32_t> looked_up(host.lookups().begin(), host.lookups().end());
    // The tick counter is looked up but fed by no table entry, so it is taken out before the
    // comparison.
    looked_up.erase(TOKEN_TICK);
    std::set<std::uint32_t> fed;
    for (const flightgear::HostProperty& p : flightgear::kHostProperties) {
        // insert returns false for a token already in the set, which catches a table that feeds
        // one token twice.
        EXPECT_TRUE(fed.insert(p.token).second) << "token " << p.token << " twice";
    }
    // Equality both ways: the table feeds nothing the unit does not read, and the unit reads
    // nothing the table leaves unfed.
    EXPECT_EQ(fed, looked_up);
}

TEST(HostProperties, HostValuesFollowTheTableInOrder) {
    flightgear::Sample s;
    s.latitude_deg = -33.86;
    s.longitude_deg = 151.2;
    s.ground_speed_kt = 250;
    s.mach = 0.45;
    s.oat_c = -20;
    s.wind_speed_kt = 35;
    s.wind_from_deg = 270;
    s.magvar_deg = 12.5;
    s.ap_engaged = 1;
    s.ap_heading_mode = 0;
    s.battery_switch = 1;
    s.bus_volts = 0;
    // Each value must be ToHost of the field its entry's member pointer names, in table order, so
    // reordering the table reorders HostValues.
    const auto values = flightgear::HostValues(s);
    ASSERT_EQ(values.size(), flightgear::kHostProperties.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const flightgear::HostProperty& p = flightgear::kHostProperties[i];
        EXPECT_EQ(values[i].token, p.token);
        EXPECT_EQ(values[i].value, flightgear::ToHost(p.conversion, s.*p.field)) << p.property;
    }
}

// A frame printed with the protocol file's formats reads back bit for bit.
TEST(StreamLine, PrintedAsTheProtocolFileSaysReadsBackExactly) {
    flightgear::Sample s;
    // Each field gets the last value times -7.123456789012345, plus 1e-9: 1/3, then about -2.3745,
    // then about 16.915, so the signs alternate and every value has a full set of significant
    // digits to lose in printing.
    double value = 1.0 / 3;
    for (const flightgear::StreamField& f : flightgear::kStreamFields) {
        s.*f.field = value;
        value = -value * 7.123456789012345 + 1e-9;
    }
    s.longitude_deg = -122.30173123456789;
    const flightgear::Sample back = flightgear::ParseStreamLine(FrameLine(s));
    for (const flightgear::StreamField& f : flightgear::kStreamFields) {
        // Bit patterns are compared, so a value one unit off in its last place fails here where
        // EXPECT_DOUBLE_EQ would pass.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.*f.field), std::bit_cast<std::uint64_t>(s.*f.field))
            << f.property;
    }
}

TEST(StreamLine, TheProtocolFileAsksForTheStreamsPropertiesInOrder) {
    const std::string xml = flightgear::ProtocolXml();
    std::size_t at = 0;
    for (const flightgear::StreamField& f : flightgear::kStreamFields) {
        const std::string node = "<node>" + std::string(f.property) + "</node>";
        const std::size_t found = xml.find(node, at);
        ASSERT_NE(found, std::string::npos) << node << " missing or out of order";
        // The search resumes past each node found, so a node that comes too early counts as
        // missing.
        at = found + node.size();
    }
    // Any node after the last field is a value the protocol asks for but the parser does not take.
    EXPECT_EQ(xml.find("<node>", at), std::string::npos) << "a value the parser does not take";
}

TEST(StreamLine, AWrongCountOfValuesIsRefusedWithTheCount) {
    const std::size_t expected = flightgear::kStreamFields.size();
    std::string too_many = FrameLine(flightgear::Sample{});
    // Inserted before the line's last character, so the extra value sits ahead of the line's end.
    too_many.insert(too_many.size() - 1, "\t1");
    for (const auto& [line, count] : std::vector<std::pair<std::string, std::size_t>>{
             {"", 1}, {"1\t2", 2}, {too_many, expected + 1}}) {
        try {
            flightgear::ParseStreamLine(line);
            // Reached only if the parser took a line with the wrong count.
            ADD_FAILURE() << "accepted a line of " << count << " values";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "a line of " + std::to_string(count) +
                                                 " values where " + std::to_string(expected) +
                                                 " are expected");
        }
    }
}

}  // namespace
