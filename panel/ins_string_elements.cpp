// The string elements of the display unit, built from their face-table rows, each bound here
// to the callback that writes its text. The host hands a callback a buffer of max_length + 1
// bytes.
#include <string_view>

#include "cdu/display_text.h"
#include "panel/face_records.h"

// Declared only: reaching it at compile time names a string without a callback.
void NoCallbackForThisString();

namespace {

struct TextSource {
    const char* element;                // layout name of a string element
    StringCallback callback;
};

constexpr TextSource TEXT_SOURCES[] = {
    {"right_display", RightDisplayText}, {"left_display", LeftDisplayText},
    {"wpt_number_display", WptNumberText}, {"east_flag", EastFlagText},
    {"west_flag", WestFlagText},         {"south_flag", SouthFlagText},
    {"north_flag", NorthFlagText},
};

consteval StringCallback CallbackOf(std::string_view element) {
    for (const TextSource& source : TEXT_SOURCES)
        if (element == source.element) return source.callback;
    NoCallbackForThisString();
    return nullptr;
}

static_assert(std::size(TEXT_SOURCES) == FaceKindCount(ELEMENT_STRING),
              "every string element has one callback and every callback a string");

}  // namespace

constinit std::array<StringElement, FaceKindCount(ELEMENT_STRING)> ins_strings = []() consteval {
    std::array<StringElement, FaceKindCount(ELEMENT_STRING)> records{};
    for (int k = 0; k < INS_ELEMENT_COUNT; ++k) {
        const FaceElement& row = FACE_ELEMENTS[k];
        if (row.kind != ELEMENT_STRING) continue;
        StringElement& text = records[FaceKindSlot(k)];
        text.header = InsHeader(k);
        text.font_name = row.font;
        text.max_length = row.max_length;
        text.text_colour = FACE_TEXT_STYLE.text_colour;
        text.background_colour = FACE_TEXT_STYLE.background_colour;
        text.highlight_colour = FACE_TEXT_STYLE.highlight_colour;
        text.font_weight = FACE_TEXT_STYLE.font_weight;
        text.char_set = FACE_TEXT_STYLE.char_set;
        text.text_format = FACE_TEXT_STYLE.text_format;
        text.callback = CallbackOf(row.name);
    }
    return records;
}();
