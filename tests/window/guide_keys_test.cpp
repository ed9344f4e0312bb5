// The panel builder's guide lists every key of the window's key map, so a key added or moved in
// the table shows up as a fault here rather than as a stale guide.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "panelhost/commands/window/key_map.h"
#include "tests/support/case_name.h"
#include "tests/support/source_file.h"

namespace window {
// Cases print as their keys in test listings, not as the bytes of the record.
void PrintTo(const KeyBinding& binding, std::ostream* out) { *out << binding.label; }
}  // namespace window

namespace {

std::string BuilderGuide() { return ReadSourceFile("docs/panel-builder-guide.md"); }

// The keys of a binding as the user reads them ("i, keypad +" is `i` and `keypad +`); the
// mouse wheel stands beside the page keys in words.
std::vector<std::string> KeyWords(const window::KeyBinding& binding) {
    std::vector<std::string> words;
    std::string label = binding.label;
    for (std::size_t start = 0; start <= label.size();) {
        const std::size_t comma = label.find(", ", start);
        const std::string word = label.substr(start, comma - start);
        if (word != "wheel") words.push_back(word);
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    return words;
}

class GuideKeys : public testing::TestWithParam<window::KeyBinding> {};

TEST_P(GuideKeys, StandInTheBuildersGuideInBackquotes) {
    static const std::string guide = BuilderGuide();
    for (const std::string& word : KeyWords(GetParam())) {
        // The ten digit keys share one row, "`0` to `9`".
        const bool digit = word.size() == 1 && word[0] >= '0' && word[0] <= '9';
        const std::string wanted = digit ? "`0` to `9`" : "`" + word + "`";
        EXPECT_NE(guide.find(wanted), std::string::npos)
            << wanted << " (" << GetParam().meaning << ") is missing from the key table of "
            << "docs/panel-builder-guide.md";
    }
}

INSTANTIATE_TEST_SUITE_P(KeyMap, GuideKeys, testing::ValuesIn(window::KeyBindings()),
                         CaseNameBy{[](const window::KeyBinding& binding) {
                             return std::string(binding.meaning);
                         }});

}  // namespace
