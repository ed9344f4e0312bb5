// The panel builder's guide names every word a scenario may use for the host's variables, the
// face's controls, the displays and the face's elements, so the guide keeps up with the host.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "panel/face_table.h"
#include "panelhost/modulehost/host_variables.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/scenario/scenario.h"
#include "tests/support/case_name.h"
#include "tests/support/source_file.h"

namespace {

// Stream extraction splits on any run of blanks, tabs or line breaks, so leading, trailing or
// doubled blanks give no empty words, and an all-blank string gives an empty vector.
std::vector<std::string> SplitBlanks(std::string_view names) {
    std::vector<std::string> words;
    std::istringstream in{std::string(names)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Variable and control names come as one blank-separated string each, hence the split.
std::vector<std::string> VariableNames() { return SplitBlanks(PersonUnitVariableNames()); }
std::vector<std::string> ControlWords() { return SplitBlanks(ControlNames()); }
std::vector<std::string> DisplayNames() {
    std::vector<std::string> names;
    for (const scenario::Display& display : scenario::kDisplays) names.emplace_back(display.name);
    return names;
}
std::vector<std::string> ElementNames() {
    std::vector<std::string> names;
    for (const FaceElement& element : FACE_ELEMENTS) names.emplace_back(element.name);
    // Appended after the table's elements so that its name is checked against the guide as well.
    names.emplace_back(UPDATE_MARKER.name);
    return names;
}

// Pairs a case name with a function that yields the names, so the names are gathered only when the
// test runs.
struct NameSource {
    const char* name;
    std::vector<std::string> (*names)();
};

const NameSource kSources[] = {
    {"set_variables", VariableNames},
    {"controls", ControlWords},
    {"displays", DisplayNames},
    {"elements", ElementNames},
};

std::string BuilderGuide() { return ReadSourceFile("docs/panel-builder-guide.md"); }

class GuideNamesTest : public testing::TestWithParam<NameSource> {};

// Searching for the name between backquotes means a name inside a longer quoted word does not
// count: `speed` is not found in `speed_max`.
TEST_P(GuideNamesTest, EveryNameStandsInTheGuideInBackquotes) {
    const std::string guide = BuilderGuide();
    const std::vector<std::string> names = GetParam().names();
    // A source that yields no names fails here instead of passing with nothing checked.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // EXPECT, not ASSERT, so one run reports every missing name, not just the first.
        EXPECT_NE(guide.find("`" + name + "`"), std::string::npos)
            << "docs/panel-builder-guide.md does not name `" << name << "`";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GuideNamesTest, testing::ValuesIn(kSources),
                         CaseName());

}  // namespace
