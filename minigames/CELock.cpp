/*
 * Plays a lock where only the y of the bars changes, so their load heights remain the answer to
 * compare with. The first click stores a bar in selected, the second exchanges heights and clears
 * it, and HighlightAndCheck both repaints the tints and tells whether the lock is solved.
 */
#include "minigames/CELock.h"

#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
constexpr int kLit = 255, kDimmed = 128;

void Exchange(Engine::KelObject* a, Engine::KelObject* b) { std::swap(a->y, b->y); }
}  // namespace

CELock::CELock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kBars; ++n) bars[n] = Bind(Engine::StrFormat("%d", n + 1));
  door = scene ? scene->FindObject("DOOR_CLOSED") : nullptr;
  HighlightAndCheck(-1);
  // Bars 0 and 5, 1 and 4, 2 and 3 trade heights, so three right exchanges undo it.
  for (int n = 0; n < kBars / 2; ++n) Exchange(bars[n], bars[kBars - 1 - n]);
}

bool CELock::IsActive() const { return !door || door->hidden; }

bool CELock::HighlightAndCheck(int lit) {
  bool home = true;
  for (int n = 0; n < kBars; ++n) {
    const int tint = n == lit ? kLit : kDimmed;
    for (int& channel : bars[n]->tint) channel = tint;
    // Compared without fractions: 120.2 and 120.9 both count as 120.
    if (Engine::TruncateToInt(bars[n]->loadY) != Engine::TruncateToInt(bars[n]->y)) home = false;
  }
  return home;
}

int CELock::BarNumber(const Engine::KelObject* object) {
  for (int n = 0; n < kBars; ++n)
    if (NameIs(object, Engine::StrFormat("%d", n + 1))) return n;
  return -1;
}

void CELock::MouseDown(int x, int y, int) {
  if (!IsActive() || IsSolved()) return;
  Engine::KelObject* bar = ObjectAt(x, y, 0, 0);
  const int number = BarNumber(bar);
  if (number < 0) return;
  Sound("metalbar_click");
  if (!selected) {
    selected = bar;
    HighlightAndCheck(number);
    return;
  }
  // A second click on the same bar swaps it with itself: nothing moves and the selection ends.
  Exchange(selected, bar);
  selected = nullptr;
  if (HighlightAndCheck(-1)) Solve();
}

bool CELock::SkipAllowed() { return IsActive(); }

bool CELock::Skip() {
  selected = nullptr;
  HighlightAndCheck(-1);
  return MiniGame::Skip();
}

std::string CELock::GetHelpText() { return IsActive() ? HelpText("ELOCK_INSTRUCTIONS") : std::string(); }
