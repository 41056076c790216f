/*
 * Gathers particle sprites that share a picture and a blending, and hands them to the drawing
 * context as one triangle list. Everything lives in a single static queue: a caller sets the
 * context, queues sprites, then flushes, and a sprite that does not match the queued ones triggers
 * a flush first. The flush turns the sprites into rotated, scaled and coloured triangles, cutting
 * a sprite's frame out of the picture when there are several. Without a context set, a flush draws
 * nothing.
 */
#include "scene/ParticleBatch.h"

#include <cmath>
#include <vector>

#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/particles/AnimImage.h"
#include "scene/KelImage.h"

namespace Engine {

std::function<void(const Image*, const TriangleVertex*, int)> onParticleTriangles;

namespace {
constexpr float kPi = 3.14159265358979f;

// The picture and the blending belong to the whole queue, so the queued sprites must agree on
// both. The triangles are rebuilt at each flush; keeping the vector here reuses its memory.
struct Queue {
  Graphics* graphics = nullptr;
  particles::AnimImage* image = nullptr;
  bool additive = false;
  std::vector<ParticleSprite> sprites;
  std::vector<TriangleVertex> triangles;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// The corners are measured from the handle, scaled, then rotated about it, so the handle lands on
// x, y. A width of 64 with handle 32 and scale 2 spans -64 to 64 before turning.
void AddSprite(std::vector<TriangleVertex>& out, const ParticleSprite& s, float w, float h, float u0, float u1,
               float v0, float v1) {
  float left = -s.handleX * s.scaleX, right = (w - s.handleX) * s.scaleX;
  float top = -s.handleY * s.scaleY, bottom = (h - s.handleY) * s.scaleY;
  float c = std::cos(s.rotation * kPi / 180.0f), n = std::sin(s.rotation * kPi / 180.0f);
  uint32_t colour = static_cast<uint32_t>(s.alpha) << 24 | static_cast<uint32_t>(s.red) << 16 |
                    static_cast<uint32_t>(s.green) << 8 | s.blue;
  auto corner = [&](float X, float Y, float u, float v) {
    return TriangleVertex{s.x + X * c - Y * n, s.y + X * n + Y * c, 0.0f, colour, u, v};
  };
  TriangleVertex topLeft = corner(left, top, u0, v0), topRight = corner(right, top, u1, v0),
                 bottomRight = corner(right, bottom, u1, v1), bottomLeft = corner(left, bottom, u0, v1);
  out.insert(out.end(), {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight});
}
}  // namespace

void SetParticleGraphics(Graphics* g) { TheQueue().graphics = g; }

int QueuedParticleSprites() { return static_cast<int>(TheQueue().sprites.size()); }

void ResetParticleBatch() {
  Queue& q = TheQueue();
  q.graphics = nullptr;
  q.image = nullptr;
  q.additive = false;
  q.sprites.clear();
}

void QueueParticleSprite(particles::AnimImage* image, bool additive, const ParticleSprite& sprite) {
  Queue& q = TheQueue();
  if (image != q.image || additive != q.additive || q.sprites.size() >= kMaxQueuedParticleSprites) FlushParticleBatch();
  q.sprites.push_back(sprite);
  q.image = image;
  q.additive = additive;
}

void FlushParticleBatch() {
  Queue& q = TheQueue();
  if (!q.graphics || !q.image || q.sprites.empty()) return;
  // A picture the lookup did not find draws nothing; its sprites are dropped.
  auto* kelImage = dynamic_cast<KelImage*>(q.image);
  Image* picture = kelImage ? kelImage->picture.get() : nullptr;
  int pictureWidth = picture ? picture->GetWidth() : 0;
  int pictureHeight = picture ? picture->GetHeight() : 0;
  if (pictureWidth <= 0 || pictureHeight <= 0) {
    q.sprites.clear();
    return;
  }
  int w = q.image->GetWidth(), h = q.image->GetHeight();
  // A frame wider or taller than its picture leaves no whole frame to cut:
  // the sprite shows the whole picture instead.
  int columns = w > 0 ? pictureWidth / w : 0;
  // The height test guarantees at least one row, without which the modulo below would divide by
  // zero.
  bool framed = q.image->GetFramesCount() > 1 && w > 0 && h > 0 && columns > 0 && h <= pictureHeight;
  q.triangles.clear();
  for (const ParticleSprite& s : q.sprites) {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (framed) {
      int n = static_cast<int>(s.frame);
      if (n < 0) n = 0;
      // Frame numbers past the last wrap round. A 256 by 128 picture with 64 by 64 frames holds 4
      // columns and 2 rows: frame 13.7 becomes 13, then 5, which is column 1 of row 1, u 0.25 to
      // 0.5 and v 0.5 to 1.
      n %= columns * (pictureHeight / h);
      int column = n % columns, row = n / columns;
      u0 = static_cast<float>(w * column) / pictureWidth;
      u1 = static_cast<float>(w * (column + 1)) / pictureWidth;
      v0 = static_cast<float>(h * row) / pictureHeight;
      v1 = static_cast<float>(h * (row + 1)) / pictureHeight;
    }
    AddSprite(q.triangles, s, static_cast<float>(w), static_cast<float>(h), u0, u1, v0, v1);
  }
  Graphics& g = *q.graphics;
  int count = static_cast<int>(q.triangles.size() / 3);
  g.SetDrawMode(q.additive ? 1 : 0);
  // The vertices carry the sprites' colours; colourising would multiply them
  // once more by whatever colour the context holds when the batch is drawn.
  g.SetColorizeImages(false);
  if (onParticleTriangles) onParticleTriangles(picture, q.triangles.data(), count);
  g.AddTriangles(picture, q.triangles.data(), count);
  // Mode 0 is put back so that later drawing does not inherit additive blending.
  g.SetDrawMode(0);
  q.sprites.clear();
}

}  // namespace Engine
