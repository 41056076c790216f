/*
 * Runs a flip-tile board in which a click changes only the tiles' targets, while Update moves the
 * shown values towards them and Draw turns those values into angles and alphas. Once nothing turns
 * and every value is 1, Update starts the drop and calls Solve; the same two methods then play the
 * falling and fading. The dt values are hundredths of a second.
 */
#include "minigames/CSwitch.h"

#include <utility>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "scene/KelObject.h"

namespace {
// A flip lasts 1 / 0.03 hundredths of a second, the drop one second.
constexpr float kFlipSpeed = 0.03f;
constexpr float kDropSpeed = 0.01f;
// Per hundredth of a second, so a tile falls by about 400 pixels during the drop.
constexpr float kFallSpeed = 4;
constexpr float kQuarterTurn = 90;
}  // namespace

CSwitch::CSwitch(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int t = 0; t < kTiles; ++t) {
    faces[t][0] = Bind(Engine::StrFormat("%d_1", t + 1));
    faces[t][0]->invisible = true;
    faces[t][1] = BindHidden(Engine::StrFormat("%d_2", t + 1));
    faces[t][2] = BindHidden(Engine::StrFormat("%d_3", t + 1));
  }
  for (int t = 0; t < kTiles; ++t) {
    Engine::Rand();
    flipFlag[t] = (Engine::Rand() & 1) != 0;
  }
  for (int t = 0; t < kTiles; ++t) shown[t] = target[t] = 1;
  // Tiles 1, 2 and 5 start on their second face: one flip of tile 1 away.
  for (const int t : {0, 1, 4}) shown[t] = target[t] = 0;
}

int CSwitch::TileOf(const Engine::KelObject* object) const {
  if (!object) return -1;
  for (int t = 0; t < kTiles; ++t)
    if (faces[t][0] == object) return t;
  return -1;
}

// Only targets change, so a tile hit again in mid-turn reverses from where it is. Tile 5, in
// column 1 of row 1, inverts 5, 1, 9, 4 and 6; the corner tile 0 inverts 0, 4 and 1.
void CSwitch::Flip(int tile) {
  const int column = tile % kColumns, row = tile / kColumns;
  auto invert = [this](int t) { target[t] = target[t] == 0 ? 1.0f : 0.0f; };
  invert(tile);
  if (row > 0) invert(tile - kColumns);
  if (row < kRows - 1) invert(tile + kColumns);
  if (column > 0) invert(tile - 1);
  if (column < kColumns - 1) invert(tile + 1);
  Sound("TILE_BTN");
}

void CSwitch::Update(float dt) {
  if (dropping) {
    if (progress >= 1) return;
    progress += dt * kDropSpeed;
    if (progress >= 1) {
      progress = 1;
      return;
    }
    for (int t = 0; t < kTiles; ++t) {
      Engine::KelObject* face = faces[t][0];
      face->y += dt * kFallSpeed;
      face->angle += flipFlag[t] ? dt : -dt;
    }
    return;
  }
  // Steps are clamped to the target, so the exact comparisons hold once a tile rests. The frame in
  // which the last tile arrives still counts as turning; the test for the win follows one frame
  // later.
  bool turning = false;
  for (int t = 0; t < kTiles; ++t) {
    if (shown[t] == target[t]) continue;
    turning = true;
    const float step = dt * kFlipSpeed;
    if (shown[t] < target[t])
      shown[t] = shown[t] + step >= target[t] ? target[t] : shown[t] + step;
    else
      shown[t] = shown[t] - step <= target[t] ? target[t] : shown[t] - step;
  }
  if (turning) return;
  for (const float value : shown)
    if (value != 1) return;
  // A skip has reported already: Solve runs SOLVED only the first time.
  dropping = true;
  Solve();
}

void CSwitch::Draw(Engine::Graphics& g) {
  if (!IsFlagSet("MIRRORSIGNS") && ObjectAt(pointerX, pointerY, 0, 0)) Host().SetCursor("magnify");
  for (int t = 0; t < kTiles; ++t) {
    const float a = shown[t];
    Engine::KelObject* first = faces[t][0];
    if (a == 1) {
      if (dropping)
        first->alpha = 255 - 255 * progress;
      else
        first->angle = 0;
      DrawEvenIfInvisible(g, first);
      continue;
    }
    // The two faces stay a quarter turn apart: at 0.75 the first stands 22.5 degrees off and the
    // second 67.5 degrees the other way, drawn over it at a quarter of full alpha.
    if (a != 0) {
      const float turned = kQuarterTurn - kQuarterTurn * a;
      first->angle = flipFlag[t] ? -turned : turned;
      DrawEvenIfInvisible(g, first);
    }
    Engine::KelObject* second = flipFlag[t] ? faces[t][1] : faces[t][2];
    second->angle = flipFlag[t] ? kQuarterTurn * a : -kQuarterTurn * a;
    second->alpha = 255 - 255 * a;
    DrawEvenIfInvisible(g, second);
  }
}

void CSwitch::MouseMove(int x, int y) {
  pointerX = x;
  pointerY = y;
}

void CSwitch::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  Engine::KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!clicked) return;
  if (!IsUnlocked()) {
    Host().SetBlackBarText("MIRRORSIGNS_CLUE");
    return;
  }
  const int tile = TileOf(clicked);
  if (tile >= 0) Flip(tile);
}

bool CSwitch::SkipAllowed() { return IsUnlocked(); }

bool CSwitch::Skip() {
  if (IsSolved()) return true;
  Sound("TILE_BTN");
  // Only the targets are set: Update still turns the tiles and then begins the drop.
  for (float& value : target) value = 1;
  return MiniGame::Skip();
}

std::string CSwitch::GetHelpText() { return IsUnlocked() ? HelpText("MIRRORSIGNS_INSTRUCTIONS") : std::string(); }
