// The queue of particle sprites shared by every particle manager's drawing
// hook: consecutive sprites with the same picture and blending go to the
// drawing context as one triangle list. A change of picture or blending, a
// full queue, or any drawing that must keep its place (objects, text,
// sub-scenes, the end of a scene) flushes it first.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/TriangleVertex.h"

namespace particles {
class AnimImage;
}

namespace Engine {

class Graphics;
class Image;

struct ParticleSprite {
  float x = 0, y = 0;
  float frame = 0;
  float handleX = 0, handleY = 0;
  float rotation = 0;  // degrees
  float scaleX = 1, scaleY = 1;
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

constexpr int kMaxQueuedParticleSprites = 1000;

// The drawing context the next flush draws into (set by each object draw
// before it draws its particles).
void SetParticleGraphics(Graphics* g);
// Appends a sprite, flushing first when the picture or the blending differs
// from the queued sprites' or the queue is full.
void QueueParticleSprite(particles::AnimImage* image, bool additive, const ParticleSprite& sprite);
// Draws and empties the queue.
void FlushParticleBatch();
int QueuedParticleSprites();
// Forgets the queue and its state without drawing (shutdown, tests).
void ResetParticleBatch();

// Test seam: told of every triangle list the flush hands to the drawing context.
extern std::function<void(const Image* picture, const TriangleVertex* triangles, int count)> onParticleTriangles;

}  // namespace Engine
