// A scene object's particle effect, named by the "effect" property of the
// scene description: created once per naming and advanced by the scene's
// update, drawn by the object's drawing.
#pragma once

#include <string>

namespace Engine {

class Graphics;
class KelFile;
class KelObject;

// Creates the object's effect when it names one (the name is then emptied,
// found or not) and advances it by one fixed step of 1/80 second, whatever
// the frame time: effects are tuned to the frame rate they first ran at.
void UpdateObjectParticleEffect(KelFile& scene, KelObject& object);
// Gives the object a new particle manager running a copy of the library's
// effect of that name (or of the string-table text of the name), replacing
// the one it had; false, changing nothing, when the library has neither.
bool StartObjectParticleEffect(KelFile& scene, KelObject& object, const std::string& name);
// Draws the effect placed on the object in that scene, then flushes the
// particle batch.
void DrawObjectParticleEffect(Graphics& g, KelFile& scene, KelObject& object);

}  // namespace Engine
