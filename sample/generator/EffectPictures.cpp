// The shared pictures of the visual effects: the glow of flares and portals,
// the dots of glow contours and energy bolts, the smoke puffs of dust, the
// sleep symbol and the warp's beam. Colour is flat and light, so that the
// effects tint it; the shape is in the alpha mask.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

uint32_t WithAlpha(float alpha, uint32_t rgb) {
  const int a = static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
  return static_cast<uint32_t>(a) << 24 | (rgb & 0xFFFFFFu);
}

// alpha(u, v) with u, v in -1..1 across the picture.
Picture Shape(int width, int height, uint32_t rgb, const std::function<float(float, float)>& alpha) {
  Picture p(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float u = (x + 0.5f) / width * 2 - 1, v = (y + 0.5f) / height * 2 - 1;
      p.At(x, y) = WithAlpha(alpha(u, v), rgb);
    }
  return p;
}

float SoftDisc(float u, float v, float sharpness) {
  const float r = std::sqrt(u * u + v * v);
  return r >= 1 ? 0.0f : std::pow(1 - r, sharpness);
}

// A "Z" of three strokes in a square, drawn thick.
Picture SleepSymbol() {
  const int side = 24;
  Picture p(side, side, 0);
  const uint32_t white = 0xFFFFFFFFu;
  p.FillRect(4, 4, 16, 4, white);
  p.FillRect(4, 16, 16, 4, white);
  for (int k = 0; k < 10; ++k) p.FillRect(17 - k * 13 / 10, 7 + k, 4, 2, white);
  return p;
}

bool Write(const std::string& gameFolder, const std::string& name, const Picture& picture) {
  return WriteJpegWithMask(gameFolder + "/data/images/" + name, picture, true, 95);
}

}  // namespace

SAMPLE_GENERATOR(EffectPictures) {
  bool ok = true;
  ok &= Write(gameFolder, "flare", Shape(96, 96, 0xFFFFFF, [](float u, float v) { return SoftDisc(u, v, 2.2f); }));
  ok &= Write(gameFolder, "fireworks", Shape(24, 24, 0xFFFFFF, [](float u, float v) { return SoftDisc(u, v, 1.4f); }));
  ok &= Write(gameFolder, "smoke", Shape(48, 48, 0xE0E0E0, [](float u, float v) {
                const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
                const float edge = 0.85f + 0.1f * std::sin(4 * a + 0.5f);
                return r >= edge ? 0.0f : std::pow(1 - r / edge, 1.2f) * 0.8f;
              }));
  ok &= Write(gameFolder, "zzzz", SleepSymbol());
  // Bright along the middle of its width, fading to both edges.
  ok &= Write(gameFolder, "warp", Shape(32, 8, 0xFFFFFF, [](float u, float) { return 1 - std::fabs(u); }));
  return ok;
}

}  // namespace SampleGen
