/*
 * Keeps its progress in the hidden flags of the fish, plus one remembered pick. MouseDown checks
 * the clicked fish and firstPick against the members table bound by the constructor, hides a
 * matching pair through Remove, then lets PairsGone decide whether the board is solved. Update
 * only advances the clock that drives the pulse of the glow in Draw.
 */
#include "minigames/CHooksPair.h"

#include "framework/FileLayer.h"
#include "scene/KelObject.h"

using Engine::KelObject;

CHooksPair::CHooksPair(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int pair = 0; pair < kPairs; ++pair)
    for (int member = 0; member < 2; ++member) members[pair][member] = Bind(MemberName(pair + 1, member + 1));
}

std::string CHooksPair::MemberName(int pair, int member) { return Engine::StrFormat("fish_%d_%d", pair, member); }

void CHooksPair::Remove(KelObject* fish) {
  fish->hidden = true;
  if (fish->shadow) fish->shadow->hidden = true;
}

// Counted afresh from the flags, so no separate tally has to be kept in step; a pair with one fish
// hidden adds 0.
int CHooksPair::PairsGone() const {
  int gone = 0;
  for (const auto& pair : members) gone += pair[0]->hidden && pair[1]->hidden ? 1 : 0;
  return gone;
}

void CHooksPair::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* fish = ObjectAt(x, y, 0, 0);
  if (!NameStartsWith(fish, "F")) return;
  Sound("wood_click");
  if (!firstPick) {
    firstPick = fish;
    return;
  }
  bool removed = false;
  // Either click order matches. Clicking the picked fish again matches no pair, so it stays
  // picked.
  for (const auto& pair : members) {
    if ((firstPick == pair[0] && fish == pair[1]) || (firstPick == pair[1] && fish == pair[0])) {
      Remove(pair[0]);
      Remove(pair[1]);
      removed = true;
    }
  }
  // A fish that is no partner of the picked one becomes the pick.
  firstPick = removed ? nullptr : fish;
  if (PairsGone() == kPairs) {
    firstPick = nullptr;
    Solve();
  }
}

void CHooksPair::Update(float dt) { clock += dt * 0.01f; }

void CHooksPair::Draw(Engine::Graphics& g) {
  if (firstPick) DrawGlow(g, firstPick, PulseAlpha(clock));
}

bool CHooksPair::SkipAllowed() { return true; }

bool CHooksPair::Skip() {
  firstPick = nullptr;
  for (const auto& pair : members) {
    Remove(pair[0]);
    Remove(pair[1]);
  }
  return MiniGame::Skip();
}

std::string CHooksPair::GetHelpText() { return HelpText("FISHPAIR_INSTRUCTIONS"); }
