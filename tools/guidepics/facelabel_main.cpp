// facelabel: draws a snapshot of the face enlarged, with every control, lamp and display named
// beside it and a leader line to each.
#include <exception>
#include <iostream>
#include <string>

#include "panelhost/drawing/png_writer.h"
#include "tools/guidepics/callout_drawing.h"
#include "tools/guidepics/face_callouts.h"
#include "tools/guidepics/label_font.h"
#include "tools/guidepics/png_reader.h"

namespace {

// The enlargement factor passed to DrawCallouts; the usage text's "twice as large" depends on it.
constexpr int kScale = 2;
// The pixel size handed to LabelFont, which passes it to FreeType as the labels' pixel height.
constexpr int kLabelPixels = 19;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: facelabel FACE.png OUT.png\n"
                     "Draws FACE.png (a snapshot of the whole face) twice as large with its\n"
                     "controls named, into OUT.png.\n";
        return 2;
    }
    try {
        const FaceCallouts callouts = MakeFaceCallouts();
        const Picture face = ReadPng(argv[1]);
        // The callouts' coordinates are in face pixels, so the snapshot must match the table's
        // face size exactly. A cropped or scaled picture is refused here, with status 2, before
        // anything is drawn.
        if (face.width() != callouts.width || face.height() != callouts.height) {
            std::cerr << "facelabel: " << argv[1] << " is " << face.width() << "x"
                      << face.height() << ", not a snapshot of the whole face ("
                      << callouts.width << "x" << callouts.height << ")\n";
            return 2;
        }
        const LabelFont font(kLabelPixels);
        WritePng(DrawCallouts(face, callouts, kScale, font), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "facelabel: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
