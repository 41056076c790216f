// The Ogg encoding that the sample generator and the tests share: both make
// their sounds and videos at run time with libvorbisenc and libtheoraenc. A
// Vorbis stream is encoded whole from its samples; a Theora stream is written
// frame by frame, its pictures drawn by the caller, which may interleave
// packets and streams of its own between the steps.
#pragma once

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <functional>
#include <string>
#include <vector>

namespace SampleGen {

// Appends the stream's finished pages to out; flush also closes the page being filled.
void AppendPages(ogg_stream_state& stream, std::string& out, bool flush);

// The Ogg Vorbis bytes of interleaved samples, each clamped to [-1, 1], at a
// variable bit rate of the given quality (-0.1 to 1); empty when libvorbisenc
// refuses the settings.
std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, float quality, int serial);

// Studio-range BT.601, the matrix Theora pictures are decoded with; not rounded.
struct Yuv {
  double y, cb, cr;
};
Yuv StudioYuv(double r, double g, double b);

// A 4:2:0 picture of a whole coded frame.
struct YuvFrame {
  YuvFrame(int frameWidth, int frameHeight);
  // Values are rounded and clamped to a byte; chroma is addressed at half resolution.
  void SetLuma(int x, int y, double value);
  void SetChroma(int halfX, int halfY, double cb, double cr);

  int width, height;
  std::vector<unsigned char> luma, blue, red;
};

struct TheoraSettings {
  int frameWidth = 0, frameHeight = 0;  // multiples of 16
  int picX = 0, picY = 0, picWidth = 0, picHeight = 0;
  int fps = 0;
  int quality = 48;  // 0 to 63
  int serial = 0;
};

// One Theora stream being encoded into Ogg bytes. For each frame the caller
// draws Frame(), submits it and sends the pages out; Stream() and Output()
// are there for packets and streams of its own.
class TheoraWriter {
 public:
  explicit TheoraWriter(const TheoraSettings& settings);
  ~TheoraWriter();
  TheoraWriter(const TheoraWriter&) = delete;
  TheoraWriter& operator=(const TheoraWriter&) = delete;

  // False when libtheoraenc refused the settings.
  bool IsOpen() const { return encoder_ != nullptr; }
  // The header packets. The first goes alone on the first page, and every
  // stream's first page must come before any other page: afterFirstPage is
  // where the caller writes the first pages of its other streams.
  void WriteHeaders(const std::function<void()>& afterFirstPage = nullptr);
  YuvFrame& Frame() { return frame_; }
  // Encodes Frame() into the stream's packets; last ends the stream. False
  // when the encoder refuses the picture.
  bool SubmitFrame(bool last);
  void PagesOut(bool flush) { AppendPages(stream_, bytes_, flush); }
  ogg_stream_state& Stream() { return stream_; }
  std::string& Output() { return bytes_; }
  // Flushes the last pages and hands over the file's bytes.
  std::string Finish();

 private:
  th_enc_ctx* encoder_ = nullptr;
  ogg_stream_state stream_;
  YuvFrame frame_;
  std::string bytes_;
};

}  // namespace SampleGen
