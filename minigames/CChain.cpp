/*
 * Builds a run of segments once from a table of angles and lengths, then measures the pointer
 * against it during a drag. MouseDown starts the drag, MouseMove projects the pointer onto the
 * path and either accepts the new arc length or resets, and Update eases the pictures toward the
 * angle MouseMove chose. lastArc_ carries progress from one move to the next, so ResetKey clears
 * it together with the drag.
 */
#include "minigames/CChain.h"

#include <cmath>

#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// The chain's links from the start, as (angle, length); the short links at
// 45 degrees round its corners.
constexpr int kLinks[][2] = {
    {0, 468},  {45, 10},   {90, 52},   {135, 10},  {180, 250}, {135, 10}, {90, 120}, {135, 10}, {180, 48},
    {225, 10}, {270, 115}, {225, 10},  {180, 48},  {135, 10},  {90, 182}, {45, 10},  {0, 115},  {45, 10},
    {90, 53},  {135, 10},  {180, 180}, {225, 10},  {270, 280}, {225, 10}, {180, 50}, {135, 10}, {90, 347},
    {45, 10},  {0, 314},   {-45, 10},  {-90, 180}, {-45, 10},  {0, 52},   {45, 10},  {90, 182}, {45, 10},
    {0, 52},   {-45, 10},  {-90, 248}, {-45, 10},  {0, 60},
};

constexpr double kDegrees = 3.14159265358979323846 / 180;

}  // namespace

CChain::CChain(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  keyTop_ = Bind("KEY_TOP");
  keyBottom_ = Bind("KEY_BOTTOM");
  int x = kStartX, y = kStartY;
  for (const auto& link : kLinks) {
    Segment segment;
    segment.angle = link[0];
    segment.length = link[1];
    segment.x1 = x;
    segment.y1 = y;
    // Each end is cut to whole pixels, and the next link starts there.
    segment.x2 = Engine::TruncateToInt(x + std::cos(link[0] * kDegrees) * link[1]);
    segment.y2 = Engine::TruncateToInt(y + std::sin(link[0] * kDegrees) * link[1]);
    // Arc lengths add up the table's lengths, not the distances between the cut end points; the
    // total comes to 3596.
    segment.start = totalLength_;
    totalLength_ += static_cast<float>(link[1]);
    path_.push_back(segment);
    x = segment.x2;
    y = segment.y2;
  }
  ResetKey();
}

CChain::Nearest CChain::NearestOnPath(int x, int y) const {
  Nearest best{1000, 0};
  for (const Segment& s : path_) {
    const float ex = static_cast<float>(s.x2 - s.x1), ey = static_cast<float>(s.y2 - s.y1);
    const float squared = ex * ex + ey * ey;
    // The guard avoids dividing by zero on a link whose ends coincide.
    const float t = squared > 0 ? (ex * (x - s.x1) + ey * (y - s.y1)) / squared : 0;
    int nx, ny;
    if (t < 0) {
      nx = s.x1, ny = s.y1;
    } else if (t > 1) {
      nx = s.x2, ny = s.y2;
    } else {
      nx = Engine::TruncateToInt(s.x1 + ex * t);
      ny = Engine::TruncateToInt(s.y1 + ey * t);
    }
    const float distance = std::sqrt(static_cast<float>((x - nx) * (x - nx) + (y - ny) * (y - ny)));
    // t is not clamped here, so a pointer five pixels left of the start gets arc -5 on the first
    // link. On equal distances the earlier link stays.
    if (distance < best.distance) best = {distance, s.start + s.length * t};
  }
  return best;
}

int CChain::DirectionAt(float arc) const {
  // The range is half open, so a joint belongs to the link after it: arc 468 gives 45, not 0.
  for (const Segment& s : path_)
    if (s.start <= arc && arc < s.start + s.length) return s.angle;
  return 0;
}

void CChain::PlaceKey(float x, float y) {
  keyTop_->x = keyBottom_->x = x;
  keyTop_->y = keyBottom_->y = y;
}

void CChain::ResetKey() {
  dragging_ = false;
  PlaceKey(kStartX, kStartY);
  keyTop_->angle = keyBottom_->angle = 0;
  lastArc_ = 0;
  targetAngle_ = 0;
}

void CChain::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  const int dx = BoardX(x) - kStartX, dy = BoardY(y) - kStartY;
  if (dx * dx + dy * dy < kTakeRadius * kTakeRadius) dragging_ = true;
}

void CChain::MouseMove(int x, int y) {
  if (IsSolved() || !dragging_) return;
  const int px = BoardX(x), py = BoardY(y);
  const Nearest nearest = NearestOnPath(px, py);
  // The jump test catches a pointer that lands close to a distant stretch of the path, which the
  // distance test alone would accept.
  if (nearest.distance > kMaxStray || std::fabs(nearest.arc - lastArc_) > kMaxJump) {
    Sound("metal_click");
    ResetKey();
    return;
  }
  lastArc_ = nearest.arc;
  // Angles are stored with the sign opposite to the path's.
  targetAngle_ = static_cast<float>(-DirectionAt(nearest.arc));
  // The key sits under the pointer, not on the nearest point of the path.
  PlaceKey(static_cast<float>(px), static_cast<float>(py));
  // This holds beyond arc 3560 or so, about 24 pixels into the last link.
  if (nearest.arc / totalLength_ > kGoalShare) Solve();
}

void CChain::Update(float dt) {
  if (!dragging_) return;
  // With dt 1 a tenth of the remaining turn is made: from 0 toward -90 the first step is -9.
  keyTop_->angle += (targetAngle_ - keyTop_->angle) * dt * 0.1f;
  // The lower picture takes the upper one's remaining turn, so it trails it.
  keyBottom_->angle += (targetAngle_ - keyTop_->angle) * dt * 0.1f;
}

void CChain::MouseUp(int, int, int) {
  // Letting go early loses all progress. After solving, dragging_ stays set, so Update keeps
  // turning the key.
  if (!IsSolved()) ResetKey();
}

bool CChain::SkipAllowed() { return true; }

std::string CChain::GetHelpText() { return HelpText("CHAIN_INSTRUCTIONS"); }
