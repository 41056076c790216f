// A video cut-scene, full screen or inside a scene object. Minimal form until
// the video player lands.
#pragma once

#include "app/CEventListener.h"

namespace Engine {

class ScreenSelect;

class Intro : public CEventListener {
 public:
  Intro() : CEventListener(kIntro, nullptr) {}
  // Update plus the video's LOOP_ and FINISH_ actions; what the owners call.
  void Tick(float, ScreenSelect*, KelFile*) {}
};

}  // namespace Engine
