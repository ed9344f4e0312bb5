// The import tests' fixture files, read by name.
#include "tests/import/import_fixture.h"

#include <fstream>
#include <sstream>

std::string ReadFixture(const std::string& name) {
    std::string path = name.find('/') == std::string::npos ? IMPORT_FIXTURES "/" + name : name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
