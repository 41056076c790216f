// Wing H of the puzzle gallery is drawn in two files: the token, tile and
// valve boards with the wing's list (GalleryHPictures.cpp), and the locks:
// both safes, the switch board and the suitcase (GalleryHLocks.cpp). What
// the two share is here.
#pragma once

#include <cstdint>

#include "sample/generator/ImageWriter.h"

namespace SampleGen {

// n dots in rows of four, 10 pixels apart, the first row centred on (cx, top).
void CountDots(Picture& p, int cx, int top, int n, uint32_t argb);

// The wing's tiles show these: each board's background with its pieces.
Picture SafePreview();
Picture Safe1Preview();
Picture SwitchPreview();
Picture SuitcasePreview();

}  // namespace SampleGen
