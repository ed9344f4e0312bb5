// Draws a face snapshot enlarged on a white sheet, with each callout's leader line and label.
#pragma once

#include "panelhost/drawing/picture.h"
#include "tools/guidepics/face_callouts.h"
#include "tools/guidepics/label_font.h"

// `face` is the snapshot, of the callouts' face size; every face pixel becomes scale x scale.
Picture DrawCallouts(const Picture& face, const FaceCallouts& callouts, int scale,
                     const LabelFont& font);
