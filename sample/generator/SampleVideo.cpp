// The sample game's videos, encoded with libtheora: "beacon", the intro (the
// lighthouse at night, its beam sweeping the sky from left to right over
// three seconds), and "surf", the waves in front of the lighthouse gate, a
// two-second loop whose file carries its alpha ("surf_.ogv").
#include "sample/generator/SampleVideo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"
#include "sample/generator/OggEncoders.h"

namespace SampleGen {
namespace {

const double kPi = 3.14159265358979323846;

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Add(Colour a, Colour light, double amount) {
  return {std::min(255.0, a.r + light.r * amount), std::min(255.0, a.g + light.g * amount),
          std::min(255.0, a.b + light.b * amount)};
}

// The intro, 160 by 96: sky, moon and stars, the sea, the tower on its rock
// with the lantern at (80, 30), and the beam turning from 170 to 10 degrees.
Colour Beacon(int x, int y, int k, int n) {
  const Colour lamp{255, 235, 160};
  Colour c;
  if (y < 56) {
    c = Mix({10, 16, 48}, {30, 40, 90}, y / 56.0);
    if ((x * 7 + y * 13) % 97 == 0) c = {200, 200, 210};                         // stars
    if ((x - 110) * (x - 110) + (y - 10) * (y - 10) <= 25) c = {230, 230, 205};  // the moon
  } else {
    const double wave = std::sin(x * 0.25 + y * 0.9 - k * 0.5);
    c = Mix({16, 44, 90}, {24, 64, 120}, 0.5 + 0.5 * wave * (y - 56) / 40.0);
  }
  const bool tower = x >= 74 && x < 86 && y >= 34 && y < 70;
  const bool rock = x >= 60 && x < 100 && y >= 66 && y < 74 && !tower;
  const bool lantern = x >= 76 && x < 84 && y >= 26 && y < 34;
  if (rock) c = {40, 38, 42};
  if (tower) c = (y / 6) % 2 ? Colour{220, 220, 215} : Colour{180, 40, 40};
  if (lantern) return lamp;
  if (y < 56 && !tower) {
    const double beam = 170.0 - 160.0 * k / (n - 1);
    const double angle = std::atan2(30.0 - y, x - 80.0) * 180.0 / kPi;
    const double off = std::fabs(angle - beam);
    const double distance = std::hypot(x - 80.0, y - 30.0);
    if (off < 10.0 && distance < 150.0) c = Add(c, lamp, 0.8 * (1.0 - off / 10.0) * (1.0 - distance / 150.0));
  }
  return c;
}

// The surf in front of the gate, 128 by 80 and alpha-packed: the picture
// above, its mask below, so that the waves blend into the scene's sea. Wave
// crests roll in towards the shore, one spacing per two-second loop.
double SurfAlpha(int x, int y) {
  const double dx = (x + 0.5 - 64.0) / 64.0, dy = (y + 0.5 - 40.0) / 40.0;
  return std::min(1.0, std::max(0.0, (1.0 - dx * dx - dy * dy) * 3.0));
}

Colour Surf(int x, int y, int k, int n) {
  if (y >= 80) {
    const double a = 255.0 * SurfAlpha(x, y - 80);
    return {a, a, a};
  }
  Colour c{30, 70, 120};
  for (int crest = 0; crest < 5; ++crest) {
    const double at = std::fmod(crest * 20.0 + 20.0 * k / n, 100.0) - 10.0;
    const double foam = std::exp(-(y - at) * (y - at) / 6.0) * (0.6 + 0.4 * std::sin(x * 0.15 + crest * 1.7));
    c = Add(c, {225, 185, 135}, foam);
  }
  return c;
}

}  // namespace

bool WriteTheora(const std::string& path, int width, int height, int fps, int frames, int serial,
                 const FrameShader& shade) {
  TheoraSettings settings;
  settings.frameWidth = settings.picWidth = width;
  settings.frameHeight = settings.picHeight = height;
  settings.fps = fps;
  settings.quality = 48;
  settings.serial = serial;
  TheoraWriter writer(settings);
  if (!writer.IsOpen()) return false;
  writer.WriteHeaders();

  YuvFrame& picture = writer.Frame();
  for (int k = 0; k < frames; ++k) {
    for (int y = 0; y < height; y += 2)
      for (int x = 0; x < width; x += 2) {
        double cb = 0, cr = 0;
        for (int j = 0; j < 2; ++j)
          for (int i = 0; i < 2; ++i) {
            const Colour c = shade(x + i, y + j, k, frames);
            const Yuv yuv = StudioYuv(c.r, c.g, c.b);
            picture.SetLuma(x + i, y + j, yuv.y);
            cb += yuv.cb;
            cr += yuv.cr;
          }
        picture.SetChroma(x / 2, y / 2, cb / 4, cr / 4);
      }
    if (!writer.SubmitFrame(k + 1 == frames)) return false;
    writer.PagesOut(false);
  }
  return WriteBytes(path, writer.Finish());
}

SAMPLE_GENERATOR(SampleVideo) {
  const std::string video = gameFolder + "/video/";
  return WriteTheora(video + "beacon.ogv", 160, 96, 12, 36, 0x0bea, Beacon) &&
         WriteTheora(video + "surf_.ogv", 128, 160, 8, 16, 0x0bea, Surf);
}

}  // namespace SampleGen
