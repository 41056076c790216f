// A video cut-scene, full screen or inside a scene object. Minimal form until
// the video player lands: the operations and fields its owners use, with
// bodies that play nothing.
#pragma once

#include <string>

#include "app/CEventListener.h"

namespace Engine {

class ScreenSelect;

class Intro : public CEventListener {
 public:
  Intro() : CEventListener(kIntro, nullptr) {}
  Intro(const std::string& videoName, bool canSkip, bool isEmbedded, bool loops, bool playAtOpen)
      : CEventListener(kIntro, nullptr), name(videoName), canSkip(canSkip), embedded(isEmbedded), loop(loops),
        playAtOpen(playAtOpen) {}
  // Update plus the video's LOOP_ and FINISH_ actions; what the owners call.
  void Tick(float, ScreenSelect*, KelFile*) {}
  // Once per frame from the owner's draw; the scene holds the FRAME_ actions.
  void Render(Graphics*, KelFile*) {}

  std::string name;
  bool canSkip = false;
  bool embedded = false;
  bool loop = false;
  bool playAtOpen = true;
  bool fadeIn = true, fadeOut = true;
  bool firstFrameShown = false;  // a frame has been decoded into the picture
  float opacity = 255;
  int x = 0, y = 0;  // top-left of an embedded picture, set before each draw
  int scaledWidth = 0, scaledHeight = 0;
  int tint[3] = {255, 255, 255};
};

}  // namespace Engine
