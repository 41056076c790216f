/*
 * Subtracts from the chain's y on each update, since smaller is higher, and clamps it at kTopY.
 */
#include "minigames/CChainMove.h"

#include "scene/KelObject.h"

CChainMove::CChainMove(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  chain_ = Bind("CHAIN");
  chain_->y = kTopY;
}

void CChainMove::Update(float dt) {
  chain_->y -= kRiseSpeed * dt;
  if (chain_->y < kTopY) chain_->y = kTopY;
}
