// A fresh scratch directory made the working directory for the life of the object.
#include "tests/support/work_dir.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

// The old directory is captured before the change so the destructor can return to it.
// create_directories also succeeds if the random name exists already.
WorkDir::WorkDir() : previous_(fs::current_path()) {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("ins-test-" + std::to_string(seed()));
    fs::create_directories(path_);
    fs::current_path(path_);
}

WorkDir::~WorkDir() {
    // The error_code overloads keep the destructor from throwing. A failed removal is left in
    // place.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void WorkDir::Write(const std::string& name, const std::string& contents) const {
    // Binary mode writes the contents without newline translation, replacing any earlier file.
    std::ofstream out(path_ / name, std::ios::binary);
    out << contents;
}

std::string WorkDir::Read(const std::string& name) const {
    // A missing file leaves the stream without content, so the result is empty.
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WorkDir::Exists(const std::string& name) const {
    return fs::exists(path_ / name);
}
