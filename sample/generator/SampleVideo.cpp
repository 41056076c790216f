// The sample game's videos, encoded with libtheora: "beacon", the intro (the
// lighthouse at night, its beam sweeping the sky from left to right over
// three seconds), and "surf", the waves in front of the lighthouse gate, a
// two-second loop whose file carries its alpha ("surf_.ogv").
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

const double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Add(Rgb a, Rgb light, double amount) {
  return {std::min(255.0, a.r + light.r * amount), std::min(255.0, a.g + light.g * amount),
          std::min(255.0, a.b + light.b * amount)};
}

// Colour of the pixel (x, y) of frame k of n.
using FrameShader = std::function<Rgb(int x, int y, int k, int n)>;

// The intro, 160 by 96: sky, moon and stars, the sea, the tower on its rock
// with the lantern at (80, 30), and the beam turning from 170 to 10 degrees.
Rgb Beacon(int x, int y, int k, int n) {
  const Rgb lamp{255, 235, 160};
  Rgb c;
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
  if (tower) c = (y / 6) % 2 ? Rgb{220, 220, 215} : Rgb{180, 40, 40};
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

Rgb Surf(int x, int y, int k, int n) {
  if (y >= 80) {
    const double a = 255.0 * SurfAlpha(x, y - 80);
    return {a, a, a};
  }
  Rgb c{30, 70, 120};
  for (int crest = 0; crest < 5; ++crest) {
    const double at = std::fmod(crest * 20.0 + 20.0 * k / n, 100.0) - 10.0;
    const double foam = std::exp(-(y - at) * (y - at) / 6.0) * (0.6 + 0.4 * std::sin(x * 0.15 + crest * 1.7));
    c = Add(c, {225, 185, 135}, foam);
  }
  return c;
}

void PagesOut(ogg_stream_state& stream, std::string& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }
}

unsigned char Byte(double v) { return static_cast<unsigned char>(std::lround(std::min(255.0, std::max(0.0, v)))); }

// width and height are multiples of 16, so the picture fills the coded frame.
bool WriteTheora(const std::string& path, int width, int height, int fps, int frames, const FrameShader& shade) {
  th_info info;
  th_info_init(&info);
  info.frame_width = static_cast<uint32_t>(width);
  info.frame_height = static_cast<uint32_t>(height);
  info.pic_width = static_cast<uint32_t>(width);
  info.pic_height = static_cast<uint32_t>(height);
  info.fps_numerator = static_cast<uint32_t>(fps);
  info.fps_denominator = 1;
  info.aspect_numerator = info.aspect_denominator = 1;
  info.colorspace = TH_CS_ITU_REC_470BG;
  info.pixel_fmt = TH_PF_420;
  info.quality = 48;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  th_info_clear(&info);
  if (!encoder) return false;

  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x0bea);
  std::string bytes;
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  bool first = true;
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
    ogg_stream_packetin(&stream, &packet);
    // The first header goes alone on the first page.
    if (first) PagesOut(stream, bytes, true);
    first = false;
  }
  PagesOut(stream, bytes, true);
  th_comment_clear(&comment);

  std::vector<unsigned char> planeY(static_cast<size_t>(width * height));
  std::vector<unsigned char> planeU(static_cast<size_t>(width * height / 4)), planeV(planeU.size());
  for (int k = 0; k < frames; ++k) {
    for (int y = 0; y < height; y += 2)
      for (int x = 0; x < width; x += 2) {
        double u = 0, v = 0;
        for (int j = 0; j < 2; ++j)
          for (int i = 0; i < 2; ++i) {
            const Rgb c = shade(x + i, y + j, k, frames);
            // Studio-range BT.601, as Theora pictures are decoded.
            planeY[static_cast<size_t>((y + j) * width + x + i)] =
                Byte(16 + (65.481 * c.r + 128.553 * c.g + 24.966 * c.b) / 255.0);
            u += 128 + (-37.797 * c.r - 74.203 * c.g + 112.0 * c.b) / 255.0;
            v += 128 + (112.0 * c.r - 93.786 * c.g - 18.214 * c.b) / 255.0;
          }
        planeU[static_cast<size_t>((y / 2) * (width / 2) + x / 2)] = Byte(u / 4);
        planeV[static_cast<size_t>((y / 2) * (width / 2) + x / 2)] = Byte(v / 4);
      }
    th_ycbcr_buffer buffer;
    buffer[0] = {width, height, width, planeY.data()};
    buffer[1] = {width / 2, height / 2, width / 2, planeU.data()};
    buffer[2] = {width / 2, height / 2, width / 2, planeV.data()};
    if (th_encode_ycbcr_in(encoder, buffer) != 0) {
      th_encode_free(encoder);
      ogg_stream_clear(&stream);
      return false;
    }
    while (th_encode_packetout(encoder, k + 1 == frames, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    PagesOut(stream, bytes, false);
  }
  PagesOut(stream, bytes, true);
  ogg_stream_clear(&stream);
  th_encode_free(encoder);

  MakeParentFolders(path);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

SAMPLE_GENERATOR(SampleVideo) {
  const std::string video = gameFolder + "/video/";
  return WriteTheora(video + "beacon.ogv", 160, 96, 12, 36, Beacon) &&
         WriteTheora(video + "surf_.ogv", 128, 160, 8, 16, Surf);
}

}  // namespace SampleGen
