/*
 * Two effects move long shapes by simple counters and draw them afresh each frame. The warp adds
 * beams as its clock runs, pushes their outer and then inner ends away from the centre, and drops
 * them once the inner end is far out. The amulet is driven by SetParam, whose commands fire
 * C01Kingdom bolts through Spawn; Update then counts each bolt down to 0. The options "green" and
 * "noburn" are read at the moment of firing, so they must come before the command that fires.
 */
#include "scene/CFxWarp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/GameApp.h"
#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "framework/TriangleVertex.h"
#include "minigames/C01Kingdom.h"
#include "scene/CFxSparkles.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float OffsetX(const KelObject& object) { return object.scene ? object.scene->offsetX : 0.0f; }
float OffsetY(const KelObject& object) { return object.scene ? object.scene->offsetY : 0.0f; }

}  // namespace

CFxWarp::CFxWarp(KelObject* object) : KelFx(object) {
  PlayFxSound(*object, "Magic2");
  if (GameApp* app = FxApplication(*object)) warpImage.reset(app->AppBase::FindImage("Data/Images/warp"));
}

CFxWarp::~CFxWarp() = default;

void CFxWarp::SetParam(const std::string& text) {
  // Any other word is read by atoi as 0 and so hides the beams.
  if (EqualsIgnoreCase(text, "before") == 0)
    before = true;
  else if (EqualsIgnoreCase(text, "after") == 0)
    before = false;
  else
    alpha = std::atoi(text.c_str());
}

void CFxWarp::Update(float dt) {
  const float old = clock;
  clock += dt * 0.01f;
  // A beam starts when the clock enters a new hundredth, at most one per update: going from 0.995
  // to 1.012 jumps from 99 to 101 and still adds one.
  if (TruncateToInt(old * 100) != TruncateToInt(clock * 100)) {
    WarpBeam beam;
    beam.angle = static_cast<float>(Rand() % 255) / 255 * 2 * kPi;
    // Later beams are wider: 5 at the start, 10 more for each second, held at 50 from 4.5 s on.
    beam.halfWidth = std::min(clock * 10 + 5, 50.0f);
    beam.red = Rand() % 255;
    beam.green = Rand() % 255;
    beam.blue = Rand() % 255;
    beams.push_back(beam);
  }
  for (WarpBeam& beam : beams) {
    // Both ends move 1000 units a second. With half width 5 the tail starts once the head is past
    // 1000, after about one second, and the beam is removed about a second later.
    beam.outerRadius += dt * 10;
    // The tail follows once the head is 200 half widths out.
    if (beam.outerRadius > beam.halfWidth * 200) beam.innerRadius += dt * 10;
  }
  beams.remove_if([](const WarpBeam& beam) { return beam.innerRadius > 1000; });
}

void CFxWarp::DrawBefore(Graphics& g) {
  if (before) DrawBeams(g);
}

void CFxWarp::Draw(Graphics& g) {
  if (!before) DrawBeams(g);
}

void CFxWarp::DrawBeams(Graphics& g) {
  if (alpha == 0) return;
  g.SetDrawMode(1);
  const float cx = object->x + OffsetX(*object), cy = object->y;
  for (const WarpBeam& beam : beams) {
    // Beams that have barely started are skipped until they are more than 5 long.
    if (!(beam.outerRadius - beam.innerRadius > 5)) continue;
    // The angle is measured from the downward axis: 0 points down the screen, a quarter turn
    // points right.
    const float s = std::sin(beam.angle), c = std::cos(beam.angle);
    DrawBeam(g, {beam.innerRadius * s + cx, beam.innerRadius * c + cy},
             {beam.outerRadius * s + cx, beam.outerRadius * c + cy}, beam.red, beam.green, beam.blue, beam.halfWidth);
  }
  g.SetDrawMode(0);
}

void CFxWarp::DrawBeam(Graphics& g, FxPoint a, FxPoint b, int red, int green, int blue, float halfWidth) {
  // Equal ends would make the length 0 and the division below meaningless.
  if (a.x == b.x && a.y == b.y) return;
  const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  // The beam's direction turned by a quarter and scaled to the half width. From (0,0) to (0,100)
  // with half width 5 it is (-5,0), so the corners lie 5 to each side.
  const float nx = -(b.y - a.y) / length * halfWidth, ny = (b.x - a.x) / length * halfWidth;
  const uint32_t colour = Color(red, green, blue, alpha).ToArgb();
  // Two triangles sharing the diagonal from a to b; the second texture coordinate runs from 0 at a
  // to 1 at b.
  const TriangleVertex triangles[6] = {
      {a.x + nx, a.y + ny, 0, colour, 0, 0}, {a.x - nx, a.y - ny, 0, colour, 1, 0},
      {b.x - nx, b.y - ny, 0, colour, 1, 1}, {a.x + nx, a.y + ny, 0, colour, 0, 0},
      {b.x - nx, b.y - ny, 0, colour, 1, 1}, {b.x + nx, b.y + ny, 0, colour, 0, 1},
  };
  g.AddTriangles(warpImage.get(), triangles, 2);
}

CFxRoyalAmulet::CFxRoyalAmulet(KelObject* object) : KelFx(object) {}

// Here C01Kingdom and CFxBurn are full types, as their deletion needs.
CFxRoyalAmulet::~CFxRoyalAmulet() = default;

FxPoint CFxRoyalAmulet::PanelPoint() {
  // The point keeps its place in a centred area 1024 wide: on a screen 1366 wide it is 171 + 217 =
  // 388.
  return {static_cast<float>(TruncateToInt((FxScreenWidth() - 1024) / 2.0) + 217), 656.0f};
}

void CFxRoyalAmulet::SetParam(const std::string& text) {
  const FxPoint panel = PanelPoint();
  if (EqualsIgnoreCase(text, "noburn") == 0) burnAfter = false;
  if (EqualsIgnoreCase(text, "green") == 0) green = true;
  if (EqualsIgnoreCase(text, "energyhit") == 0) Spawn(panel.x, panel.y, 30, nullptr);
  if (text.empty()) return;
  const char* rest = text.c_str() + 1;
  switch (text[0]) {
    case '#':
      // "#250" gives 2.5. Without a number the speed is 0 and the bolts stand still.
      speed = static_cast<float>(std::atoi(rest)) / 100;
      break;
    case '!': {
      int a = 0, b = 0;
      // Numbers that are missing stay 0, so "!100" aims at (100,0).
      std::sscanf(rest, "%d,%d", &a, &b);
      const FxPoint target{static_cast<float>(a), static_cast<float>(b)};
      Spawn(panel.x, panel.y, 1, &target);
      break;
    }
    case '^':
      Spawn(panel.x, panel.y, 15, nullptr);
      break;
    case '$': {
      int x = 0, y = 0, a = 0, b = 0;
      std::sscanf(rest, "%d,%d,%d,%d", &x, &y, &a, &b);
      const FxPoint target{static_cast<float>(a), static_cast<float>(b)};
      Spawn(static_cast<float>(x), static_cast<float>(y), 1, &target);
      break;
    }
    default:
      break;
  }
}

void CFxRoyalAmulet::Spawn(float startX, float startY, int count, const FxPoint* target) {
  KelFile* scene = object->scene;
  const int w = scene ? scene->GetObjectWidth(object->index) : 0;
  const int h = scene ? scene->GetObjectHeight(object->index) : 0;
  // An object under a pixel or without a frame still gets its centre.
  const int wm = std::max(w, 1), hm = std::max(h, 1);
  for (int i = 0; i < count; ++i) {
    auto bolt = std::make_unique<C01Kingdom>(nullptr);
    bolt->countdown = delay;
    if (target) {
      bolt->targetX = TruncateToInt(target->x);
      bolt->targetY = TruncateToInt(target->y);
    } else {
      int px = 0, py = 0;
      // Five tries for a visible pixel; if all miss, the last point is used anyway, so each bolt
      // has a target.
      for (int attempt = 0; attempt < 5; ++attempt) {
        px = TruncateToInt(static_cast<float>(Rand() % wm) + object->x - static_cast<float>(w / 2));
        py = TruncateToInt(static_cast<float>(Rand() % hm) + object->y - static_cast<float>(h / 2));
        if (IsVisibleAt(*object, static_cast<float>(px), static_cast<float>(py), FxPicture::kAtlasFirst)) break;
      }
      // The scene's offset is added only after the pixel test. A target passed in by the caller is
      // used without it.
      bolt->targetX = TruncateToInt(OffsetX(*object) + static_cast<float>(px));
      bolt->targetY = TruncateToInt(OffsetY(*object) + static_cast<float>(py));
    }
    if (green) {
      bolt->red = Rand() % 50;
      bolt->green = Rand() % 200 + 50;
      bolt->blue = bolt->red;
    } else {
      bolt->red = Rand() % 128 + 127;
      bolt->green = Rand() % 128 + 50;
      bolt->blue = 0;
    }
    bolt->startX = TruncateToInt(startX);
    bolt->startY = TruncateToInt(startY);
    bolts.push_back(std::move(bolt));
    // The bolts of a volley leave one after another.
    delay += static_cast<float>(Rand() % 255) / 255 * 0.25f;
  }
  // Each call that gets here replaces the running burn, which starts its clock again and plays the
  // fire sound once more.
  if (burnAfter) burn = std::make_unique<CFxBurn>(object);
}

void CFxRoyalAmulet::Update(float dt) {
  const float step = dt * 0.4f * speed;
  // The delay runs down with the bolts, so a new volley waits only for the
  // bolts still waiting or flying, never for those long gone.
  delay = std::max(delay - step * 0.05f, kStartDelay);
  for (const std::unique_ptr<C01Kingdom>& bolt : bolts) {
    if (bolt->countdown <= 0) continue;
    const float before = bolt->countdown;
    bolt->Update(step);
    // True only in the update where the countdown falls through 1, so each bolt sounds once. A
    // first bolt starts at exactly 1 and counts too.
    if (before >= 1 && bolt->countdown < 1) PlayFxSound(*object, "ZAP");
    if (bolt->countdown <= 0) break;
  }
  // The burn gets the plain dt: the speed setting changes only the bolts.
  if (burn) burn->Update(dt);
}

void CFxRoyalAmulet::Draw(Graphics& g) {
  if (burn) burn->Draw(g);
  for (const std::unique_ptr<C01Kingdom>& bolt : bolts) bolt->Draw(g);
}

}  // namespace Engine
