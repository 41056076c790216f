// The game's application object. Minimal form: configuration, caches and the
// game's services come with the application itself.
#pragma once

#include "framework/AppBase.h"

namespace Engine {

class GameApp : public AppBase {
 public:
  GameApp();
};

}  // namespace Engine
