// A video cut-scene: one Ogg Theora clip with its sound track, subtitles and
// voice-overs, a fade in and out, an optional skip interface (the scene
// "introgui") and story actions at its first frame, at each loop and at its
// end. Drawn over the whole screen (the story's INTRO, a restored game) or
// embedded in a scene rectangle (OVERLAY, and the scene objects whose names
// begin with VIDEO_). Owned by the Player or by its scene object; decoding
// runs on the video library's worker, everything here on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CEventListener.h"

class TiXmlElement;

namespace Engine {

class IntroClip;
class MemoryImage;
class ScreenSelect;
class XmlDocument;

// The clip's three bytes per pixel (red, green, blue) as ARGB words with alpha
// 255. An alpha-packed frame carries the picture in its upper half and, in the
// lower half (from row height / 2), the alpha of each pixel as the first byte
// of the pixel at the same place; argb then gets width * (height / 2) words.
void ConvertVideoFrame(const unsigned char* rgb, int width, int height, bool alphaPacked, uint32_t* argb);

class Intro : public CEventListener {
 public:
  // A video that plays at open finishes by itself even without a clip (the
  // Player's videos); one that waits for the story's PLAY (a scene object's)
  // stays as a placeholder while its file is missing.
  Intro(const std::string& name, bool canSkip, bool embedded, bool loop, bool playAtOpen);
  ~Intro() override;

  // Starts a video on this object; false when no video file is found or the
  // clip cannot be made (the object then has no clip).
  bool Open(const std::string& name);
  // Reads "video/<name>.xml": the settings and the subtitles.
  void LoadOptions();
  // Frame time in hundredths of a second. The owners call Tick, not this.
  void Update(float dt) override;
  // Once per frame from the owner's draw; without a drawing context only
  // frames are fetched. actionScene holds the FRAME_ actions (none: none run).
  void Render(Graphics* g, KelFile* actionScene);
  // Update plus the LOOP_ and FINISH_ actions of the scene's "INIT" item.
  void Tick(float dt, ScreenSelect* screens, KelFile* actionScene);
  // The owner deletes the video once this answers true.
  bool IsDone() const;
  // Ends the video at once; the clip is destroyed.
  void Stop();
  // "SKIP" (case ignored) skips; nothing else is understood.
  void OnScriptEvent(const char* command, const char* argument) override;
  // Passed to the skip interface while it is active.
  void MouseDown(int x, int y, int button) override;
  void MouseMove(int x, int y) override;
  void MouseUp(int x, int y, int button) override;

  // The story commands PLAY and CYCLE on a scene object's video.
  void PlayClip();
  void RestartClip();
  bool HasClip() const { return clip_ != nullptr; }
  bool IsClipPaused() const;
  IntroClip* GetClip() const { return clip_.get(); }

  // Read and set by the owners.
  std::string videoName;
  float fade = 0;  // 0..1
  bool embedded;
  bool loop;
  bool canSkip;
  bool playAtOpen;  // the clip plays from its open, else waits for the story's PLAY
  bool fadeIn = true, fadeOut = true;
  bool mute = true;  // MUTE: the sound scheme keeps the music quiet while the Player's video plays
  bool finishing = false;
  bool done = false;
  bool firstFrameShown = false;
  float speedMultiplier = 1.0f;  // the story's INTROSPEED; the clip only
  float opacity = 255;
  int x = 0, y = 0;  // top-left of an embedded picture, set before each draw
  int scaledWidth = 0, scaledHeight = 0;
  int tint[3] = {255, 255, 255};

 private:
  void ApplySetting(const std::string& setting, int value);
  void DrawPicture(Graphics& g, MemoryImage& image, int alpha, bool gameRuns, KelFile* currentScene);
  void ShowSubtitles();
  void StopVoiceOver();
  bool SkipInterfaceActive() const;

  bool endsWithoutClip_;
  float noClipClock_ = 0;
  bool keepSubtitle_ = false;
  bool loopPassed_ = false;
  float skipCountdown_ = 0;
  bool wait_ = false;
  int border_ = 0;
  bool stopped_ = false;
  int framesShown_ = 0;
  int framesShownAtLastDraw_ = 0;
  float scale_ = 100;
  const TiXmlElement* currentSubtitle_ = nullptr;  // inside options_
  std::unique_ptr<XmlDocument> options_;
  float speed_ = 1.0f;
  float delay_ = 0, delayInitial_ = 0;
  int dx_ = 0, dy_ = 0;
  bool alphaPacked_ = false;
  float lastSubtitleTime_ = -1.0f;
  std::string currentVoiceOver_;
  std::string fxName_;
  std::unique_ptr<IntroClip> clip_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<MemoryImage> frameImage_;
  std::unique_ptr<MemoryImage> previousImage_;
  float previousFade_ = 0;
  bool drawn_ = false;
  float lastClipTime_ = 0;
};

}  // namespace Engine
