#include "scene/KelEffectsLibrary.h"

#include "app/GameApp.h"
#include "framework/particles/PugiXMLLoader.h"
#include "scene/KelImage.h"

namespace Engine {

particles::PugiXMLLoader* KelEffectsLibrary::CreateLoader() { return new particles::PugiXMLLoader; }

particles::AnimImage* KelEffectsLibrary::CreateImage() { return new KelImage; }

KelEffectsLibrary* KelEffectsLibrary::Get(GameApp* app) {
  if (!app) app = TheGame();
  if (!app) return nullptr;
  if (!app->particleLibrary) {
    // Kept even when the file is missing, so that it is not read again.
    app->particleLibrary = new KelEffectsLibrary;
    app->particleLibrary->Load(kEffectsFile, true);
  }
  return app->particleLibrary;
}

}  // namespace Engine
