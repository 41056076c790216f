// A video cut-scene, full screen or inside a scene object. Minimal form until
// the video player lands.
#pragma once

#include "app/CEventListener.h"

namespace Engine {

class Intro : public CEventListener {
 public:
  Intro() : CEventListener(kIntro, nullptr) {}
};

}  // namespace Engine
