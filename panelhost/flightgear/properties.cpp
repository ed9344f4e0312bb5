// The stream's protocol file and parser, and the host values of a frame, all from the one table.
#include "panelhost/flightgear/properties.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace flightgear {

std::string ProtocolXml() {
    std::string xml =
        "<?xml version=\"1.0\"?>\n"
        "<!-- Written by fgbridge: what FlightGear sends the INS bridge on every frame. -->\n"
        "<PropertyList>\n"
        " <generic>\n"
        "  <output>\n"
        "   <line_separator>newline</line_separator>\n"
        "   <var_separator>tab</var_separator>\n";
    for (const StreamField& f : kStreamFields) {
        xml += "   <chunk><type>double</type><format>%.17g</format><node>";
        xml += f.property;
        xml += "</node></chunk>\n";
    }
    xml +=
        "  </output>\n"
        " </generic>\n"
        "</PropertyList>\n";
    return xml;
}

namespace {

// The shortest text that reads back as the same double.
std::string Shortest(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string ConversionText(Conversion conversion) {
    switch (conversion) {
    case Conversion::kLatitude: return "degrees x " + Shortest(LAT_UNITS_PER_DEG);
    case Conversion::kLongitude:
        return "degrees, plus 360 when west, x " + Shortest(LON_UNITS_PER_DEG);
    case Conversion::kKnotsToMetres:
        return "knots x " + Shortest(METRES_PER_NM) + " / " + Shortest(SECONDS_PER_HOUR);
    case Conversion::kMach: return "Mach number x " + Shortest(MACH_UNITS);
    case Conversion::kSame: return "as it is";
    case Conversion::kFlag: return "true 1, false 0";
    case Conversion::kPoweredBus: return "1 above " + Shortest(kPoweredBusVolts) + " volts, else 0";
    }
    return "";
}

std::array<HostValue, kHostProperties.size()> HostValues(const Sample& sample) {
    std::array<HostValue, kHostProperties.size()> values{};
    for (std::size_t i = 0; i < kHostProperties.size(); ++i) {
        const HostProperty& p = kHostProperties[i];
        values[i] = {p.token, ToHost(p.conversion, sample.*p.field)};
    }
    return values;
}

// Spaces and CRs are trimmed, but tabs are not, since ParseStreamLine has already split on them; "
// 1.5\r" reads as 1.5.
double ParseValue(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    if (text == "true") return 1;
    if (text == "false") return 0;
    // std::from_chars takes no leading '+', so it is dropped here: "+2" reads as 2.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    // from_chars also accepts "nan" and "inf", so FlightGear's printing of those passes through as
    // NaN and infinity.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Anything after the number, as in "12abc", or a number too large for a double, as in "1e999",
    // gives NaN rather than a partial value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

Sample ParseStreamLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    Sample sample;
    std::size_t count = 0;
    // Each tab-separated piece is one value, so a line with no tab is one value, and an empty line
    // is one NaN value. A trailing tab adds an empty value, which makes the count one too many.
    while (true) {
        const std::size_t tab = line.find('\t');
        const std::string_view value = line.substr(0, tab);
        // Values past the table are counted but not stored, so the error message reports the
        // line's real count.
        if (count < kStreamFields.size()) sample.*kStreamFields[count].field = ParseValue(value);
        ++count;
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    if (count != kStreamFields.size()) {
        throw std::invalid_argument("a line of " + std::to_string(count) + " values where " +
                                    std::to_string(kStreamFields.size()) + " are expected");
    }
    return sample;
}

}  // namespace flightgear
