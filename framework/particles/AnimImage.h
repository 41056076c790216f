// One picture of the effects library: the file name as the effects file
// writes it, the size of one animation frame and the number of frames. The
// frames sit in rows, left to right, top to bottom. The library does not load
// pictures itself: the program's subclass does in Load.
#pragma once

#include <string>

namespace particles {

class AnimImage {
 public:
  AnimImage() = default;
  virtual ~AnimImage() = default;
  AnimImage(const AnimImage&) = delete;
  AnimImage& operator=(const AnimImage&) = delete;

  // Called once with the file name exactly as written in the effects file.
  virtual bool Load(const std::string& fileName);
  virtual int GetWidth() const { return width_; }  // of one frame
  virtual int GetHeight() const { return height_; }
  virtual int GetFramesCount() const { return frames_; }

  const std::string& GetFileName() const { return fileName_; }
  void SetFileName(const std::string& fileName) { fileName_ = fileName; }
  void SetFrameSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void SetFramesCount(int frames) { frames_ = frames < 1 ? 1 : frames; }

 private:
  std::string fileName_;
  int width_ = 0, height_ = 0;
  int frames_ = 1;
};

}  // namespace particles
