// Reads a PNG file into a picture with libpng's simplified interface.
#include "tools/guidepics/png_reader.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

Picture ReadPng(const std::filesystem::path& path) {
    png_image image;
    // libpng's simplified interface needs a zeroed png_image with its version set before
    // begin_read.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    const std::string name = path.string();
    // On failure, libpng leaves its reason in image.message, which goes into the PngError.
    if (!png_image_begin_read_from_file(&image, name.c_str())) {
        throw PngError(name + ": " + image.message);
    }
    // Asking for RGBA makes libpng convert any stored format to 4 bytes per pixel. PNG_IMAGE_SIZE
    // is computed after this, for that format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw PngError(name + ": " + message);
    }
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    const png_byte* pixel = bytes.data();
    for (int y = 0; y < picture.height(); ++y) {
        // A row stride of 0 lets libpng pack the rows without padding, so one pointer walks every
        // pixel 4 bytes at a time in row order.
        for (int x = 0; x < picture.width(); ++x, pixel += 4) {
            picture.at(x, y) = Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
        }
    }
    return picture;
}
