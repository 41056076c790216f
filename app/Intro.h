// A video cut-scene, full screen or inside a scene object. Minimal form until
// the video player lands: the operations its owners call and the fields they
// set, with stand-in bodies.
#pragma once

#include <string>

#include "app/CEventListener.h"

namespace Engine {

class ScreenSelect;

class Intro : public CEventListener {
 public:
  Intro() : CEventListener(kIntro, nullptr) {}
  Intro(const std::string& videoName, bool canSkip, bool embedded, bool loop, bool playAtOpen);

  bool Open(const std::string& videoName);
  // Update plus the video's LOOP_ and FINISH_ actions.
  void Tick(float dt, ScreenSelect* screens, KelFile* actionScene);
  bool IsDone();
  void Stop();
  // Once per frame from the owner's draw; the scene holds the FRAME_ actions.
  void Render(Graphics* g, KelFile* actionScene);
  // The clip of a scene object's video: resume it, or start it again.
  void PlayClip();
  void RestartClip();

  std::string videoName;
  bool canSkip = false;
  bool embedded = false;
  bool loop = false;
  bool playAtOpen = true;
  bool finishing = false;
  bool done = false;
  float fade = 0;
  float speedMultiplier = 1.0f;
  bool fadeIn = true, fadeOut = true;
  bool firstFrameShown = false;  // a frame has been decoded into the picture
  float opacity = 255;           // the picture's highest alpha
  int x = 0, y = 0;              // top-left of an embedded picture, set before each draw
  int scaledWidth = 0, scaledHeight = 0;
  int tint[3] = {255, 255, 255};
};

}  // namespace Engine
