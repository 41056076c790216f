// The sample's videos are drawn pixel by pixel by a shader and encoded with
// libtheora; the intro and the surf are written this way, and so are the
// puzzle gallery's alpha-packed videos.
#pragma once

#include <functional>
#include <string>

namespace SampleGen {

// A pixel's colour, each channel from 0 to 255.
struct Colour {
  double r, g, b;
};

// Colour of the pixel (x, y) of frame k of n. Frames are shaded in order,
// each row pair by row pair from the top left.
using FrameShader = std::function<Colour(int x, int y, int k, int n)>;

// Writes the video file: width and height are multiples of 16, so that the
// picture fills the coded frame. False when encoding or writing fails.
bool WriteTheora(const std::string& path, int width, int height, int fps, int frames, int serial,
                 const FrameShader& shade);

}  // namespace SampleGen
