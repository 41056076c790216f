/*
 * Turns float samples into a complete Ogg Vorbis byte string and drawn pictures into a Theora
 * stream, both in memory. Both paths share one cycle: the codec yields packets, the packets go
 * into an ogg_stream_state, and AppendPages moves finished pages into a string. Vorbis does this
 * in a single call. Theora keeps its encoder, stream, picture and bytes in the writer between
 * calls, so the order matters: headers first, then draw, submit and page out for each frame, and
 * Finish at the end.
 */
#include "sample/generator/OggEncoders.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace SampleGen {

namespace {

unsigned char Byte(double value) {
  return static_cast<unsigned char>(std::lround(std::min(255.0, std::max(0.0, value))));
}

}  // namespace

void AppendPages(ogg_stream_state& stream, std::string& out, bool flush) {
  ogg_page page;
  // A page points into memory owned by the stream, so its header and body are copied before the
  // next call can reuse it.
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }
}

std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::string bytes;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushed so that the first audio packet starts on a fresh page, as Vorbis in Ogg requires.
  AppendPages(stream, bytes, true);

  const size_t kStep = 1024;
  const size_t width = static_cast<size_t>(channels);
  // Samples left over after the last whole frame are dropped.
  const size_t frames = interleaved.size() / width;
  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // 2500 frames go in as 1024, 1024 and 452; the next pass finds none left and ends the stream,
    // which also happens at once for empty input.
    const size_t count = std::min(kStep, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i)
        for (size_t c = 0; c < width; ++c) buffer[c][i] = std::clamp(interleaved[(done + i) * width + c], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      done += count;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
      ended = true;
    }
    // Runs after the end mark too, which brings out the blocks still held back by the encoder.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        AppendPages(stream, bytes, false);
      }
    }
  }
  AppendPages(stream, bytes, true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

// Inputs run from 0 to 255: white gives y = 16 + 219 = 235 with both chroma values at 128, black
// gives 16, 128, 128.
Yuv StudioYuv(double r, double g, double b) {
  return {16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255.0, 128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0,
          128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0};
}

YuvFrame::YuvFrame(int frameWidth, int frameHeight)
    : width(frameWidth),
      height(frameHeight),
      luma(static_cast<size_t>(frameWidth * frameHeight)),
      blue(static_cast<size_t>(frameWidth * frameHeight / 4)),
      red(blue.size()) {}

void YuvFrame::SetLuma(int x, int y, double value) { luma[static_cast<size_t>(y * width + x)] = Byte(value); }

// Each chroma sample covers a 2 by 2 block of luma, so a row is width / 2 long.
void YuvFrame::SetChroma(int halfX, int halfY, double cb, double cr) {
  const size_t at = static_cast<size_t>(halfY * (width / 2) + halfX);
  blue[at] = Byte(cb);
  red[at] = Byte(cr);
}

TheoraWriter::TheoraWriter(const TheoraSettings& settings) : frame_(settings.frameWidth, settings.frameHeight) {
  th_info info;
  th_info_init(&info);
  info.frame_width = static_cast<uint32_t>(settings.frameWidth);
  info.frame_height = static_cast<uint32_t>(settings.frameHeight);
  info.pic_width = static_cast<uint32_t>(settings.picWidth);
  info.pic_height = static_cast<uint32_t>(settings.picHeight);
  info.pic_x = static_cast<uint32_t>(settings.picX);
  info.pic_y = static_cast<uint32_t>(settings.picY);
  info.fps_numerator = static_cast<uint32_t>(settings.fps);
  info.fps_denominator = 1;
  info.aspect_numerator = info.aspect_denominator = 1;
  info.colorspace = TH_CS_ITU_REC_470BG;
  info.pixel_fmt = TH_PF_420;
  info.quality = settings.quality;
  encoder_ = th_encode_alloc(&info);
  th_info_clear(&info);
  // Set up even when the encoder is null, because the destructor clears the stream
  // unconditionally.
  ogg_stream_init(&stream_, settings.serial);
}

TheoraWriter::~TheoraWriter() {
  ogg_stream_clear(&stream_);
  if (encoder_) th_encode_free(encoder_);
}

void TheoraWriter::WriteHeaders(const std::function<void()>& afterFirstPage) {
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  bool first = true;
  while (th_encode_flushheader(encoder_, &comment, &packet) > 0) {
    ogg_stream_packetin(&stream_, &packet);
    if (first) {
      PagesOut(true);
      if (afterFirstPage) afterFirstPage();
      first = false;
    }
  }
  // Closes the page of the remaining headers, so that frame data begins on a new one.
  PagesOut(true);
  th_comment_clear(&comment);
}

bool TheoraWriter::SubmitFrame(bool last) {
  const int w = frame_.width, h = frame_.height;
  th_ycbcr_buffer buffer;
  // The planes are passed as Y, Cb, Cr, each with its stride, and point straight into frame_
  // without a copy.
  buffer[0] = {w, h, w, frame_.luma.data()};
  buffer[1] = {w / 2, h / 2, w / 2, frame_.blue.data()};
  buffer[2] = {w / 2, h / 2, w / 2, frame_.red.data()};
  if (th_encode_ycbcr_in(encoder_, buffer) != 0) return false;
  ogg_packet packet;
  while (th_encode_packetout(encoder_, last, &packet) > 0) ogg_stream_packetin(&stream_, &packet);
  return true;
}

// The end mark comes from SubmitFrame(true), not from here; afterwards the bytes have been moved
// out of the writer.
std::string TheoraWriter::Finish() {
  PagesOut(true);
  return std::move(bytes_);
}

}  // namespace SampleGen
