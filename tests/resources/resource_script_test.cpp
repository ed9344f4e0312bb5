// The resource script numbers every bitmap of the face table and the click as the module's
// hosts expect, and names files that are there.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "host/unit_files.h"
#include "resource_files.h"

namespace {

struct ScriptEntry {
    std::uint32_t id;
    std::string type;
    std::string file;
};

// Keeps only lines of the form: decimal id, one word, a quoted file name. Every other line is
// skipped. If the script cannot be opened, getline fails at once and the list comes back empty,
// which fails the size check.
std::vector<ScriptEntry> ReadScript() {
    std::ifstream in(ResourceDir() / "QOR_INS.rc");
    const std::regex line_form(R"re(^(\d+)\s+(\w+)\s+"([^"]+)"\s*$)re");
    std::vector<ScriptEntry> entries;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, line_form))
            entries.push_back({static_cast<std::uint32_t>(std::stoul(m[1])), m[2], m[3]});
    }
    return entries;
}

TEST(ResourceScript, NumbersEveryBitmapAndTheClickSoundAndNothingElse) {
    // The expected order is AllBitmaps' order followed by the click, so the script must list its
    // entries in exactly that order.
    std::vector<ScriptEntry> expected;
    for (const BitmapCase& b : AllBitmaps())
        expected.push_back({b.id, "BITMAP", std::string("bitmaps/") + b.file});
    expected.push_back({CLICK_SOUND_RESOURCE, "SOUND", "click.wav"});

    const std::vector<ScriptEntry> entries = ReadScript();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i].id);
        EXPECT_EQ(entries[i].type, expected[i].type) << entries[i].id;
        EXPECT_EQ(entries[i].file, expected[i].file) << entries[i].id;
        // Each named file must also exist as a regular file under the resource directory.
        EXPECT_TRUE(std::filesystem::is_regular_file(ResourceDir() / entries[i].file))
            << entries[i].file;
    }
}

}  // namespace
