// One decoded picture of a clip: width x height pixels of three bytes (red,
// green, blue), rows top to bottom with no padding. Owned by its clip, which
// reuses it once the frame has been popped.
#pragma once

#include <cstdint>
#include <vector>

namespace theoraplayer {

class VideoFrame {
 public:
  const unsigned char* GetBuffer() const { return pixels_.data(); }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // Position of the frame in the stream, from 0.
  int64_t GetFrameNumber() const { return number_; }
  // Seconds from the start of the clip at which the frame is due.
  double GetTimeToDisplay() const { return time_; }

 private:
  friend class VideoClip;
  VideoFrame(int width, int height)
      : pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 3), width_(width), height_(height) {}

  std::vector<unsigned char> pixels_;
  int width_, height_;
  int64_t number_ = 0;
  double time_ = 0;
  int pass_ = 0;  // how many times the clip had wrapped when the decoder reached this frame
};

}  // namespace theoraplayer
