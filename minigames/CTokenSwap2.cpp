/*
 * Shuffles the tokens by pairs drawn independently, so both numbers may be equal, then calls
 * PlaceAll once.
 */
#include "minigames/CTokenSwap2.h"

#include <utility>

CTokenSwap2::CTokenSwap2(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : TokenExchange(kKind, board, std::move(host), kTokens, "wood_click") {
  for (int n = 0; n < kTokens; ++n) {
    const int a = RandomBelow(kTokens);
    const int b = RandomBelow(kTokens);
    Exchange(a, b);
  }
  PlaceAll();
}
