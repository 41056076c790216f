/*
 * Picks and owns the game's shared fonts and fills the global picture pointers. Setting up fonts
 * starts by clearing everything, so the pictures must be looked up after AssignInitResources, not
 * before it. Font objects belong to one list here, while the picture pointers are only borrowed
 * from the resource manager.
 */
#include "framework/GameResources.h"

#include <memory>
#include <vector>

#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/ImageFont.h"
#include "framework/ResourceManager.h"

namespace Engine {

Image* FireworksImage = nullptr;
Image* FlareImage = nullptr;
Image* LensFlareImage = nullptr;
Image* SmokeImage = nullptr;
Image* SmallSmokeImage = nullptr;

namespace {
// The fonts live until the application ends; BigFont may be MediumFont itself.
std::vector<std::unique_ptr<ImageFont>>& OwnedFonts() {
  // Holding pointers rather than fonts keeps addresses from BuildFont valid when the vector grows.
  static std::vector<std::unique_ptr<ImageFont>> fonts;
  return fonts;
}

ImageFont* BuildFont(const std::string& path) {
  OwnedFonts().emplace_back(new ImageFont(TheApp, path));
  return OwnedFonts().back().get();
}
}  // namespace

// The size counts only for an empty value: "", 20 and "ru1" give
// "ru/data/fonts/philosopher20bold.txt".
std::string GameFontPath(const std::string& value, int size, const std::string& language) {
  // One language keeps its fonts in a folder of its own.
  std::string prefix = language == "ru1" ? "ru/" : "";
  if (value.empty()) return prefix + StrFormat("data/fonts/philosopher%dbold.txt", size);
  return prefix + "data/fonts/" + value + ".txt";
}

bool AssignInitResources(ResourceManager*) {
  ReleaseGameResources();
  if (!TheApp) return true;
  const std::string& language = TheApp->language;
  DefaultFont = BuildFont(GameFontPath(TheApp->GetString("SMALL_FONT"), 20, language));
  MediumFont = BuildFont(GameFontPath(TheApp->GetString("MED_FONT"), 25, language));
  std::string big = TheApp->GetString("BIG_FONT");
  // A named big font outside the "ru1" language is never built: the medium one serves.
  if (!big.empty() && language != "ru1")
    BigFont = MediumFont;
  else
    BigFont = BuildFont(GameFontPath(big, 30, language));
  return true;
}

bool AssignTitleScreenResources(ResourceManager* resources) {
  // Without a manager the five pointers keep their old values, and the call still succeeds.
  if (!resources) return true;
  FireworksImage = resources->GetImageById("Data/images/fireworks");
  FlareImage = resources->GetImageById("Data/images/flare");
  LensFlareImage = resources->GetImageById("Data/images/lensflare");
  SmokeImage = resources->GetImageById("IMAGE_SMOKE");
  SmallSmokeImage = resources->GetImageById("IMAGE_SMOKESMALL");
  return true;
}

bool AssignSplashResources(ResourceManager*) { return true; }

void ReleaseGameResources() {
  // The pointers go first, so none outlives its font. A BigFont that shares MediumFont is freed
  // once, through its single list entry.
  DefaultFont = MediumFont = BigFont = nullptr;
  FireworksImage = FlareImage = LensFlareImage = SmokeImage = SmallSmokeImage = nullptr;
  OwnedFonts().clear();
}

}  // namespace Engine
