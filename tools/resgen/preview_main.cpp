// respreview: shows what a panel shows. Reads the bitmaps from a resource folder and writes one
// PNG with the face as loaded, the face with every lamp lit and every key pressed, and the
// selector and lever images enlarged.
//
//   respreview RESOURCE_DIR OUT.png [SCALE]
//
// SCALE (1 to 8, default 1) enlarges the whole sheet to look at details.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "face_layout.h"
#include "panel/face_table.h"
#include "platform/dib_image.h"

namespace fs = std::filesystem;

namespace {

// Sheet holds an RGB buffer of 3 bytes per pixel, row by row. It starts filled with grey 40, which
// shows through wherever images leave pure black out.
class Sheet {
public:
    Sheet(int width, int height) : width_(width), height_(height), rgb_(std::size_t(width) * height * 3, 40) {}

    // Draws `image` at (x, y) enlarged `scale` times; pure black is left out, as the host does.
    void Draw(const RgbaImage& image, int x, int y, int scale = 1) {
        // Enlarges by repeating pixels: each source pixel covers a scale by scale square. Pixels
        // falling outside the sheet are dropped.
        for (int sy = 0; sy < image.height * scale; ++sy)
            for (int sx = 0; sx < image.width * scale; ++sx) {
                const std::uint8_t* p = image.Pixel(sx / scale, sy / scale);
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
                const int tx = x + sx, ty = y + sy;
                if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
                std::uint8_t* out = rgb_.data() + (std::size_t(ty) * width_ + tx) * 3;
                out[0] = p[0], out[1] = p[1], out[2] = p[2];
            }
    }

    // `scale` here enlarges the finished sheet while writing and is separate from Draw's scale.
    // libpng reports errors by jumping back to the setjmp. That branch frees the write structures
    // and throws with the path.
    void WritePng(const fs::path& path, int scale) const {
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.string().c_str(), "wb"), std::fclose);
        if (!file) throw std::runtime_error("cannot write " + path.string());
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!info) throw std::runtime_error("libpng could not start");
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            throw std::runtime_error("libpng failed writing " + path.string());
        }
        png_init_io(png, file.get());
        png_set_IHDR(png, info, width_ * scale, height_ * scale, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Each output row repeats source row y/scale, with each source pixel written `scale` times
        // across.
        std::vector<std::uint8_t> row(std::size_t(width_) * scale * 3);
        for (int y = 0; y < height_ * scale; ++y) {
            for (int x = 0; x < width_ * scale; ++x)
                for (int c = 0; c < 3; ++c)
                    row[std::size_t(x) * 3 + c] = rgb_[(std::size_t(y / scale) * width_ + x / scale) * 3 + c];
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgb_;
};

// Returns the first file in the bitmaps folder whose name starts with "<id>_". The underscore
// keeps id 1 from matching "12_x.bmp". Decode errors are thrown again with the file path in front.
RgbaImage Load(const fs::path& dir, std::uint32_t id) {
    for (const auto& entry : fs::directory_iterator(dir / "bitmaps")) {
        const std::string name = entry.path().filename().string();
        // rfind with a start position of 0 can only match at position 0, so this is a prefix test.
        if (name.rfind(std::to_string(id) + "_", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        try {
            return DecodeDibFile(bytes);
        } catch (const std::exception& e) {
            throw std::runtime_error(entry.path().string() + ": " + e.what());
        }
    }
    throw std::runtime_error("no bitmap " + std::to_string(id) + " in " + (dir / "bitmaps").string());
}

// Draws the image of `row` where it sits on a face drawn at (x, y).
void DrawOnFace(Sheet& sheet, const fs::path& dir, const FaceElement& row, int x, int y) {
    sheet.Draw(Load(dir, row.bitmap), x + row.position.x, y + row.position.y);
}

// Lays out three copies of the face side by side with kGap margins: the face as loaded, the face
// with lamps lit, and the face with keys pressed. Below them, each selectable icon is drawn at
// double size.
int Run(const fs::path& dir, const fs::path& out, int scale) {
    constexpr int kGap = 10;
    // The first row of FACE_ELEMENTS is taken as the face, and its size drives the whole layout.
    const FaceElement& face_row = FACE_ELEMENTS[0];
    const int face_w = face_row.size.width, face_h = face_row.size.height;
    // The knob and lever images: the icons the host could select among.
    std::vector<const FaceElement*> pointers;
    int pointer_h = 0;
    for (const FaceElement& row : FACE_ELEMENTS) {
        // Icons with two or more images are the selector and lever pictures. The tallest of them
        // sets the height of the lower strip.
        if (row.kind != ELEMENT_ICON || row.icon_count < 2) continue;
        pointers.push_back(&row);
        pointer_h = std::max(pointer_h, row.size.height);
    }
    // The height holds the face row, the doubled icons (2 * pointer_h) and three gaps.
    Sheet sheet(3 * face_w + 4 * kGap, face_h + 2 * pointer_h + 3 * kGap);
    const RgbaImage face = Load(dir, face_row.bitmap);

    sheet.Draw(face, kGap, kGap);  // as loaded: no lamp, no knob, no lever

    const int lit_x = 2 * kGap + face_w;
    sheet.Draw(face, lit_x, kGap);
    // The middle face shows every icon row flagged IMAGE_BRIGHT, plus one knob position and one
    // lever position.
    for (const FaceElement& row : FACE_ELEMENTS)
        if (row.kind == ELEMENT_ICON && (row.image_flags & IMAGE_BRIGHT) != 0)
            DrawOnFace(sheet, dir, row, lit_x, kGap);
    DrawOnFace(sheet, dir, FaceRow("knob_wpt"), lit_x, kGap);
    DrawOnFace(sheet, dir, FaceRow("auto_knob"), lit_x, kGap);

    const int pressed_x = 3 * kGap + 2 * face_w;
    sheet.Draw(face, pressed_x, kGap);
    // The right face shows the pressed image of each mouse area that has one. It also shows the
    // other knob and lever images, so the two faces together show both sets.
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS)
        if (area.pressed_image != nullptr)
            DrawOnFace(sheet, dir, FaceRow(area.pressed_image), pressed_x, kGap);
    DrawOnFace(sheet, dir, FaceRow("knob_hdg_time"), pressed_x, kGap);
    DrawOnFace(sheet, dir, FaceRow("man_knob"), pressed_x, kGap);

    int x = kGap;
    const int y = 2 * kGap + face_h;
    for (const FaceElement* row : pointers) {
        sheet.Draw(Load(dir, row->bitmap), x, y, 2);
        // Advances past the doubled width plus one gap.
        x += 2 * row->size.width + kGap;
    }
    sheet.WritePng(out, scale);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, which the range check below rejects. argv[3] is
    // read only when argc is 4.
    const int scale = argc == 4 ? std::atoi(argv[3]) : 1;
    if (argc < 3 || argc > 4 || scale < 1 || scale > 8) {
        std::cerr << "usage: respreview RESOURCE_DIR OUT.png [SCALE]\n";
        return 2;
    }
    try {
        return Run(argv[1], argv[2], scale);
    } catch (const std::exception& e) {
        std::cerr << "respreview: " << e.what() << '\n';
        return 1;
    }
}
