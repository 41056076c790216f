#include "minigames/CColorSwap.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

struct Tint {
  int red, green, blue;
};
constexpr Tint kGreen{50, 200, 50}, kYellow{200, 200, 50}, kRed{200, 50, 50}, kBlue{50, 50, 200};

// The colour each pane is given; panes 3 and 10 keep their own, being
// nobody's neighbours.
struct StartColour {
  int pane;
  Tint tint;
};
constexpr StartColour kStartColours[] = {
    {1, kGreen},   {7, kGreen}, {12, kGreen}, {13, kGreen}, {18, kGreen}, {2, kYellow}, {6, kYellow}, {15, kYellow},
    {17, kYellow}, {4, kRed},   {9, kRed},    {11, kRed},   {14, kRed},   {5, kBlue},   {8, kBlue},   {16, kBlue},
};

// For each pane, the panes it must differ from. A pair counts when either
// names the other; 16 names 2 twice, which changes nothing.
const char* const kNeighbours[CColorSwap::kPanes + 1] = {
    "",
    "17,15,5,2,6,16",      // 1
    "1,14,16,5",           // 2
    "",                    // 3
    "18,6,13,8",           // 4
    "2,14,1,15",           // 5
    "4,13,1",              // 6
    "8",                   // 7
    "4,18,15,11,12,7,13",  // 8
    "13,16",               // 9
    "",                    // 10
    "8,18",                // 11
    "8",                   // 12
    "9,16,6,4,15,8",       // 13
    "16,2,5,15",           // 14
    "1,18,8,13,5,14",      // 15
    "2,2,14,13",           // 16
    "1",                   // 17
    "8,11,15",             // 18
};

bool SameTint(const KelObject* a, const KelObject* b) {
  return a->tint[0] == b->tint[0] && a->tint[1] == b->tint[1] && a->tint[2] == b->tint[2];
}

}  // namespace

CColorSwap::CColorSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 1; n <= kPanes; ++n) {
    // A window may have fewer panes: the missing ones are left out.
    panes_[n] = scene ? scene->FindObject(std::to_string(n)) : nullptr;
    // Drawn by the board, under the frame; still clicked through the scene.
    if (panes_[n]) panes_[n]->invisible = true;
  }
  glass_ = BindHidden("GLASS");
  for (const StartColour& start : kStartColours)
    if (KelObject* pane = panes_[start.pane]) {
      pane->tint[0] = start.tint.red;
      pane->tint[1] = start.tint.green;
      pane->tint[2] = start.tint.blue;
    }
  for (int swap = 0; swap < kScrambleSwaps; ++swap) {
    const int a = RandomBelow(kPanes) + 1;
    const int b = RandomBelow(kPanes) + 1;
    if (panes_[a] && panes_[b]) Exchange(panes_[a], panes_[b]);
  }
}

KelObject* CColorSwap::Pane(int number) const { return number >= 1 && number <= kPanes ? panes_[number] : nullptr; }

void CColorSwap::Exchange(KelObject* a, KelObject* b) {
  for (int channel = 0; channel < 3; ++channel) std::swap(a->tint[channel], b->tint[channel]);
}

bool CColorSwap::ColoursApart() const {
  for (int n = 1; n <= kPanes; ++n) {
    if (!panes_[n]) continue;
    std::istringstream list(kNeighbours[n]);
    std::string entry;
    while (std::getline(list, entry, ',')) {
      const KelObject* other = Pane(std::atoi(entry.c_str()));
      if (other && SameTint(panes_[n], other)) return false;
    }
  }
  return true;
}

float CColorSwap::GlowAlpha(float pulseTime) { return std::fabs(std::cos(pulseTime * 4) * 128); }

void CColorSwap::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  // Only the panes exchange colours, not any object whose name begins with
  // a digit.
  bool isPane = false;
  for (int n = 1; n <= kPanes && !isPane; ++n) isPane = clicked && clicked == panes_[n];
  if (!isPane) return;
  Sound("glass_click");
  if (!picked_) {
    picked_ = clicked;
    return;
  }
  Exchange(picked_, clicked);
  picked_ = nullptr;
  pulseTime_ = 0;
  if (ColoursApart()) Solve();
}

void CColorSwap::Update(float dt) { pulseTime_ += dt * 0.01f; }

void CColorSwap::Draw(Engine::Graphics& g) {
  for (int n = 1; n <= kPanes; ++n) {
    KelObject* pane = panes_[n];
    if (!pane) continue;
    pane->Draw(g, nullptr, nullptr);
    if (pane == picked_) DrawGlow(g, pane, GlowAlpha(pulseTime_));
  }
  glass_->Draw(g, nullptr, nullptr);
}

bool CColorSwap::SkipAllowed() { return true; }

bool CColorSwap::Skip() {
  // A skipped window keeps its colours, and nothing of it glows on.
  picked_ = nullptr;
  return MiniGame::Skip();
}

std::string CColorSwap::GetHelpText() { return HelpText("COLOR_SWAP"); }
