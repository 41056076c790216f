// The game's particle effects library: the effects of "data/particles/data.xml"
// with their pictures as KelImages. One per application, held by GameApp,
// created on first need (Get) and deleted at shutdown after the scenes, whose
// running effects share its pictures.
#pragma once

#include "framework/particles/EffectsLibrary.h"

namespace Engine {

class GameApp;

class KelEffectsLibrary : public particles::EffectsLibrary {
 public:
  static constexpr const char* kEffectsFile = "data/particles/data.xml";

  particles::PugiXMLLoader* CreateLoader() override;
  particles::AnimImage* CreateImage() override;

  // The application's library, created and loaded from the effects file on
  // the first call; null without an application.
  static KelEffectsLibrary* Get(GameApp* app);
};

}  // namespace Engine
