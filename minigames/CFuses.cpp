#include "minigames/CFuses.h"

#include <utility>

#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

// Search square of the socket test: a fuse is small, the pointer need not
// be exactly on it.
constexpr int kSocketSearch = 32;
// How long a socket sparks after a fuse went in, in seconds.
constexpr float kPlacedSpark = 0.1f;
// Sparks fly from the fuse's two ends.
constexpr float kSparkReach = 40;
// The box inside its close-up, where the magnifier shows.
constexpr int kBoxMargin = 30;

}  // namespace

CFuses::CFuses(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  if (scene)
    for (const std::unique_ptr<KelObject>& object : scene->objects) object->state &= ~KelObject::kDisabled;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      sockets[row][column] = Bind(Engine::StrFormat("STATIC_%d_%d", row + 1, column + 1));
  for (int column = 0; column < kColumns; ++column) lamps[column] = Bind(Engine::StrFormat("Lamp_1_%d", column + 1));
  cursorFuse = BindHidden("CURSOR_FUSE");

  // The box as the story leaves it: seven fuses where every lamp wants a
  // different number, and the missing one's socket (row 2, column 3) empty.
  auto socket = [this](int row, int column) { return sockets[row - 1][column - 1]; };
  const int emptied[9][2] = {{1, 2}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 1}, {4, 3}, {1, 3}};
  for (const auto& e : emptied) socket(e[0], e[1])->invisible = true;
  sparkSocket = socket(2, 3);
  const int swaps[5][4] = {{1, 1, 2, 1}, {3, 1, 4, 3}, {2, 4, 3, 2}, {2, 1, 2, 2}, {2, 4, 3, 3}};
  for (const auto& s : swaps) std::swap(socket(s[0], s[1])->invisible, socket(s[2], s[3])->invisible);
}

bool CFuses::HoldsFuse(const KelObject* socket) { return socket && !socket->invisible; }

int CFuses::FusesInColumn(int column) const {
  int count = 0;
  for (int row = 0; row < kRows; ++row) count += HoldsFuse(sockets[row][column]) ? 1 : 0;
  return count;
}

void CFuses::UpdateLamps() {
  int lit = 0;
  for (int column = 0; column < kColumns; ++column) {
    if (FusesInColumn(column) == kWanted[column]) {
      lamps[column]->Hide(true);
      ++lit;
    } else {
      lamps[column]->Show(false);
    }
  }
  if (lit == kColumns) Solve();
}

void CFuses::PutFuse(KelObject* socket) {
  socket->invisible = false;
  sparkSocket = socket;
  sparkTimer = kPlacedSpark;
  Sound("SPARK");
  held = nullptr;
  carry_.Forget();
  UpdateLamps();
}

void CFuses::MouseMove(int x, int y) {
  mouseX = x;
  mouseY = y;
}

void CFuses::MouseDown(int x, int y, int) {
  if (!FuseSet()) {
    Host().SetBlackBarText("FUSE_MISSED");
    return;
  }
  if (IsSolved()) return;
  KelObject* hit = ObjectAt(x, y, kSocketSearch, 0);
  KelObject* socket = NameStartsWith(hit, "ST") ? hit : nullptr;
  if (!held) {
    if (!HoldsFuse(socket)) return;
    held = socket;
    socket->invisible = true;
    carry_.PickedUp(x, y);
    UpdateLamps();
    return;
  }
  // Onto an empty socket (its own among them), else back where it came from.
  PutFuse(socket && !HoldsFuse(socket) ? socket : held);
}

void CFuses::MouseUp(int x, int y, int button) {
  if (!held || carry_.KeepsCarrying(x, y)) return;
  MouseDown(x, y, button);
}

void CFuses::Update(float dt) {
  if (!FuseSet()) {
    KelObject* lamp = lamps[RandomBelow(kColumns)];
    if (RandomBelow(2) == 0)
      lamp->Show(true);
    else
      lamp->Hide(true);
  }
  sparks.Update(dt);
  sparkTimer -= dt * 0.01f;
  if (sparkTimer < 0) return;
  // Only the waiting sparks start this high: the fuse has just gone in.
  if (sparkTimer > 100 && FuseSet()) {
    sparkTimer = 0;
    UpdateLamps();
  }
  const float side = RandomBelow(2) != 0 ? kSparkReach : -kSparkReach;
  const float offsetX = scene ? scene->offsetX : 0, offsetY = scene ? scene->offsetY : 0;
  sparks.Spark(sparkSocket->x + side + offsetX, sparkSocket->y + offsetY);
}

void CFuses::Draw(Engine::Graphics& g) {
  ClipToBoard(g, kBoxWidth, kBoxHeight);
  sparks.Draw(g);
  const float offsetX = scene ? scene->offsetX : 0, offsetY = scene ? scene->offsetY : 0;
  if (held) {
    cursorFuse->x = mouseX - offsetX;
    cursorFuse->y = mouseY - offsetY;
    cursorFuse->Draw(g, nullptr, nullptr);
  }
  const float bx = mouseX - offsetX, by = mouseY - offsetY;
  if (bx > kBoxMargin && bx < kBoxWidth - kBoxMargin && by > kBoxMargin && by < kBoxHeight - kBoxMargin && !FuseSet())
    Host().SetCursor("magnify");
  ClipToScreen(g);
}

bool CFuses::SkipAllowed() { return FuseSet(); }

// A fuse on the pointer goes home first: the skip leaves the box as it was.
bool CFuses::Skip() {
  if (held) {
    held->invisible = false;
    held = nullptr;
    carry_.Forget();
    UpdateLamps();
  }
  return MiniGame::Skip();
}

std::string CFuses::GetHelpText() {
  if (!FuseSet()) return std::string();
  return HelpText("FUSES_INSTRUCTIONS");
}
