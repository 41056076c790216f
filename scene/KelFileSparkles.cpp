// The scene's sparkles and particle effects as its update drives them: the
// particle effect an object names, the hint trail, blink sparkles and
// hidden-object glints. Empty until the sparkles and effects arrive.
#include "scene/KelFile.h"

namespace Engine {

// Creates the effect the object names and advances it.
void KelFile::UpdateParticleEffect(KelObject&) {}

// The trail of sparkles from the hint button to a hinted object.
void KelFile::UpdateHintTrail(KelObject&, float) {}

// The object's blink cycle and its hidden-object glints.
void KelFile::UpdateBlinkAndGlint(KelObject&, float) {}

// Keeps the blinking objects of the scene in one cycle.
void KelFile::UpdateBlinks(float) {}

// Draws the blink sparkles of the scene's objects.
void KelFile::DrawBlinks(Graphics&) {}

}  // namespace Engine
