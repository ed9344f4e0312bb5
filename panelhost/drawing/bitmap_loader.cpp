// A module's bitmap resource decoded into a picture.
#include "panelhost/drawing/bitmap_loader.h"

#include <stdexcept>

#include "platform/dib_image.h"
#include "platform/module_resources.h"

// Failure shows only in `error`: the returned picture is then default-constructed, zero by zero,
// so callers must test `error` rather than the picture's size.
Picture LoadModuleBitmap(ResourceHandle module, std::uint32_t id, std::string& error) {
    const auto bytes = FindModuleResource(module, id, ResourceType::Bitmap);
    if (!bytes) {
        error = "the module has no bitmap " + std::to_string(id);
        return {};
    }
    ::RgbaImage decoded;
    try {
        decoded = DecodeDib(*bytes);
    } catch (const std::runtime_error& fault) {
        error = "bitmap " + std::to_string(id) + ": " + fault.what();
        return {};
    }
    Picture picture(decoded.width, decoded.height);
    for (int y = 0; y < decoded.height; ++y) {
        for (int x = 0; x < decoded.width; ++x) {
            const std::uint8_t* pixel = decoded.Pixel(x, y);
            // The decoded pixel's four bytes are taken in order as red, green, blue and alpha.
            picture.at(x, y) = Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
        }
    }
    return picture;
}
