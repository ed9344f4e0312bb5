// Stand-ins for the picture pieces in a panelhost built without libpng and FreeType
// (PANELHOST_PICTURES=OFF, e.g. for Windows, where Debian has neither): everything but drawing
// works; `snapshot` says why it cannot.
#include "panelhost/drawing/png_writer.h"
#include "panelhost/drawing/text_renderer.h"

namespace {

constexpr const char* kUnavailable =
    "pictures are unavailable: this panelhost was built without libpng and FreeType";

}  // namespace

struct TextRenderer::Library {};
struct TextRenderer::Font {};

TextRenderer::TextRenderer() {
    throw FontError(kUnavailable);
}

TextRenderer::~TextRenderer() = default;

void TextRenderer::DrawCentred(Picture&, std::string_view, const PixelBox&, std::string_view,
                               std::uint32_t, Rgba) {
    throw FontError(kUnavailable);
}

void WritePng(const Picture&, const std::filesystem::path&) {
    throw PngError(kUnavailable);
}
