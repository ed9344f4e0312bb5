// The committed bitmaps and click are exactly what the generator writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "resource_files.h"
#include "tests/support/work_dir.h"

namespace {

// Lists only the directory's direct entries, by name. A set makes the comparison independent of
// directory order.
std::set<std::string> FileNames(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

TEST(Regenerate, GeneratorReproducesEveryCommittedFileByteForByte) {
    WorkDir work;
    // Both paths are quoted so that spaces survive the shell. A result of 0 means the generator
    // exited successfully.
    const std::string command = std::string("\"") + RESGEN + "\" --out \"" + work.path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::filesystem::path committed = ResourceDir();
    // Comparing the name sets first catches files that are extra or missing. The loop then checks
    // each committed file byte for byte.
    ASSERT_EQ(FileNames(work.path() / "bitmaps"), FileNames(committed / "bitmaps"));
    for (const std::string& name : FileNames(committed / "bitmaps"))
        EXPECT_TRUE(ReadFileBytes(work.path() / "bitmaps" / name) == ReadFileBytes(committed / "bitmaps" / name))
            << name << " differs from what resgen writes";
    EXPECT_TRUE(ReadFileBytes(work.path() / "click.wav") == ReadFileBytes(committed / "click.wav"))
        << "click.wav differs from what resgen writes";
}

}  // namespace
