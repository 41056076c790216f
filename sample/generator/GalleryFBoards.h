// What the two files of wing F of the puzzle gallery share: the boards'
// backgrounds that the wing's tiles show, a few drawing helpers, and the
// hint notes some of its boards show.
#pragma once

#include <cstdint>
#include <string>

#include "sample/generator/Drawing.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {

// printf with one number: "BUTTON_%d".
std::string WingFName(const char* format, int n);
// A panel with a dark rim.
void WingFPanel(Picture& p, int x, int y, int w, int h, uint32_t face);
// A soft disc of light, opaque in the middle, clear at its edge.
void WingFGlow(Picture& p, int left, int top, int size, int r, int g, int b);

Picture PicklockBackground();
Picture PictureTurnBackground();
Picture PlatesBackground();
Picture PressureBackground();
Picture RadioBackground();
Picture RingBackground();

// The hint notes of the monkeys, the valves and the radio under data/pics/.
bool WriteWingFHintNotes(const std::string& gameFolder);

}  // namespace SampleGen
