// The callouts of the labelled face: every control, lamp and display with the name a pilot
// reads for it, and the leader line from it to the picture's margin, in face pixels. The
// places come from panel/face_table.h; only the names and the lines' routes are written here.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct FacePoint {
    int x;
    int y;
};

enum class LabelSide { kLeft, kRight, kTop };

struct Callout {
    std::string label;
    LabelSide side;
    // From the control to the face's edge: the last point lies on the left edge (x 0), the
    // right edge (x = face width) or the top edge (y 0), or beyond the bottom edge at x 0 or
    // the face width for the lines that run below the face.
    std::vector<FacePoint> path;
    bool dot = true;                        // a dot marks the control at the path's start
    std::vector<FacePoint> bracket;         // a group's bracket, drawn as one more line
};

struct FaceCallouts {
    int width;                              // of the face
    int height;
    std::vector<Callout> callouts;
};

FaceCallouts MakeFaceCallouts();   // throws std::runtime_error naming a face-table name it lacks
