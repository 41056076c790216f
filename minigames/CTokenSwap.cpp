/*
 * Builds the mirrored start once, then reads one object's hidden flag at each call to decide on
 * skip and help.
 */
#include "minigames/CTokenSwap.h"

#include <utility>

#include "scene/KelObject.h"

CTokenSwap::CTokenSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : TokenExchange(kKind, board, std::move(host), kTokens, "metalbar_click") {
  noCircle = Bind("No_Circle");
  // Half the count is enough: a full pass would exchange each pair back.
  for (int n = 0; n < kTokens / 2; ++n) Exchange(n, kTokens - 1 - n);
  PlaceAll();
}

bool CTokenSwap::IsActive() const { return noCircle->hidden; }

bool CTokenSwap::SkipAllowed() { return IsActive(); }

bool CTokenSwap::Skip() {
  selected = -1;
  return MiniGame::Skip();
}

std::string CTokenSwap::GetHelpText() { return IsActive() ? HelpText("CIRCLESWAP_INSTRUCTIONS") : std::string(); }
