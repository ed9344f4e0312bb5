// Pictures written as PNG files with libpng.
#include "panelhost/drawing/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng calls this on any error with the pointer given at creation, here the caller's error
// string; the message is stored there before jumping back to the setjmp in WriteRows.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, nullptr);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp returns nonzero only when OnPngError jumps back. That path frees both structures and
    // keeps libpng's message, falling back to out of memory when info could not be made.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (error.empty()) error = "out of memory";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void WritePng(const Picture& image, const std::filesystem::path& path) {
    // The deleter closes the file on every throw below; the success path releases it so that the
    // result of fclose itself can be checked.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "wb"));
    if (!file) {
        throw PngError(path.string() + ": cannot create: " + std::strerror(errno));
    }
    std::vector<png_byte> bytes;
    // Pixels are packed four bytes each with no row padding, so row y starts y * width * 4 bytes
    // in. The row pointers point into `bytes`, which must outlive WriteRows.
    bytes.reserve(static_cast<std::size_t>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba& pixel = image.at(x, y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(bytes.data() + static_cast<std::size_t>(y) * image.width() * 4);
    }
    std::string error;
    if (!WriteRows(file.get(), image.width(), image.height(), rows.data(), error)) {
        throw PngError(path.string() + ": cannot write the picture: " + error);
    }
    // fclose flushes buffered output, so a write failure can first show up here.
    if (std::fclose(file.release()) != 0) {
        throw PngError(path.string() + ": cannot write: " + std::strerror(errno));
    }
}
