/*
 * Builds an Ogg Theora video in memory and returns its bytes. The header packets go out first,
 * then each frame is painted into three colour planes, encoded and collected into pages. On
 * request a second logical stream is interleaved with the video, or an extra damaged packet is put
 * in after a chosen frame.
 */
#include "tests/TestVideoEncoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace EngineTest {

namespace {

// Studio-range BT.601, the matrix Theora players decode with.
void ToYuv(Rgb c, int& y, int& u, int& v) {
  // The 0.5 makes the truncating cast round to nearest, as the sums are positive. White gives 16 +
  // 219 = 235 and black 16; u and v stay within 16 to 240.
  y = static_cast<int>(16 + (65.481 * c.r + 128.553 * c.g + 24.966 * c.b) / 255.0 + 0.5);
  u = static_cast<int>(128 + (-37.797 * c.r - 74.203 * c.g + 112.0 * c.b) / 255.0 + 0.5);
  v = static_cast<int>(128 + (112.0 * c.r - 93.786 * c.g - 18.214 * c.b) / 255.0 + 0.5);
}

struct Writer {
  std::string out;
  // Without flush a page comes out only once libogg has gathered enough data for one; with flush
  // whatever is waiting is forced out, however little.
  void Pages(ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), page.header_len);
      out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }
};

void PacketIn(ogg_stream_state& stream, const std::string& bytes, bool bos, int64_t granule, int64_t number) {
  ogg_packet packet{};
  // The cast is only needed for the C interface. ogg_stream_packetin copies the payload, so bytes
  // may be a temporary.
  packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  packet.bytes = static_cast<long>(bytes.size());
  packet.b_o_s = bos;
  packet.granulepos = granule;
  packet.packetno = number;
  ogg_stream_packetin(&stream, &packet);
}

}  // namespace

Rgb Palette(int index) {
  static const Rgb colours[] = {{255, 0, 0},   {0, 255, 0},     {0, 0, 255},  {255, 255, 0},
                                {0, 255, 255}, {255, 255, 255}, {40, 40, 40}, {200, 120, 40}};
  return colours[index % 8];
}

TestVideo SolidColourVideo(int frameCount) {
  TestVideo video;
  // Neighbouring frames share a colour: frame 0 is red over green, frame 1 green over blue. Both
  // halves therefore change at every step.
  for (int i = 0; i < frameCount; ++i) video.frames.push_back({Palette(i), Palette(i + 1)});
  return video;
}

std::string EncodeTestVideo(const TestVideo& video) {
  th_info info;
  th_info_init(&info);
  info.frame_width = video.frameWidth;
  info.frame_height = video.frameHeight;
  info.pic_width = video.picWidth;
  info.pic_height = video.picHeight;
  info.pic_x = video.picX;
  info.pic_y = video.picY;
  info.fps_numerator = video.fps;
  info.fps_denominator = 1;
  info.aspect_numerator = info.aspect_denominator = 1;
  info.colorspace = TH_CS_ITU_REC_470BG;
  // 4:2:0 halves the colour planes both ways, which is why planeU and planeV below hold a quarter
  // of the pixels.
  info.pixel_fmt = TH_PF_420;
  info.quality = 63;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  th_info_clear(&info);
  if (!encoder) throw std::runtime_error("theora encoder refused the settings");

  // The serial numbers must differ, since a reader tells interleaved streams apart by them.
  ogg_stream_state stream, other;
  ogg_stream_init(&stream, 0x1234);
  ogg_stream_init(&other, 0x5678);
  Writer writer;
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  bool first = true;
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
    ogg_stream_packetin(&stream, &packet);
    if (first) {
      // Every stream's first page comes before any other page.
      writer.Pages(stream, true);
      if (video.withOtherStream) {
        PacketIn(other, "\x01otherformat-header", true, 0, 0);
        writer.Pages(other, true);
      }
      first = false;
    }
  }
  // The remaining headers are flushed so that the first video packet starts on a page of its own,
  // as Theora in Ogg requires.
  writer.Pages(stream, true);
  th_comment_clear(&comment);

  const int w = video.frameWidth, h = video.frameHeight;
  std::vector<unsigned char> planeY(w * h), planeU(w * h / 4), planeV(w * h / 4);
  for (size_t i = 0; i < video.frames.size(); ++i) {
    const TestVideo::Frame& frame = video.frames[i];
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The right and bottom edges are exclusive: picX 4 with picWidth 8 covers columns 4 to 11.
        bool inside =
            x >= video.picX && x < video.picX + video.picWidth && y >= video.picY && y < video.picY + video.picHeight;
        Rgb c = !inside ? video.padding : (y < video.picY + video.picHeight / 2 ? frame.top : frame.bottom);
        int cy, cu, cv;
        ToYuv(c, cy, cu, cv);
        planeY[y * w + x] = static_cast<unsigned char>(cy);
        // Each 2x2 block takes its colour from its top left pixel, without averaging: pixel (6, 4)
        // fills column 3 of row 2. Where a colour edge falls on an odd row or column, the block
        // keeps the colour before the edge.
        if (x % 2 == 0 && y % 2 == 0) {
          planeU[(y / 2) * (w / 2) + x / 2] = static_cast<unsigned char>(cu);
          planeV[(y / 2) * (w / 2) + x / 2] = static_cast<unsigned char>(cv);
        }
      }
    th_ycbcr_buffer buffer;
    buffer[0] = {w, h, w, planeY.data()};
    buffer[1] = {w / 2, h / 2, w / 2, planeU.data()};
    buffer[2] = {w / 2, h / 2, w / 2, planeV.data()};
    th_encode_ycbcr_in(encoder, buffer);
    // Tells the encoder to mark the final packet as the end of the stream.
    const bool last = i + 1 == video.frames.size();
    while (th_encode_packetout(encoder, last, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    // The explicit length 6 keeps the leading zero byte, which would otherwise end the string at
    // once. Granule position -1 means that the packet carries none.
    if (static_cast<int>(i) == video.damagedPacketAfter) {
      // A data packet whose key-frame header has its reserved bits set.
      PacketIn(stream, std::string("\x00\x70\x12\x34\x56\x78", 6), false, -1, 1000);
    }
    // Unflushed, so several frames can share a page and may still be waiting when the other
    // stream's page is written.
    writer.Pages(stream, false);
    if (video.withOtherStream) {
      PacketIn(other, "other-data-" + std::to_string(i), false, static_cast<int64_t>(i + 1),
               static_cast<int64_t>(i + 1));
      writer.Pages(other, true);
    }
  }
  writer.Pages(stream, true);
  ogg_stream_clear(&stream);
  ogg_stream_clear(&other);
  th_encode_free(encoder);
  return writer.out;
}

}  // namespace EngineTest
