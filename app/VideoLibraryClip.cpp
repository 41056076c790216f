/*
 * Opens video clips through the running library and passes the cut-scene's calls on to them.
 * Callers get their source from CurrentClipSource, which prefers an installed one and otherwise
 * falls back to the library; its CreateClip wraps each new clip in a VideoLibraryClip.
 */
#include "app/VideoLibraryClip.h"

#include "framework/video/VideoManager.h"

namespace Engine {

namespace {

class LibrarySource : public IntroClipSource {
 public:
  // The manager is looked up on every call, so this source may exist before the library starts and
  // after it shuts down.
  bool Running() const override { return theoraplayer::TheVideoManager != nullptr; }
  std::unique_ptr<IntroClip> CreateClip(const std::string& path) override {
    theoraplayer::VideoManager* manager = theoraplayer::TheVideoManager;
    if (!manager) return nullptr;
    theoraplayer::VideoClip* clip = manager->CreateVideoClip(path, theoraplayer::OutputMode::Rgb, 0);
    if (!clip) return nullptr;
    return std::make_unique<VideoLibraryClip>(*manager, *clip);
  }
};

// Not owned: whoever installs a source must keep it alive until another one, or null, is set. Null
// brings the library back.
IntroClipSource* installedSource = nullptr;

}  // namespace

IntroClipSource& VideoLibraryClips() {
  static LibrarySource library;
  return library;
}

IntroClipSource& CurrentClipSource() { return installedSource ? *installedSource : VideoLibraryClips(); }

void SetClipSource(IntroClipSource* source) { installedSource = source; }

VideoLibraryClip::VideoLibraryClip(theoraplayer::VideoManager& manager, theoraplayer::VideoClip& clip)
    : manager_(manager), clip_(clip) {}

VideoLibraryClip::~VideoLibraryClip() {
  // A library that was shut down first has destroyed its clips already.
  if (theoraplayer::TheVideoManager == &manager_) manager_.DestroyVideoClip(&clip_);
}

int VideoLibraryClip::GetWidth() const { return clip_.GetWidth(); }
int VideoLibraryClip::GetHeight() const { return clip_.GetHeight(); }
void VideoLibraryClip::Play() { clip_.Play(); }
void VideoLibraryClip::Pause() { clip_.Pause(); }
bool VideoLibraryClip::IsPaused() const { return clip_.IsPaused(); }
void VideoLibraryClip::Stop() { clip_.Stop(); }
void VideoLibraryClip::Restart() { clip_.Restart(); }
void VideoLibraryClip::SetAutoRestart(bool on) { clip_.SetAutoRestart(on); }
void VideoLibraryClip::Update(float seconds) { clip_.Update(seconds); }
float VideoLibraryClip::GetTimePosition() const { return clip_.GetTimePosition(); }
bool VideoLibraryClip::IsDone() { return clip_.IsDone(); }

// Returns false and leaves frame untouched when no picture is ready. The picture is not popped
// here; the caller does that with PopFrame.
bool VideoLibraryClip::GetNextFrame(IntroFrame& frame) {
  theoraplayer::VideoFrame* next = clip_.GetNextFrame();
  if (!next) return false;
  frame.rgb = next->GetBuffer();
  frame.width = next->GetWidth();
  frame.height = next->GetHeight();
  return true;
}

void VideoLibraryClip::PopFrame() { clip_.PopFrame(); }

}  // namespace Engine
