// resgen: paints the display unit's bitmaps and synthesises its key click.
//
//   resgen --out DIR [--font FILE]
//
// writes DIR/bitmaps/<id>_<name>.bmp for the 29 bitmaps and DIR/click.wav. The output is the
// same byte for byte on every run; resources/ holds what it wrote.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bitmap_catalogue.h"
#include "click_sound.h"
#include "dib_file.h"
#include "palette.h"
#include "text.h"

namespace fs = std::filesystem;

namespace {

// Opens with truncation, so an earlier file is replaced. A failed open leaves the stream failed,
// so the write does nothing and the check after it catches both cases. It throws with the path,
// and main turns that into exit code 1.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The update-marker entry is a black canvas of its box size, not a crop of the face. Every other
// bitmap is cropped from a face painting and must not use pure black, because the preview's
// Sheet::Draw skips pure black pixels.
IndexedImage Paint(const Font& font, const BitmapEntry& bitmap) {
    if (bitmap.id == kUpdateMarkerId)
        return ToIndexed(Canvas(bitmap.box.width, bitmap.box.height, Rgb{0, 0, 0}));
    // Only palette entries that some pixel indexes are checked. Unused entries repeat the last
    // colour, so they cannot cause a false alarm.
    const IndexedImage image = ToIndexed(PaintFace(font, bitmap.state, bitmap.box).Crop(bitmap.box));
    for (std::uint8_t index : image.indices)
        if (image.palette[index] == Rgb{0, 0, 0})
            throw std::logic_error("bitmap " + std::to_string(bitmap.id) + " has pure black pixels");
    return image;
}

// Arguments are read as flag-value pairs. An unknown word, or --out or --font given last with no
// value, prints usage and returns 2. A repeated flag keeps its last value. --out is required, and
// --font falls back to RESGEN_DEFAULT_FONT.
int Run(int argc, char** argv) {
    fs::path out_dir;
    fs::path font_file = RESGEN_DEFAULT_FONT;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--font") && i + 1 < argc) {
            (arg == "--out" ? out_dir : font_file) = argv[++i];
        } else {
            std::cerr << "usage: resgen --out DIR [--font FILE]\n";
            return 2;
        }
    }
    if (out_dir.empty()) {
        std::cerr << "usage: resgen --out DIR [--font FILE]\n";
        return 2;
    }
    // The folder is created before the font is opened, so a bad font file still leaves an empty
    // bitmaps folder behind.
    fs::create_directories(out_dir / "bitmaps");
    const Font font(font_file);
    for (const BitmapEntry& bitmap : BitmapCatalogue()) {
        // File names are "<id>_<name>.bmp", for example id 3 with name "face" gives "3_face.bmp".
        // The preview looks bitmaps up by this "<id>_" prefix.
        const fs::path file =
            out_dir / "bitmaps" / (std::to_string(bitmap.id) + "_" + std::string(bitmap.name) + ".bmp");
        WriteFile(file, EncodeDibFile(Paint(font, bitmap)));
    }
    WriteFile(out_dir / "click.wav", EncodeWave(SynthesiseClick()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "resgen: " << e.what() << '\n';
        return 1;
    }
}
