/*
 * Draws two effects from the pixels of the object's picture. The contour effect samples the
 * outline once into a list of coloured points, and Update then moves a head along that list while
 * Draw lights the last few points behind it. The mesh effect hides the object's picture by setting
 * its alpha to 0 in DrawBefore, puts the alpha back at the start of Draw and draws a swaying grid
 * in its place, rebuilt for each drawing. Its alpha must be back before the mesh is built, since
 * the vertices take their colour from it.
 */
#include "scene/CFxGlow.h"

#include <algorithm>
#include <cmath>

#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "scene/FxHelpers.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

CFxGlowContour::CFxGlowContour(KelObject* object) : KelFx(object) { BuildContour(); }

void CFxGlowContour::SetParam(const std::string& text) {
  if (HasPrefixIgnoreCase(text, "SPEED")) {
    // The number is a percentage cut to a whole number: 250 becomes 2.5.
    speed = static_cast<float>(TruncateToInt(NumberAfter(text, 5))) / 100;
  } else if (HasPrefixIgnoreCase(text, "CONTI")) {
    continuous = true;
  } else if (HasPrefixIgnoreCase(text, "STEP")) {
    // A step that is not positive would never get round the circle.
    const int n = TruncateToInt(NumberAfter(text, 4));
    if (n <= 0) return;
    step = static_cast<float>(n);
    // The stored points belong to the old step, so the outline has to be sampled again.
    BuildContour();
  }
}

// Rebuilds the list from nothing, with at most one point per ray: the default step of 6 casts 60
// rays. A ray that meets no lit pixel adds no point, so an index in contour is not an angle.
void CFxGlowContour::BuildContour() {
  contour.clear();
  contourPending_ = false;
  KelFile* scene = object->scene;
  // The negated test also refuses a NaN step. A step of 0 would keep the angle below 360 for good
  // and the ray loop would not end.
  if (!scene || !(step > 0)) return;
  const int radius = std::max(scene->GetObjectWidth(object->index), scene->GetObjectHeight(object->index));
  if (radius <= 0) return;
  Image* picture = PictureOf(*object, FxPicture::kAtlasFirst);
  // A story attaches effects while it binds its screens, before the scene has
  // fetched its pictures: the outline is then looked for at the first drawing.
  contourPending_ = !picture;
  if (!picture) return;
  for (int k = 0;; ++k) {
    // The angle is multiplied out from k instead of summed, so rounding errors do not build up
    // around the circle.
    const float a = static_cast<float>(k) * step;
    if (!(a < 360)) break;
    const double theta = -a * kPi / 180;
    // Walks inward two pixels at a time from the longer side of the object, so that the first hit
    // is the outermost lit pixel on the ray, to within that stride.
    for (int r = radius; r > 0; r -= 2) {
      const int dx = TruncateToInt(r * std::sin(theta));
      const int dy = TruncateToInt(r * std::cos(theta));
      const uint32_t p =
          object->PixelAt(TruncateToInt(dx + object->x), TruncateToInt(dy + object->y), picture, scene, true);
      const int alpha = p >> 24, red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
      // Faint pixels and nearly black ones do not count as lit: alpha must exceed 60 and at least
      // one channel 50.
      if (alpha > 60 && (red > 50 || green > 50 || blue > 50)) {
        ContourPoint point;
        // The scene's offset is stored in x here, which is why Draw adds the object's x and no
        // offset.
        point.x = TruncateToInt(dx + scene->offsetX);
        point.y = dy;
        point.red = red;
        point.green = green;
        point.blue = blue;
        contour.push_back(point);
        break;
      }
    }
  }
}

void CFxGlowContour::Update(float dt) {
  head += speed * dt;
  // The extra 10 lets the tail leave the last point before the comet starts again: with 60 points,
  // head returns to 0 once it passes 70.
  if (continuous && head > static_cast<float>(contour.size()) + 10) head = 0;
}

void CFxGlowContour::Draw(Graphics& g) {
  // Retried at each drawing until the picture is there; BuildContour clears the flag itself.
  if (contourPending_) BuildContour();
  g.SetDrawMode(1);
  g.SetColorizeImages(true);
  if (head > 0 && !contour.empty()) {
    const int halfWidth = FireworksImage ? FireworksImage->GetWidth() / 2 : 0;
    const int halfHeight = FireworksImage ? FireworksImage->GetHeight() / 2 : 0;
    // The head may run far past the contour (a huge speed): it is held just
    // beyond the last point before it becomes an index.
    const double lead = std::min<double>(head, static_cast<double>(contour.size()) + 10);
    // The comet covers the points from head - 10 to head. Once lead is held at size + 10, first
    // equals the size and last is one less, so nothing is drawn.
    const int first = std::max(0, static_cast<int>(std::ceil(lead - 10)));
    const int last = std::min(static_cast<int>(contour.size()) - 1, static_cast<int>(std::floor(lead)));
    for (int j = first; j <= last; ++j) {
      // Brightness rises along the tail: with head at 30, point 20 gets 0, point 25 gets 127.5 and
      // point 30 gets 255.
      const float b = std::min((static_cast<float>(j) - (head - 10)) * 255 / 10, 255.0f);
      const ContourPoint& point = contour[j];
      g.SetColor(Color(point.red, point.green, point.blue, TruncateToInt(object->alpha * b / 255) & 0xFF));
      g.DrawImage(FireworksImage, TruncateToInt(point.x + object->x - halfWidth),
                  TruncateToInt(point.y + object->y - halfHeight));
    }
  }
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
}

void CFxRoots::SetParam(const std::string& text) {
  if (HasPrefixIgnoreCase(text, "SPEED")) {
    speed = static_cast<float>(TruncateToInt(NumberAfter(text, 5))) / 100;
  } else if (HasPrefixIgnoreCase(text, "SCALE")) {
    amplitude = static_cast<float>(TruncateToInt(NumberAfter(text, 5))) / 100;
  } else if (HasPrefixIgnoreCase(text, "SUBDIV")) {
    // The grid cannot be divided into cells of no size.
    const int n = TruncateToInt(NumberAfter(text, 6));
    if (n > 0) cellSize = n;
  } else if (HasPrefixIgnoreCase(text, "EDGE")) {
    edge = true;
  } else if (EqualsIgnoreCase(text, "FADE") == 0) {
    fade = true;
  }
}

void CFxRoots::Update(float dt) {
  phase += dt * 0.005f * speed;
  // An amplitude of 1 dies down to a still mesh in 100 units of dt.
  if (fade) amplitude = std::max(amplitude - dt * 0.01f, 0.0f);
}

void CFxRoots::DrawBefore(Graphics&) {
  // If an earlier drawing left the alpha at 0, it is put back first; otherwise that 0 would be
  // saved as the object's own alpha.
  Restore();
  // The object's own picture is drawn invisibly; the mesh shows it instead.
  savedAlpha = object->alpha;
  object->alpha = 0;
  restorePending_ = true;
}

void CFxRoots::Restore() {
  if (!restorePending_) return;
  object->alpha = savedAlpha;
  restorePending_ = false;
}

// Saves and clicks come between frames: whatever the drawing did, the object
// keeps its alpha.
void CFxRoots::DrawAfter(Graphics&) { Restore(); }

Image* CFxRoots::MeshPicture() const { return PictureOf(*object, FxPicture::kOwnFirst); }

// Cuts the object's current frame out of the picture and lays it over a grid centred on the
// object, in scaled screen coordinates. The list comes back empty when there is nothing to draw.
void CFxRoots::BuildMesh(std::vector<TriangleVertex>& triangles) {
  triangles.clear();
  Image* picture = MeshPicture();
  KelFile* scene = object->scene;
  if (!picture || !scene) return;
  const int pictureWidth = picture->GetWidth(), pictureHeight = picture->GetHeight();
  if (pictureWidth <= 0 || pictureHeight <= 0) return;

  FrameRect rect;
  if (object->frame >= 0 && object->frame < static_cast<int>(scene->frameRects.size()))
    rect = scene->frameRects[object->frame];
  const int left = std::max<int>(rect.x1, 0), top = std::max<int>(rect.y1, 0);
  int fw = rect.x2 - left, fh = rect.y2 - top;
  // A frame rectangle without a usable width or height takes the picture's own measure.
  if (fw < 1) fw = pictureWidth;
  if (fh < 1) fh = pictureHeight;

  const int W = TruncateToInt(fw * object->scale / 100), H = TruncateToInt(fh * object->scale / 100);
  if (W <= cellSize && H <= cellSize) return;
  int cols = W / cellSize, rows = H / cellSize;
  // Coarsens the grid until it has fewer than kMaxCells cells. A 640 by 480 object with cells of
  // 16 would need 40 * 30 = 1200; the size climbs to 25, which gives 25 * 19 = 475. The new
  // cellSize is kept for later drawings. The product is taken in long long so that it cannot
  // overflow.
  while (static_cast<long long>(cols) * rows >= kMaxCells) {
    ++cellSize;
    cols = W / cellSize;
    rows = H / cellSize;
  }
  if (cols <= 0 || rows <= 0) return;

  const float u0 = static_cast<float>(left) / pictureWidth, u1 = static_cast<float>(left + fw) / pictureWidth;
  const float v0 = static_cast<float>(top) / pictureHeight, v1 = static_cast<float>(top + fh) / pictureHeight;
  const float sceneScale = scene->scale;
  const float sway = 5 * amplitude * sceneScale;
  const uint32_t colour =
      Color(object->tint[0], object->tint[1], object->tint[2], TruncateToInt(object->alpha)).ToArgb();

  // A corner's place depends on its grid position only, so corners shared by
  // neighbouring cells move together and the mesh stays closed.
  auto corner = [&](int i, int j) {
    // Corners are spread over the full W and H, so the cells stretch a little when the size is not
    // a multiple of cellSize.
    const float lx = -W / 2.0f + static_cast<float>(W) * i / cols;
    const float ly = -H / 2.0f + static_cast<float>(H) * j / rows;
    TriangleVertex v;
    v.x = (scene->offsetX + object->x + lx) * sceneScale;
    v.y = (scene->offsetY + object->y + ly) * sceneScale;
    v.z = 0;
    v.color = colour;
    v.u = u0 + (u1 - u0) * i / cols;
    v.v = v0 + (v1 - v0) * j / rows;
    // With edge set, the outermost corners stay put and the picture keeps its outline while the
    // inside moves.
    const bool border = i == 0 || i == cols || j == 0 || j == rows;
    if (!(edge && border)) {
      // The object's index shifts the wave, so objects with different indices do not sway in step.
      // At amplitude 1 and scene scale 1 a corner moves up to 5 pixels each way.
      v.x += std::sin(v.x / waveLength + phase + object->index) * sway;
      v.y += std::cos(v.y / waveLength + phase + object->index) * sway;
    }
    return v;
  };

  triangles.reserve(static_cast<size_t>(cols) * rows * 6);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      const TriangleVertex topLeft = corner(i, j), topRight = corner(i + 1, j);
      const TriangleVertex bottomRight = corner(i + 1, j + 1), bottomLeft = corner(i, j + 1);
      // Each cell is two triangles that share the diagonal from top left to bottom right.
      triangles.insert(triangles.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
  }
}

void CFxRoots::Draw(Graphics& g) {
  // Must come before BuildMesh, which reads the object's alpha for the vertex colour; with the
  // alpha still 0 the mesh would be invisible too.
  Restore();
  std::vector<TriangleVertex> triangles;
  BuildMesh(triangles);
  if (!triangles.empty()) g.AddTriangles(MeshPicture(), triangles.data(), static_cast<int>(triangles.size() / 3));
}

}  // namespace Engine
