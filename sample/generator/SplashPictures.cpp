// The splash pictures shown at start-up, before the title screen:
// "data/images/splash" (dusk over hills) and "data/images/splash1" (a night
// sky with a soft-edged alpha mask). Drawn in plain code at the logical size.
#include <algorithm>
#include <cmath>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace {

constexpr int kWidth = 1366, kHeight = 768;
constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint32_t Pack(const Rgb& c, double alpha = 255) {
  auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
  return byte(alpha) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The height of a hill line at column x: a sum of two slow waves.
double Ridge(int x, double base, double amplitude, double phase) {
  double u = x / double(kWidth);
  return base + amplitude * (std::sin(u * 2 * kPi * 1.3 + phase) * 0.6 + std::sin(u * 2 * kPi * 3.1 + phase * 2) * 0.4);
}

SampleGen::Picture Dusk() {
  SampleGen::Picture picture(kWidth, kHeight);
  const Rgb top{28, 36, 92}, horizon{246, 150, 84}, sun{255, 232, 170};
  const Rgb hills[3] = {{120, 70, 96}, {74, 44, 78}, {34, 22, 46}};
  const double sunX = kWidth * 0.68, sunY = kHeight * 0.52, sunRadius = 70;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgb c = Mix(top, horizon, std::pow(y / (kHeight * 0.62), 1.6));
      double d = std::hypot(x - sunX, y - sunY);
      c = Mix(c, sun, d < sunRadius ? 1.0 : std::exp(-(d - sunRadius) / 90.0) * 0.55);
      const double ridges[3] = {Ridge(x, kHeight * 0.60, 40, 0.4), Ridge(x, kHeight * 0.70, 55, 2.1),
                                Ridge(x, kHeight * 0.82, 35, 4.0)};
      for (int i = 0; i < 3; ++i)
        if (y > ridges[i]) c = Mix(hills[i], horizon, 0.12 * (2 - i) * std::exp(-(y - ridges[i]) / 60.0));
      // A gentle darkening towards the corners.
      double dx = (x - kWidth / 2.0) / kWidth, dy = (y - kHeight / 2.0) / kHeight;
      double shade = 1.0 - 0.5 * (dx * dx + dy * dy);
      picture.At(x, y) = Pack({c.r * shade, c.g * shade, c.b * shade});
    }
  }
  return picture;
}

SampleGen::Picture Night() {
  SampleGen::Picture picture(kWidth, kHeight);
  const Rgb top{6, 10, 30}, bottom{30, 52, 96}, moon{236, 240, 255}, ground{10, 14, 22};
  const double moonX = kWidth * 0.25, moonY = kHeight * 0.28, moonRadius = 48;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgb c = Mix(top, bottom, y / double(kHeight));
      double d = std::hypot(x - moonX, y - moonY);
      // A crescent: the moon's disk less a disk shifted to the right.
      bool lit = d < moonRadius && std::hypot(x - moonX - 22, y - moonY + 8) > moonRadius * 0.9;
      c = Mix(c, moon, lit ? 1.0 : std::exp(-std::max(0.0, d - moonRadius) / 70.0) * 0.25);
      if (y > Ridge(x, kHeight * 0.84, 18, 1.0)) c = ground;
      // Alpha fades over 40 pixels at every edge, with rounded corners.
      double ex = std::max(0.0, 40.0 - std::min(x, kWidth - 1 - x));
      double ey = std::max(0.0, 40.0 - std::min(y, kHeight - 1 - y));
      double alpha = 255 * std::clamp(1.0 - std::hypot(ex, ey) / 40.0, 0.0, 1.0);
      picture.At(x, y) = Pack(c, alpha);
    }
  }
  // Stars from a fixed sequence, so every build writes the same picture.
  uint32_t seed = 611u;
  for (int i = 0; i < 260; ++i) {
    seed = seed * 1664525u + 1013904223u;
    int x = static_cast<int>(seed >> 8) % kWidth;
    seed = seed * 1664525u + 1013904223u;
    int y = static_cast<int>(seed >> 8) % (kHeight * 3 / 4);
    int size = (seed & 0xF) == 0 ? 2 : 1;
    uint32_t& p = picture.At(x, y);
    picture.FillRect(x, y, size, size, (p & 0xFF000000u) | 0xE8ECFFu);
  }
  return picture;
}

}  // namespace

SAMPLE_GENERATOR(SplashPictures) {
  const std::string folder = gameFolder + "/data/images/";
  return SampleGen::WriteJpegWithMask(folder + "splash", Dusk(), false, 90) &&
         SampleGen::WriteJpegWithMask(folder + "splash1", Night(), true, 90);
}
