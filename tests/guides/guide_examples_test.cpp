// The guides' examples and tables held to the code and to the scenarios that draw the guides'
// pictures: the panel builder's table of host variables against the tokens the unit reads and
// the host's names and units for them, its panel.cfg against the module's gauges and the face's
// size, its fonts against the face's, the scenarios it shows against docs/scenarios/; the
// pilot's guide's selector examples against the inputs and the displays of their scenario.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cdu/mode_keys.h"
#include "panel/face_table.h"
#include "panelhost/modulehost/host_variables.h"
#include "tests/support/crew.h"
#include "tests/support/source_file.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string BuilderGuide() { return ReadSourceFile("docs/panel-builder-guide.md"); }

// The cells of a table row "| a | b |", trimmed.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::string inner = row.substr(1, row.rfind('|') - 1);
    std::size_t start = 0;
    while (start <= inner.size()) {
        const std::size_t end = inner.find('|', start);
        std::string cell = inner.substr(start, end == std::string::npos ? end : end - start);
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return cells;
}

// The body rows of the table whose header row begins with `header`.
std::vector<std::vector<std::string>> TableRows(const std::vector<std::string>& lines,
                                                const std::string& header) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(header, 0) != 0) continue;
        for (std::size_t k = i + 2; k < lines.size() && lines[k].rfind("|", 0) == 0; ++k) {
            rows.push_back(Cells(lines[k]));
        }
        break;
    }
    return rows;
}

// The lines of the indented block (four blanks) that begins with `first`, unindented, up to the
// first line that is neither indented nor blank, blank lines at its end dropped.
std::vector<std::string> IndentedBlock(const std::vector<std::string>& lines, std::size_t start) {
    std::vector<std::string> block;
    for (std::size_t k = start; k < lines.size(); ++k) {
        if (lines[k].rfind("    ", 0) == 0) {
            block.push_back(lines[k].substr(4));
        } else if (lines[k].empty()) {
            block.push_back("");
        } else {
            break;
        }
    }
    while (!block.empty() && block.back().empty()) block.pop_back();
    return block;
}

// --- The host variables a scenario's `token` sets -------------------------------------------

// The tokens the linked unit looks up while it navigates, steers, takes a HOLD click and has
// its displays drawn.
std::set<std::uint32_t> TokensTheUnitReads() {
    FakeHost host;
    host.RunStringCallbacks(true);
    Crew crew(host);
    for (int i = 0; i < 20; ++i) crew.Cycle();
    crew.Type(OnHold);
    host.table().ElementListUpdate(*Linkage.gauges[0]->element_list);
    return {host.lookups().begin(), host.lookups().end()};
}

struct VariableRow {
    std::uint32_t token;
    std::string unit;
    std::string same_value;   // "`set NAME X` = `token ID V`", or what stands instead
};

std::vector<VariableRow> VariableRows() {
    std::vector<VariableRow> rows;
    for (const auto& cells : TableRows(Lines(BuilderGuide()), "| Token | The simulator's unit |")) {
        if (cells.size() != 4 || cells[0].size() < 3) {
            ADD_FAILURE() << "a row of the host variables' table has " << cells.size()
                          << " cells: " << (cells.empty() ? "" : cells[0]);
            continue;
        }
        rows.push_back({static_cast<std::uint32_t>(std::atoi(cells[0].c_str() + 1)), cells[1],
                        cells[2]});
    }
    return rows;
}

TEST(HostVariablesTable, NamesEveryTokenTheUnitReadsAndNoOther) {
    std::set<std::uint32_t> in_guide;
    for (const VariableRow& row : VariableRows()) {
        EXPECT_TRUE(in_guide.insert(row.token).second) << "token " << row.token << " twice";
    }
    EXPECT_EQ(in_guide, TokensTheUnitReads());
}

// Each row's `set` line sets its token to the very value of its `token` line, through the
// host's own conversion: the row's name, token and unit are the host's.
TEST(HostVariablesTable, EachSetLineGivesItsRowsTokenAndValue) {
    const std::regex same(R"(^`set (\S+) (\S+)` = `token (\d+) (\S+)`$)");
    std::set<std::string> named;
    for (const VariableRow& row : VariableRows()) {
        std::smatch m;
        if (!std::regex_match(row.same_value, m, same)) {
            std::istringstream names{std::string(PersonUnitVariableNames())};
            for (std::string name; names >> name;) {
                EXPECT_NE(FindPersonUnitVariable(name)->token, row.token)
                    << "token " << row.token << " is set " << name << ", which its row omits";
            }
            continue;
        }
        const std::string name = m[1];
        named.insert(name);
        const PersonUnitVariable* variable = FindPersonUnitVariable(name);
        ASSERT_NE(variable, nullptr) << "set " << name << " is not a variable name";
        EXPECT_EQ(variable->token, row.token) << name;
        EXPECT_EQ(std::stoul(m[3].str()), row.token) << name;
        EXPECT_EQ(variable->to_host(std::strtod(m[2].str().c_str(), nullptr)),
                  std::strtod(m[4].str().c_str(), nullptr))
            << "set " << name << " " << m[2] << " in " << row.unit;
    }
    std::istringstream names{std::string(PersonUnitVariableNames())};
    for (std::string name; names >> name;) {
        EXPECT_TRUE(named.count(name)) << "set " << name << " has no row in the guide's table";
    }
}

// --- The panel.cfg example --------------------------------------------------------------------

struct PanelWindow {
    std::map<std::string, std::string> values;
    std::vector<std::string> gauges;   // the values of its gaugeNN lines
};

std::map<std::string, PanelWindow> PanelCfgExample() {
    const std::vector<std::string> lines = Lines(BuilderGuide());
    std::map<std::string, PanelWindow> sections;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "    [Window Titles]") continue;
        std::string section;
        for (const std::string& line : IndentedBlock(lines, i)) {
            if (line.empty() || line.rfind("//", 0) == 0) continue;
            if (line.front() == '[') {
                section = line.substr(1, line.find(']') - 1);
                sections[section];
                continue;
            }
            const auto equals = line.find('=');
            EXPECT_NE(equals, std::string::npos) << line;
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals);
            const std::string value = line.substr(equals + 1);
            if (key.rfind("gauge", 0) == 0) {
                sections[section].gauges.push_back(value);
            } else {
                sections[section].values[key] = value;
            }
        }
        break;
    }
    return sections;
}

TEST(PanelCfgExample, PlacesEachGaugeOnceUpdateOnTheMainWindowFaceOnItsOwn) {
    const auto sections = PanelCfgExample();
    ASSERT_TRUE(sections.count("Window Titles")) << "no panel.cfg example in the guide";
    const auto& titles = sections.at("Window Titles").values;
    std::set<std::string> windows;
    for (const auto& [name, window] : sections) {
        if (name == "Window Titles") continue;
        windows.insert(name);
        EXPECT_TRUE(titles.count(name)) << "[" << name << "] has no title";
    }
    for (const auto& [name, title] : titles) {
        EXPECT_TRUE(windows.count(name)) << name << " is titled but has no section";
    }

    // Where each gauge of the module is placed: window, then the line's "x, y, w, h".
    const std::string module = INS_MODULE_NAME;
    std::map<std::string, std::pair<std::string, std::string>> placed;
    for (const auto& [name, window] : sections) {
        for (const std::string& gauge : window.gauges) {
            const auto comma = gauge.find(',');
            const std::string gauge_name = gauge.substr(0, comma);
            EXPECT_TRUE(placed.emplace(gauge_name, std::pair{name, gauge.substr(comma + 2)}).second)
                << gauge_name << " placed twice";
        }
    }
    const GaugeHeader& face_gauge = *Linkage.gauges[0];
    const GaugeHeader& update_gauge = *Linkage.gauges[1];
    ASSERT_EQ(placed.size(), 2u);
    const std::string update_name = module + "!" + update_gauge.gauge_name;
    const std::string face_name = module + "!" + face_gauge.gauge_name;
    ASSERT_TRUE(placed.count(update_name)) << update_name << " is not placed";
    ASSERT_TRUE(placed.count(face_name)) << face_name << " is not placed";

    // The navigation on the main window, which is always loaded.
    EXPECT_EQ(placed[update_name].first, "Window00");
    EXPECT_EQ(sections.at("Window00").values.at("visible"), "1");

    // The face on a window of its own, at the face's own size.
    const std::string& face_window = placed[face_name].first;
    EXPECT_NE(face_window, "Window00");
    const int face_row = FindFaceElementRow("face");
    ASSERT_GE(face_row, 0);
    const FaceElement* face = &FACE_ELEMENTS[face_row];
    const std::string w = std::to_string(face->size.width), h = std::to_string(face->size.height);
    EXPECT_EQ(placed[face_name].second, "0, 0, " + w + ", " + h);
    EXPECT_EQ(sections.at(face_window).values.at("size_mm"), w + "," + h);
    EXPECT_EQ(sections.at(face_window).gauges.size(), 1u);
}

// --- The fonts ---------------------------------------------------------------------------------

TEST(FontsSection, NamesEveryFontTheFaceAsksFor) {
    const std::vector<std::string> lines = Lines(BuilderGuide());
    std::string section;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line.rfind("#", 0) == 0) inside = line.rfind("### ", 0) == 0 &&
                                              line.find("fonts") != std::string::npos;
        if (inside) section += line + "\n";
    }
    ASSERT_FALSE(section.empty()) << "the guide has no section about fonts";
    for (const FaceElement& element : FACE_ELEMENTS) {
        if (element.font == nullptr) continue;
        EXPECT_NE(section.find("\"" + std::string(element.font) + "\""), std::string::npos)
            << "the fonts section does not name \"" << element.font << "\"";
    }
}

// --- The scenarios the builder's guide shows ---------------------------------------------------

TEST(GuideScenarios, EachShownIsTheOneInDocsScenarios) {
    const std::vector<std::string> lines = Lines(BuilderGuide());
    const std::regex first(R"(^    # ([a-z0-9-]+\.scn): .*$)");
    int shown = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, first)) continue;
        ++shown;
        std::vector<std::string> block = IndentedBlock(lines, i);
        // The block ends where the command that runs it begins.
        for (std::size_t k = 0; k < block.size(); ++k) {
            if (block[k].empty()) {
                block.resize(k);
                break;
            }
        }
        EXPECT_EQ(block, Lines(ReadSourceFile("docs/scenarios/" + m[1].str())))
            << "the guide's " << m[1] << " is not docs/scenarios/" << m[1];
    }
    EXPECT_GE(shown, 2);
}

// --- The pilot's guide's selector examples -----------------------------------------------------

// The `set` lines of the table of inputs, the selector paragraphs' first two texts (left and
// right display), against fly-waypoint.scn: its `set` lines before its first click, and each
// `expect text left` with the `expect text right` after it.
TEST(PilotGuideSelectorExamples, GiveEveryInputAndTheFiguresOfTheirScenario) {
    const std::vector<std::string> guide = Lines(ReadSourceFile("docs/pilot-guide.md"));
    const std::vector<std::string> scenario =
        Lines(ReadSourceFile("docs/scenarios/fly-waypoint.scn"));

    std::set<std::string> stated;
    const std::regex quoted("`([^`]*)`");
    for (const auto& cells : TableRows(guide, "| What the simulator tells the unit |")) {
        ASSERT_EQ(cells.size(), 3u);
        for (std::sregex_iterator m(cells[2].begin(), cells[2].end(), quoted), end; m != end;
             ++m) {
            stated.insert((*m)[1]);
        }
    }
    std::set<std::string> set_lines;
    for (const std::string& line : scenario) {
        if (line.rfind("click ", 0) == 0) break;
        if (line.rfind("set ", 0) == 0) set_lines.insert(line);
    }
    EXPECT_EQ(stated, set_lines);

    std::set<std::pair<std::string, std::string>> expected;
    const std::regex text(R"re(^expect text (left|right) "(.*)"$)re");
    std::optional<std::string> left;
    for (const std::string& line : scenario) {
        std::smatch m;
        if (!std::regex_match(line, m, text)) continue;
        if (m[1] == "left") {
            left = m[2];
        } else if (left) {
            expected.emplace(*left, m[2]);
            left.reset();
        }
    }
    int paragraphs = 0;
    for (const char* selector : {"**POS**", "**WPT**", "**DIS GS**", "**HDG TIME**"}) {
        for (std::size_t i = 0; i < guide.size(); ++i) {
            if (guide[i].rfind(selector, 0) != 0) continue;
            ++paragraphs;
            std::string paragraph;
            for (std::size_t k = i; k < guide.size() && !guide[k].empty(); ++k) {
                paragraph += guide[k] + " ";
            }
            std::vector<std::string> figures;
            for (std::sregex_iterator m(paragraph.begin(), paragraph.end(), quoted), end;
                 m != end && figures.size() < 2; ++m) {
                figures.push_back((*m)[1]);
            }
            ASSERT_EQ(figures.size(), 2u) << selector;
            EXPECT_TRUE(expected.count({figures[0], figures[1]}))
                << selector << ": `" << figures[0] << "` and `" << figures[1]
                << "` are not the displays fly-waypoint.scn expects";
        }
    }
    EXPECT_EQ(paragraphs, 4);
}

}  // namespace
