// A file of the source tree read whole, for tests that hold documentation to the code. The test
// target defines INS_SOURCE_DIR as the tree's root.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadSourceFile(const std::string& relative) {
    const std::string path = std::string(INS_SOURCE_DIR) + "/" + relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
