// Reads one Ogg file through the file layer and decodes its Theora stream
// frame by frame into R,G,B pixels. Other streams of the file (sound) are
// skipped. Not synchronised: one thread at a time uses a decoder.
#pragma once

#include <SDL.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace theoraplayer {

class TheoraDecoder {
 public:
  // Opens the file and reads the stream's headers; null, with the reason in
  // error, when the file cannot be read or holds no usable Theora stream.
  static std::unique_ptr<TheoraDecoder> Open(const std::string& path, std::string& error);
  ~TheoraDecoder();
  TheoraDecoder(const TheoraDecoder&) = delete;
  TheoraDecoder& operator=(const TheoraDecoder&) = delete;

  // The picture region, without the encoder's padding.
  int Width() const { return static_cast<int>(info_.pic_width); }
  int Height() const { return static_cast<int>(info_.pic_height); }
  double FramesPerSecond() const { return static_cast<double>(info_.fps_numerator) / info_.fps_denominator; }
  // Number of frames, from the last position recorded in the file.
  int64_t FrameCount() const { return frameCount_; }

  enum class Result { Frame, EndOfStream, Cancelled };
  // Decodes the next frame into rgb (Width() * Height() * 3 bytes). A damaged
  // packet or a damaged page is skipped and noted. Stops early with Cancelled
  // once cancel is set.
  Result DecodeNext(unsigned char* rgb, int64_t& frameNumber, const std::atomic<bool>& cancel);
  // Back to the first frame.
  void Rewind();
  // What went wrong since the last call, one line each, for the log.
  std::vector<std::string> TakeProblems();

 private:
  TheoraDecoder() = default;
  bool ReadHeaders(std::string& error);
  bool ReadPage(ogg_page& page);
  bool FindFrameCount();
  void Note(const std::string& problem);
  void ConvertPicture(unsigned char* rgb);

  SDL_RWops* file_ = nullptr;
  ogg_sync_state sync_{};
  ogg_stream_state stream_{};
  bool haveStream_ = false;
  int serial_ = 0;
  th_info info_{};
  th_comment comment_{};
  th_setup_info* setup_ = nullptr;
  th_dec_ctx* decoder_ = nullptr;
  int64_t frameCount_ = 0;
  int64_t nextFrame_ = 0;
  bool afterHeaders_ = false;
  std::vector<std::string> problems_;
  int problemCount_ = 0;
};

}  // namespace theoraplayer
