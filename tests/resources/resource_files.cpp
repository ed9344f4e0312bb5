// Every bitmap of the face table with its element, and the committed resource files read.
#include "resource_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "panel/face_table.h"

namespace {

BitmapCase CaseOf(const FaceElement& row) {
    // The file name joins the id and the element name; for example, id 12 and name "face" give
    // "12_face.bmp".
    return {row.bitmap, std::to_string(row.bitmap) + "_" + row.name + ".bmp", row.name,
            row.position.x, row.position.y, row.size.width, row.size.height};
}

}  // namespace

const std::vector<BitmapCase>& AllBitmaps() {
    // Built once, on the first call, and returned by reference, so the references BitmapOf hands
    // out stay valid for the whole run.
    static const std::vector<BitmapCase> all = [] {
        std::vector<BitmapCase> bitmaps;
        // Rows marked NO_RESOURCE have no bitmap. UPDATE_MARKER lies outside the table and is
        // appended last.
        for (const FaceElement& row : FACE_ELEMENTS)
            if (row.bitmap != NO_RESOURCE) bitmaps.push_back(CaseOf(row));
        bitmaps.push_back(CaseOf(UPDATE_MARKER));
        return bitmaps;
    }();
    return all;
}

// Returns the first case whose element matches; an unknown element is a fault in the test, so it
// throws logic_error.
const BitmapCase& BitmapOf(std::string_view element) {
    for (const BitmapCase& bitmap : AllBitmaps())
        if (bitmap.element == element) return bitmap;
    throw std::logic_error("no bitmap of an element " + std::string(element));
}

std::filesystem::path ResourceDir() { return RESOURCE_DIR; }

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    // Reads the whole file in binary mode, with no newline translation; an empty file gives an
    // empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBitmapFile(const BitmapCase& bitmap) {
    return ReadFileBytes(ResourceDir() / "bitmaps" / bitmap.file);
}

std::string BitmapName(const BitmapCase& bitmap) {
    std::string name = bitmap.file;
    // Drops the last four characters, the ".bmp" that CaseOf appends.
    return name.substr(0, name.size() - 4);
}
