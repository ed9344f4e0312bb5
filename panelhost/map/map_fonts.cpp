// Font faces for Cairo from FreeType faces. Cairo may keep a face in its caches after the last
// reference is dropped, so each FreeType face, with a FreeType library of its own, is released
// only when Cairo destroys the font face that holds it.
#include "panelhost/map/map_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

#include "panelhost/drawing/font_files.h"
#include "panelhost/map/map_error.h"

namespace moving_map {
namespace {

struct FaceOwner {
    FT_Library library;
    FT_Face face;
};

const cairo_user_data_key_t kFaceOwnerKey{};

void ReleaseFace(void* data) {
    const std::unique_ptr<FaceOwner> owner(static_cast<FaceOwner*>(data));
    FT_Done_Face(owner->face);
    FT_Done_FreeType(owner->library);
}

cairo_font_face_t* LoadFace(const char* file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw MapError("FreeType would not start");
    FT_Face face = nullptr;
    if (FT_New_Face(library, file, 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw MapError(std::string(file) + ": cannot load the font (package fonts-liberation)");
    }
    auto owner = std::make_unique<FaceOwner>(FaceOwner{library, face});
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(font, &kFaceOwnerKey, owner.get(), ReleaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(font);
        ReleaseFace(owner.release());
        throw MapError(std::string(file) + ": Cairo cannot take the font");
    }
    owner.release();   // now Cairo's, released through ReleaseFace
    return font;
}

}  // namespace

MapFonts::MapFonts() : regular_(LoadFace(font_files::kSans)) {
    try {
        bold_ = LoadFace(font_files::kSansBold);
    } catch (...) {
        cairo_font_face_destroy(regular_);
        throw;
    }
}

MapFonts::~MapFonts() {
    cairo_font_face_destroy(bold_);
    cairo_font_face_destroy(regular_);
}

}  // namespace moving_map
