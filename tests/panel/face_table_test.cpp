// The face table, which the module, the stand-in host, the resource generator and pecheck all
// read, against the documented layout: every element row, the string fonts and lengths, the
// style the strings share, and every mouse area with the control name the stand-in host
// clicks it by and the pressed image it belongs to.
#include <string_view>

#include <gtest/gtest.h>

#include "panel/ins_elements.h"
#include "panel/ins_mouse_areas.h"
#include "tests/panel/layout_reference.h"
#include "tests/support/case_name.h"

namespace {

TEST(FaceTable, HoldsTheDocumentedNumberOfElementsAndAreas) {
    EXPECT_EQ(INS_ELEMENT_COUNT, static_cast<int>(std::size(reference::ELEMENTS)));
    EXPECT_EQ(INS_MOUSE_AREA_COUNT, static_cast<int>(std::size(reference::AREAS)));
}

void ExpectRow(const FaceElement& row, const reference::Element& expected) {
    EXPECT_EQ(row.index, expected.index);
    EXPECT_STREQ(row.name, expected.name);
    EXPECT_EQ(row.kind, expected.kind);
    EXPECT_EQ(row.bitmap, expected.bitmap);
    EXPECT_EQ(row.position.x, expected.position.x);
    EXPECT_EQ(row.position.y, expected.position.y);
    EXPECT_EQ(row.size.width, expected.size.width);
    EXPECT_EQ(row.size.height, expected.size.height);
    EXPECT_EQ(row.image_flags, expected.image_flags);
    EXPECT_EQ(row.icon_count, expected.icon_count);
}

class FaceElementRow : public testing::TestWithParam<reference::Element> {};

TEST_P(FaceElementRow, IsTheDocumentedElement) {
    const reference::Element& expected = GetParam();
    ASSERT_LT(expected.index, INS_ELEMENT_COUNT);
    ExpectRow(FACE_ELEMENTS[expected.index], expected);
}

INSTANTIATE_TEST_SUITE_P(Ins, FaceElementRow, testing::ValuesIn(reference::ELEMENTS), CaseName());

TEST(FaceTable, UpdateMarkerIsTheDocumentedElement) {
    ExpectRow(UPDATE_MARKER, reference::UPDATE_MARKER);
}

class FaceStringRow : public testing::TestWithParam<reference::String> {};

TEST_P(FaceStringRow, HasTheDocumentedFontAndLength) {
    const reference::String& expected = GetParam();
    ASSERT_LT(expected.index, INS_ELEMENT_COUNT);
    const FaceElement& row = FACE_ELEMENTS[expected.index];
    EXPECT_STREQ(row.name, expected.name);
    EXPECT_STREQ(row.font, expected.font);
    EXPECT_EQ(row.max_length, expected.max_length);
}

INSTANTIATE_TEST_SUITE_P(Ins, FaceStringRow, testing::ValuesIn(reference::STRINGS), CaseName());

TEST(FaceTable, ImagesCarryNoFontOrLength) {
    for (const FaceElement& row : FACE_ELEMENTS) {
        if (row.kind == ELEMENT_STRING) continue;
        EXPECT_EQ(row.font, nullptr) << row.name;
        EXPECT_EQ(row.max_length, 0u) << row.name;
    }
}

TEST(FaceTable, TextStyleIsTheDocumentedOne) {
    EXPECT_EQ(FACE_TEXT_STYLE.text_colour, reference::TEXT_COLOUR);
    EXPECT_EQ(FACE_TEXT_STYLE.background_colour, reference::BACKGROUND_COLOUR);
    EXPECT_EQ(FACE_TEXT_STYLE.highlight_colour, reference::HIGHLIGHT_COLOUR);
    EXPECT_EQ(FACE_TEXT_STYLE.font_weight, reference::FONT_WEIGHT);
    EXPECT_EQ(FACE_TEXT_STYLE.char_set, reference::CHAR_SET);
    EXPECT_EQ(FACE_TEXT_STYLE.text_format, reference::TEXT_FORMAT);
}

class FaceAreaRow : public testing::TestWithParam<reference::Area> {};

TEST_P(FaceAreaRow, IsTheDocumentedAreaUnderItsControlName) {
    const reference::Area& expected = GetParam();
    ASSERT_LE(expected.number, INS_MOUSE_AREA_COUNT);
    const FaceMouseArea& row = FACE_MOUSE_AREAS[expected.number - 1];
    EXPECT_STREQ(row.control, expected.control);
    EXPECT_EQ(row.box.x, expected.box.x);
    EXPECT_EQ(row.box.y, expected.box.y);
    EXPECT_EQ(row.box.width, expected.box.width);
    EXPECT_EQ(row.box.height, expected.box.height);
    EXPECT_EQ(row.mouse_flags, expected.mouse_flags);
    if (expected.pressed_image == reference::NO_IMAGE) {
        EXPECT_EQ(row.pressed_image, nullptr);
    } else {
        EXPECT_STREQ(row.pressed_image, reference::ELEMENTS[expected.pressed_image].name);
    }
}

INSTANTIATE_TEST_SUITE_P(Ins, FaceAreaRow, testing::ValuesIn(reference::AREAS), CaseName());

// Independent of where the keys sit: each key's area reaches 2 pixels left of and 1 above its
// pressed image and covers it, so a key moved in the table keeps its area around it.
TEST(FaceTable, KeyAreasEncloseTheirPressedImages) {
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (area.pressed_image == nullptr) continue;
        const int row = FindFaceElementRow(area.pressed_image);
        ASSERT_NE(row, NO_FACE_ROW) << area.control;
        const FaceElement* image = &FACE_ELEMENTS[row];
        EXPECT_EQ(area.box.x, image->position.x - 2) << area.control;
        EXPECT_EQ(area.box.y, image->position.y - 1) << area.control;
        EXPECT_GE(area.box.x + area.box.width, image->position.x + image->size.width)
            << area.control;
        EXPECT_GE(area.box.y + area.box.height, image->position.y + image->size.height)
            << area.control;
    }
}

// The finders every host looks rows up with: each row is found by its own name, and a name
// the face lacks finds nothing, however close it comes to one it has.
TEST(FaceTable, FindersReachEveryRowByItsOwnName) {
    for (int k = 0; k < INS_ELEMENT_COUNT; ++k) {
        const char* name = FACE_ELEMENTS[k].name;
        EXPECT_EQ(FindFaceElementRow(name), k) << name;
    }
    for (int k = 0; k < INS_MOUSE_AREA_COUNT; ++k) {
        const char* control = FACE_MOUSE_AREAS[k].control;
        EXPECT_EQ(FindFaceMouseAreaRow(control), k) << control;
    }
}

struct MissingName {
    const char* name;
    std::string_view element;   // close to an element's layout name
    std::string_view control;   // close to a control's name
};

const MissingName kMissingNames[] = {
    {"Empty", "", ""},
    {"Prefix", "hold", "WPT_IN"},
    {"Longer", "hold_lamps", "HOLDS"},
    {"OtherCase", "HOLD_LAMP", "hold"},
    {"TheOtherTablesName", "HOLD", "hold_down"},
    {"UpdateGaugesElement", "update_marker", "update_marker"},
};

class FaceFinder : public testing::TestWithParam<MissingName> {};

TEST_P(FaceFinder, FindsNothingUnderANameTheFaceLacks) {
    EXPECT_EQ(FindFaceElementRow(GetParam().element), NO_FACE_ROW);
    EXPECT_EQ(FindFaceMouseAreaRow(GetParam().control), NO_FACE_ROW);
}

INSTANTIATE_TEST_SUITE_P(Names, FaceFinder, testing::ValuesIn(kMissingNames), CaseName());

}  // namespace
