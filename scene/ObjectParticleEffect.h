// A scene object's particle effect, named by the "effect" property of the
// scene description: created once per naming and advanced by the scene's
// update, drawn by the object's drawing.
#pragma once

namespace Engine {

class Graphics;
class KelFile;
class KelObject;

// Creates the object's effect when it names one (the name is then emptied,
// found or not) and advances it by one fixed step of 1/80 second, whatever
// the frame time: effects are tuned to the frame rate they first ran at.
void UpdateObjectParticleEffect(KelFile& scene, KelObject& object);
// Draws the effect placed on the object in that scene, then flushes the
// particle batch.
void DrawObjectParticleEffect(Graphics& g, KelFile& scene, KelObject& object);

}  // namespace Engine
