// Encodes small Ogg Theora clips at test time: each frame has a top and a
// bottom colour inside a picture region that sits at an offset in the coded
// frame, whose padding has a colour of its own.
#pragma once

#include <string>
#include <vector>

namespace EngineTest {

struct Rgb {
  int r, g, b;
};

struct TestVideo {
  int frameWidth = 48, frameHeight = 48;  // multiples of 16
  int picX = 16, picY = 8, picWidth = 24, picHeight = 16;
  int fps = 10;
  Rgb padding{255, 0, 255};
  struct Frame {
    Rgb top, bottom;
  };
  std::vector<Frame> frames;
  // A damaged data packet (well-formed Ogg, invalid Theora) after this frame; -1: none.
  int damagedPacketAfter = -1;
  // A second logical stream of another codec, interleaved with the video.
  bool withOtherStream = true;
};

// The Ogg file's bytes.
std::string EncodeTestVideo(const TestVideo& video);

// Frames of distinct colours: frame i gets Palette(i) on top and Palette(i + 1) below.
Rgb Palette(int index);
TestVideo SolidColourVideo(int frameCount);

}  // namespace EngineTest
