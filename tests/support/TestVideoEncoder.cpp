/*
 * Turns a description of coloured frames into the bytes of an Ogg Theora file. The Theora writer
 * receives the headers, then one painted picture per frame, and gathers the pages in its output.
 * On request a second logical stream is interleaved with the video and a broken packet is slipped
 * in after a chosen frame, so a decoder can be tried on both.
 */
#include "tests/support/TestVideoEncoder.h"

#include <cstdint>
#include <stdexcept>

#include "sample/generator/OggEncoders.h"

namespace EngineTest {

namespace {

void PacketIn(ogg_stream_state& stream, const std::string& bytes, bool bos, int64_t granule, int64_t number) {
  ogg_packet packet{};
  // The packet struct wants a writable pointer, but ogg_stream_packetin only copies the bytes into
  // the stream, so passing a temporary string is fine.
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
  // Wraps after eight colours, so Palette(9) is Palette(1), green. The index must not be negative.
  return colours[index % 8];
}

TestVideo SolidColourVideo(int frameCount) {
  TestVideo video;
  // Neighbouring frames differ in both halves, so a decoder that shows the wrong one is noticed.
  // Frame 7 is orange-brown over red, because Palette(8) wraps to Palette(0).
  for (int i = 0; i < frameCount; ++i) video.frames.push_back({Palette(i), Palette(i + 1)});
  return video;
}

std::string EncodeTestVideo(const TestVideo& video) {
  SampleGen::TheoraSettings settings;
  settings.frameWidth = video.frameWidth;
  settings.frameHeight = video.frameHeight;
  settings.picX = video.picX;
  settings.picY = video.picY;
  settings.picWidth = video.picWidth;
  settings.picHeight = video.picHeight;
  settings.fps = video.fps;
  settings.quality = 63;
  settings.serial = 0x1234;
  SampleGen::TheoraWriter writer(settings);
  if (!writer.IsOpen()) throw std::runtime_error("theora encoder refused the settings");

  ogg_stream_state other;
  // Logical streams in one Ogg file are told apart by serial number, so this one must differ from
  // the video's.
  ogg_stream_init(&other, 0x5678);
  // Ogg wants the opening page of each logical stream ahead of the data pages, so the second
  // stream has to add its own while the headers are written.
  writer.WriteHeaders([&] {
    if (!video.withOtherStream) return;
    PacketIn(other, "\x01otherformat-header", true, 0, 0);
    SampleGen::AppendPages(other, writer.Output(), true);
  });

  const int w = video.frameWidth, h = video.frameHeight;
  SampleGen::YuvFrame& picture = writer.Frame();
  for (size_t i = 0; i < video.frames.size(); ++i) {
    const TestVideo::Frame& frame = video.frames[i];
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool inside =
            x >= video.picX && x < video.picX + video.picWidth && y >= video.picY && y < video.picY + video.picHeight;
        // With the default sizes the picture covers x 16 to 39 and y 8 to 23: rows 8 to 15 take
        // the top colour, rows 16 to 23 the bottom one, and the rest is padding.
        Rgb c = !inside ? video.padding : (y < video.picY + video.picHeight / 2 ? frame.top : frame.bottom);
        const SampleGen::Yuv yuv = SampleGen::StudioYuv(c.r, c.g, c.b);
        picture.SetLuma(x, y, yuv.y);
        // One chroma sample serves a block of 2 by 2 pixels and is taken from its upper left
        // pixel, so colour edges are exact only at even coordinates.
        if (x % 2 == 0 && y % 2 == 0) picture.SetChroma(x / 2, y / 2, yuv.cb, yuv.cr);
      }
    if (!writer.SubmitFrame(i + 1 == video.frames.size())) {
      // The Ogg struct has no destructor, so it is cleared by hand before the exception leaves.
      ogg_stream_clear(&other);
      throw std::runtime_error("theora encoder refused a frame");
    }
    if (static_cast<int>(i) == video.damagedPacketAfter) {
      // A data packet whose key-frame header has its reserved bits set.
      PacketIn(writer.Stream(), std::string("\x00\x70\x12\x34\x56\x78", 6), false, -1, 1000);
    }
    writer.PagesOut(false);
    if (video.withOtherStream) {
      PacketIn(other, "other-data-" + std::to_string(i), false, static_cast<int64_t>(i + 1),
               static_cast<int64_t>(i + 1));
      SampleGen::AppendPages(other, writer.Output(), true);
    }
  }
  ogg_stream_clear(&other);
  return writer.Finish();
}

}  // namespace EngineTest
