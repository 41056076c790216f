// A clip of the video library behind the cut-scene's clip operations. The
// library owns the clip; this object destroys it through the library when it
// goes, so a stopped video leaves no decoder, file or frames behind.
#pragma once

#include "app/IntroClip.h"

namespace theoraplayer {
class VideoClip;
class VideoManager;
}  // namespace theoraplayer

namespace Engine {

class VideoLibraryClip : public IntroClip {
 public:
  VideoLibraryClip(theoraplayer::VideoManager& manager, theoraplayer::VideoClip& clip);
  ~VideoLibraryClip() override;
  VideoLibraryClip(const VideoLibraryClip&) = delete;
  VideoLibraryClip& operator=(const VideoLibraryClip&) = delete;

  int GetWidth() const override;
  int GetHeight() const override;
  void Play() override;
  void Pause() override;
  bool IsPaused() const override;
  void Stop() override;
  void Restart() override;
  void SetAutoRestart(bool on) override;
  void Update(float seconds) override;
  float GetTimePosition() const override;
  bool IsDone() override;
  bool GetNextFrame(IntroFrame& frame) override;
  void PopFrame() override;

  // The library's clip, for tools and tests that wait for its decoder.
  theoraplayer::VideoClip& Clip() const { return clip_; }

 private:
  theoraplayer::VideoManager& manager_;
  theoraplayer::VideoClip& clip_;
};

// The source that opens clips with the running video library.
IntroClipSource& VideoLibraryClips();

}  // namespace Engine
