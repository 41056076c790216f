// The few operations a video cut-scene needs of a playing clip, and where its
// clips come from: the video library's (VideoLibraryClip), or a test's own.
// Destroying an IntroClip destroys the clip, its decoder and its frames.
#pragma once

#include <memory>
#include <string>

namespace Engine {

// One decoded picture: width * height pixels of three bytes (red, green,
// blue), rows top to bottom, valid until the clip's PopFrame.
struct IntroFrame {
  const unsigned char* rgb = nullptr;
  int width = 0, height = 0;
};

class IntroClip {
 public:
  virtual ~IntroClip() = default;

  // Picture size in pixels.
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  // A paused clip's clock stands still.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual bool IsPaused() const = 0;
  // Pauses and rewinds to the first frame.
  virtual void Stop() = 0;
  // Plays again from the first frame.
  virtual void Restart() = 0;
  // On: at its end the clip wraps to the start, so its time position falls.
  virtual void SetAutoRestart(bool on) = 0;
  virtual void Update(float seconds) = 0;
  // Seconds from the start.
  virtual float GetTimePosition() const = 0;
  // The end was reached and no frame is left to show.
  virtual bool IsDone() = 0;
  // The frame whose time has come; false when none is due.
  virtual bool GetNextFrame(IntroFrame& frame) = 0;
  // Releases the frame just shown.
  virtual void PopFrame() = 0;
};

class IntroClipSource {
 public:
  virtual ~IntroClipSource() = default;
  // Whether a video library runs at all.
  virtual bool Running() const = 0;
  // The clip of a file given without its ".ogv"; null when it cannot be played.
  virtual std::unique_ptr<IntroClip> CreateClip(const std::string& path) = 0;
};

// The video library's clips, unless another source is installed.
IntroClipSource& CurrentClipSource();
// For every clip created afterwards (not owned); null goes back to the library.
void SetClipSource(IntroClipSource* source);

}  // namespace Engine
