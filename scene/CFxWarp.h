// Effects that draw long moving shapes: the warp's coloured light beams out
// of the object's centre, and the royal amulet's energy bolts flying to the
// object, after which the object burns.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "scene/FxHelpers.h"
#include "scene/KelFx.h"

namespace Engine {

class C01Kingdom;
class CFxBurn;
class Image;

struct WarpBeam {
  float innerRadius = 0, outerRadius = 0;  // from the object's centre
  float angle = 0;                         // radians
  float halfWidth = 0;
  int red = 0, green = 0, blue = 0;
};

class CFxWarp : public KelFx {
 public:
  explicit CFxWarp(KelObject* object);
  ~CFxWarp() override;
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void Update(float dt) override;
  // "before" or "after" the object's picture, or the beams' alpha (0 hides them).
  void SetParam(const std::string& text) override;

  void DrawBeams(Graphics& g);
  void DrawBeam(Graphics& g, FxPoint a, FxPoint b, int red, int green, int blue, float halfWidth);

  std::list<WarpBeam> beams;  // oldest first
  float clock = 0;
  std::unique_ptr<Image> warpImage;
  bool before = true;
  int alpha = 255;
};

class CFxRoyalAmulet : public KelFx {
 public:
  // The countdown of the first bolt; a bolt below it would start mid-flight.
  static constexpr float kStartDelay = 1.0f;

  explicit CFxRoyalAmulet(KelObject* object);
  ~CFxRoyalAmulet() override;
  void Draw(Graphics& g) override;
  void Update(float dt) override;
  // "noburn", "green", "energyhit" (30 bolts to the object), "#" speed in
  // percent, "!" a,b (one bolt to a point), "^" (15 bolts to the object),
  // "$" x,y,a,b (one bolt from a point to a point).
  void SetParam(const std::string& text) override;

  // Fires count bolts from the start point to the target, or to visible
  // points of the object without one.
  void Spawn(float startX, float startY, int count, const FxPoint* target);
  // Where the bolts leave by default: a point of the interface panel.
  static FxPoint PanelPoint();

  std::vector<std::unique_ptr<C01Kingdom>> bolts;  // every bolt fired; finished ones stay
  std::unique_ptr<CFxBurn> burn;
  float delay = kStartDelay;
  float speed = 1.0f;
  bool green = false;
  bool burnAfter = true;
};

}  // namespace Engine
