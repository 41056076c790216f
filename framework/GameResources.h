// The game's shared fonts and pictures, set up once while the application
// starts: the fonts are chosen by the string table and the language, the
// pictures are looked up by resource id or path. The drawing code of many
// parts uses them through these process-wide pointers.
#pragma once

#include <string>

namespace Engine {

class Image;
class ResourceManager;

extern Image* FireworksImage;
extern Image* FlareImage;
extern Image* LensFlareImage;
extern Image* SmokeImage;
extern Image* SmallSmokeImage;

// Builds DefaultFont, MediumFont and BigFont.
bool AssignInitResources(ResourceManager* resources);
// Looks up the five shared pictures.
bool AssignTitleScreenResources(ResourceManager* resources);
// The splash pictures belong to the Board.
bool AssignSplashResources(ResourceManager* resources);
// Frees the fonts and clears every pointer (the application's end).
void ReleaseGameResources();

// The description file of a game font for a string-table value ("" for the
// default pattern), a size and a language.
std::string GameFontPath(const std::string& value, int size, const std::string& language);

}  // namespace Engine
