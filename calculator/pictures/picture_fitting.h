// How a picture is fitted into its image control (proportional, never enlarged, not centred).
#pragma once

#include "rgb_bitmap.h"

// The size in which a picture of `picture` size is drawn in a box of `box` size:
// - no larger than the box in either direction: its own size (never enlarged);
// - otherwise, with r = width / height in double, chosen by the picture's own shape:
//   wider than high: width = box width, height = box width / r truncated; if that is taller
//   than the box, height = box height and width = box height * r truncated;
//   otherwise: height = box height, width = box height * r truncated; if that is wider than
//   the box, width = box width and height = box width / r truncated.
// Example: 189 x 198 in 121 x 121 -> 115 x 121 (121 * 189 / 198 = 115.5).
// The drawing stands at the box's top-left corner; the rest of the box shows the background.
// The results are those of IEEE double arithmetic on every architecture (computed in integers).
// The picture's sides are at least 1, the box's at least 0.
PictureSize FitPicture(PictureSize picture, PictureSize box);

// Stretches `source` to `size` by keeping or repeating whole rows and columns: target pixel
// (x, y) is source pixel (x * w / W, y * h / H). No averaging.
RgbBitmap StretchNearest(const RgbBitmap& source, PictureSize size);
