// Effects that read their object's picture: a comet of glowing dots running
// around the outline of the visible pixels, and a mesh of textured triangles
// that replaces the picture and sways on sine waves.
#pragma once

#include <vector>

#include "framework/TriangleVertex.h"
#include "scene/KelFx.h"

namespace Engine {

class Image;

struct ContourPoint {
  int x = 0, y = 0;  // from the object's position; x holds the scene's offset of the time of building
  int red = 0, green = 0, blue = 0;
};

class CFxGlowContour : public KelFx {
 public:
  explicit CFxGlowContour(KelObject* object);
  void Draw(Graphics& g) override;
  void Update(float dt) override;
  // "SPEED" n (points per hundredth of a second, in percent), "CONTINOUS"
  // (the data's spelling; five letters are enough), "STEP" n (degrees).
  void SetParam(const std::string& text) override;
  // Looks along rays from the centre, inward from the object's size, for the
  // first lit pixel; the rays start straight down and turn clockwise.
  void BuildContour();

  float speed = 1.0f;
  float head = 0;
  std::vector<ContourPoint> contour;
  float step = 6.0f;
  bool continuous = false;

 private:
  bool contourPending_ = false;
};

class CFxRoots : public KelFx {
 public:
  // A grid of this many cells or more is made coarser.
  static constexpr int kMaxCells = 500;

  using KelFx::KelFx;
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void DrawAfter(Graphics& g) override;
  void Update(float dt) override;
  // "SPEED" n, "SCALE" n (both in percent), "SUBDIV" n (cell size), "EDGE",
  // "WATER" (accepted, changes nothing), "FADE".
  void SetParam(const std::string& text) override;

  // The picture the mesh is cut from, and the mesh's triangles (three
  // vertices each); nothing when the object is no larger than a cell.
  Image* MeshPicture() const;
  void BuildMesh(std::vector<TriangleVertex>& triangles);

  float waveLength = 32.0f;
  float phase = 0;
  float amplitude = 1.0f;
  float savedAlpha = 255;
  bool fade = false;
  float speed = 3.0f;
  int cellSize = 64;
  bool edge = false;

 private:
  void Restore();

  bool restorePending_ = false;
};

}  // namespace Engine
