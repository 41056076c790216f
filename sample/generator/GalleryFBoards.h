// What the two files of wing F of the puzzle gallery share: the boards'
// backgrounds that the wing's tiles show, a few drawing helpers, and the
// hint notes some of its boards show.
#pragma once

#include <cstdint>
#include <string>

#include "sample/generator/Drawing.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {

Picture PicklockBackground();
Picture PictureTurnBackground();
Picture PlatesBackground();
Picture PressureBackground();
Picture RadioBackground();
Picture RingBackground();

// The hint notes of the monkeys, the valves and the radio under data/pics/.
bool WriteWingFHintNotes(const std::string& gameFolder);

}  // namespace SampleGen
