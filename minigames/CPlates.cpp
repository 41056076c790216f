/*
 * Runs a plate-sorting board on its own vectors of colours, shuffled at the start. Mouse presses
 * and releases both go through Take, which lifts a plate, moves it or sends it back. A lifted
 * plate stays in its stack's vector, named by heldStack and heldPlate, until it is moved. PutDown
 * then starts a short drop that blocks further clicks, and Update ends it, clears the hold and
 * tests for the solution.
 */
#include "minigames/CPlates.h"

#include <algorithm>
#include <utility>

#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
// The curtain narrows to a tenth, its left edge staying at x 30.
constexpr float kClothNarrowest = 10;
constexpr int kClothLeft = 30;
// A drop lasts a third of a second.
constexpr float kDropSpeed = 0.03f;
constexpr int kDropHeight = 30;
constexpr int kBoardWidth = 640, kBoardHeight = 480;
}  // namespace

CPlates::CPlates(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  plates[kGreen] = BindHidden("PLATE_GREEN");
  plates[kRed] = BindHidden("PLATE_RED");
  plates[kBlue] = BindHidden("PLATE_BLUE");
  cloth = Bind("CLOTH");
  front = Bind("STATIC_2");
  for (int s = 0; s < kStacks; ++s) stacks[s].plates.assign(Target(s), Target(s) + 3);
  // Exchanging plates keeps three in each stack and the count of each colour, so the targets can
  // still be reached.
  for (int exchange = 0; exchange < 20; ++exchange) {
    const int a = RandomBelow(kStacks);
    const int i = RandomBelow(3);
    const int b = RandomBelow(kStacks);
    const int j = RandomBelow(3);
    std::swap(stacks[a].plates[static_cast<size_t>(i)], stacks[b].plates[static_cast<size_t>(j)]);
  }
}

bool CPlates::Playing() { return IsFlagSet("CURTAIN_OPEN"); }

int CPlates::StackAt(int x, int y) {
  // The green picture serves as a movable test shape. Its own position is overwritten here, which
  // does no harm to drawing, since DrawPlate passes its own coordinates.
  Engine::KelObject* probe = plates[kGreen];
  for (int s = 0; s < kStacks; ++s) {
    const int top = std::max(static_cast<int>(stacks[s].plates.size()) - 1, 0);
    probe->x = static_cast<float>(stacks[s].x);
    // A stack of three at y 156 is tested at 156 - 15 * 2 = 126; an empty one at 156.
    probe->y = static_cast<float>(stacks[s].y - kPlateStep * top);
    if (Covers(probe, BoardX(x), BoardY(y))) return s;
  }
  return -1;
}

void CPlates::PutDown() {
  dropping = true;
  // The hold is kept during the drop, as Draw needs it to know which plate is falling.
  dropTimer = 1;
}

void CPlates::Take(int x, int y, bool release) {
  if (!Holding()) {
    const int s = StackAt(x, y);
    // An empty stack has nothing to lift; it only takes drops.
    if (s < 0 || stacks[s].plates.empty()) return;
    heldStack = s;
    heldPlate = static_cast<int>(stacks[s].plates.size()) - 1;
    return;
  }
  const int s = StackAt(x - kHeldOffset, y - kHeldOffset);
  if (s < 0 || s == heldStack) {
    // Released where it was lifted, or beside the stacks: still in hand, for
    // a second click.
    if (!release) PutDown();
    return;
  }
  if (static_cast<int>(stacks[s].plates.size()) >= kMostPlates) {
    Host().SetBlackBarText("PLATES_TOOMUCH");
    PutDown();
    return;
  }
  // The target is a different stack here, so growing its vector leaves this reference valid.
  std::vector<int>& from = stacks[heldStack].plates;
  stacks[s].plates.push_back(from.back());
  from.pop_back();
  // The hold follows the plate, so the drop plays over its new stack.
  heldStack = s;
  heldPlate = static_cast<int>(stacks[s].plates.size()) - 1;
  PutDown();
}

void CPlates::MouseMove(int x, int y) {
  mouseX = x;
  mouseY = y;
}

void CPlates::MouseDown(int x, int y, int) {
  if (!Playing() || IsSolved() || dropping) return;
  Take(x, y, false);
}

void CPlates::MouseUp(int x, int y, int) {
  if (!Holding() || !Playing() || IsSolved() || dropping) return;
  Take(x, y, true);
}

void CPlates::Update(float dt) {
  if (!Playing()) return;
  if (cloth->uniformScale) {
    // Its height stays as it was while it narrows.
    cloth->verticalScale = cloth->scale;
    cloth->uniformScale = false;
  }
  cloth->scale = std::max(cloth->scale - dt * 0.5f, kClothNarrowest);
  const int clothWidth = scene ? scene->GetFrameWidth(cloth->frame) : 0;
  // The position is the centre: half the scaled width right of the fixed left edge. A picture 400
  // wide stands at 230 at scale 100 and at 50 at scale 10.
  cloth->x = clothWidth * cloth->scale / 200 + kClothLeft;
  if (!dropping) return;
  dropTimer -= dt * kDropSpeed;
  if (dropTimer > 0) return;
  Sound("plate");
  dropping = false;
  heldStack = heldPlate = -1;
  // Tested only after a landing, so a plate still in hand cannot complete the board.
  if (PlatesInPlace() == kStacks * 3) Solve();
}

// A stack with a plate too many never counts, whatever lies under it.
int CPlates::PlatesInPlace() const {
  int right = 0;
  // The size is checked first because std::equal would read past the three target colours on a
  // taller stack.
  for (int s = 0; s < kStacks; ++s)
    if (stacks[s].plates.size() == 3 && std::equal(stacks[s].plates.begin(), stacks[s].plates.end(), Target(s)))
      right += 3;
  return right;
}

void CPlates::DrawPlate(Engine::Graphics& g, int colour, float x, float y) {
  if (colour < 0 || colour > 2) return;
  DrawAt(g, plates[colour], x, y);
}

void CPlates::Draw(Engine::Graphics& g) {
  ClipToBoard(g, kBoardWidth, kBoardHeight);
  for (int s = 0; s < kStacks; ++s)
    for (int j = 0; j < static_cast<int>(stacks[s].plates.size()); ++j) {
      const bool isHeld = s == heldStack && j == heldPlate;
      if (isHeld && !dropping) continue;
      // The plate starts 30 pixels up and sinks evenly, 15 pixels at half time.
      const float raised = isHeld ? dropTimer * kDropHeight : 0;
      DrawPlate(g, stacks[s].plates[static_cast<size_t>(j)], static_cast<float>(stacks[s].x),
                stacks[s].y - kPlateStep * j - raised);
    }
  front->Draw(g, nullptr, nullptr);
  cloth->Draw(g, nullptr, nullptr);
  // Drawn last, so that a plate in hand passes over the front frame and the curtain.
  if (Holding() && !dropping && heldPlate >= 0 && heldPlate < static_cast<int>(stacks[heldStack].plates.size()))
    DrawPlate(g, stacks[heldStack].plates[static_cast<size_t>(heldPlate)],
              static_cast<float>(BoardX(mouseX) - kHeldOffset), static_cast<float>(BoardY(mouseY) - kHeldOffset));
  ClipToScreen(g);
}

bool CPlates::SkipAllowed() { return Playing(); }

bool CPlates::Skip() {
  if (!IsSolved()) {
    for (int s = 0; s < kStacks; ++s) stacks[s].plates.assign(Target(s), Target(s) + 3);
    // The refilled stacks may be shorter than the old ones, so the held index and a running drop
    // must not outlive them.
    heldStack = heldPlate = -1;
    dropping = false;
  }
  return MiniGame::Skip();
}

std::string CPlates::GetHelpText() { return Playing() ? HelpText("PLATES_INSTRUCTIONS") : std::string(); }
