// The sample game's sparkle and particle pictures: the scene's blink, glint
// and hint sparkles, the lens flare and small smoke of the rising glints, and
// the pictures of the particle effects in data/particles. Colour is flat; the
// shape is all in the alpha mask, so the pictures blend softly either way.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

constexpr float kPi = 3.14159265f;

// Alpha 0..1 at a point given in -1..1 across the frame.
using Shape = std::function<float(float x, float y)>;

uint32_t Argb(float alpha, uint32_t rgb) {
  int a = static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
  return static_cast<uint32_t>(a) << 24 | (rgb & 0xFFFFFFu);
}

// frames square frames side by side, frame k given its share 0..1 of the strip.
Picture Draw(int side, int frames, uint32_t rgb, const std::function<float(float, float, float)>& shape) {
  Picture picture(side * frames, side, 0);
  for (int k = 0; k < frames; ++k) {
    float share = frames > 1 ? static_cast<float>(k) / (frames - 1) : 0.0f;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        float u = (x + 0.5f) / side * 2 - 1, v = (y + 0.5f) / side * 2 - 1;
        picture.At(k * side + x, y) = Argb(shape(u, v, share), rgb);
      }
  }
  return picture;
}

Picture Draw(int side, uint32_t rgb, const Shape& shape) {
  return Draw(side, 1, rgb, [&shape](float x, float y, float) { return shape(x, y); });
}

float Glow(float x, float y, float sharpness) {
  float r = std::sqrt(x * x + y * y);
  return r >= 1 ? 0.0f : std::pow(1 - r, sharpness);
}

// A four-pointed star: thin rays along the axes over a small core.
float Star(float x, float y, float rayWidth) {
  float r = std::sqrt(x * x + y * y);
  if (r >= 1) return 0;
  float rays = std::max(std::exp(-std::fabs(x) / rayWidth), std::exp(-std::fabs(y) / rayWidth)) * (1 - r);
  return std::max(rays, Glow(x, y, 3.0f));
}

bool Write(const std::string& gameFolder, const std::string& name, const Picture& picture) {
  return WriteJpegWithMask(gameFolder + "/" + name, picture, true, 95);
}

}  // namespace

SAMPLE_GENERATOR(SparklePictures) {
  bool ok = true;
  ok &= Write(gameFolder, "data/images/blink", Draw(32, 0xFFFFFF, [](float x, float y) { return Star(x, y, 0.08f); }));
  ok &= Write(gameFolder, "data/images/ho", Draw(24, 0xFFF4D0, [](float x, float y) { return Glow(x, y, 1.6f); }));
  ok &= Write(gameFolder, "data/images/hint",
              Draw(32, 0xD8ECFF, [](float x, float y) { return Star(x, y, 0.12f) * 0.9f; }));
  ok &= Write(gameFolder, "data/images/lensflare", Draw(64, 0xFFE8B0, [](float x, float y) {
                float r = std::sqrt(x * x + y * y);
                float ring = std::exp(-std::pow((r - 0.75f) / 0.06f, 2.0f)) * 0.6f;
                return std::max(ring, Glow(x, y, 4.0f));
              }));
  ok &= Write(gameFolder, "data/images/smokesmall", Draw(32, 0xC8C8C8, [](float x, float y) {
                // A lumpy puff: a soft disc with a few slow waves around it.
                float r = std::sqrt(x * x + y * y);
                float a = std::atan2(y, x);
                float edge = 0.8f + 0.12f * std::sin(3 * a) + 0.06f * std::sin(7 * a + 1);
                return r >= edge ? 0.0f : std::pow(1 - r / edge, 1.5f) * 0.7f;
              }));
  ok &= Write(gameFolder, "data/particles/glow", Draw(64, 0xFFD890, [](float x, float y) { return Glow(x, y, 2.0f); }));
  // Four frames of a star that twinkles from small to large.
  ok &= Write(gameFolder, "data/particles/spark", Draw(16, 4, 0xFFFFFF, [](float x, float y, float share) {
                float s = 0.55f + 0.45f * std::sin(share * kPi * 0.5f);
                return Star(x / s, y / s, 0.1f);
              }));
  return ok;
}

}  // namespace SampleGen
