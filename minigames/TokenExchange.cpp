/*
 * Runs a board where two clicks trade the places of two tokens. A click changes only targetX and
 * targetY, Update then carries the tokens there frame by frame, and clicks are refused until all
 * have arrived. The three vectors share one index, the token's number less one, so they must keep
 * the same length and order. Whether a token is home depends on its present position, not on its
 * target.
 */
#include "minigames/TokenExchange.h"

#include <cmath>
#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
// Closer than a pixel, a gliding token is put on its target.
constexpr float kArrived = 1.0f;
constexpr float kGlideShare = 0.1f;  // of the remaining way, each frame
const int kAwayTint[3] = {255, 200, 200};
}  // namespace

TokenExchange::TokenExchange(int kind, Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host, int count,
                             std::string clickSound)
    : MiniGame(kind, board, std::move(host)), clickSound_(std::move(clickSound)) {
  for (int n = 1; n <= count; ++n) {
    Engine::KelObject* token = Bind(Engine::StrFormat("%d", n));
    tokens.push_back(token);
    targetX.push_back(token->x);
    targetY.push_back(token->y);
  }
}

bool TokenExchange::IsHome(const Engine::KelObject* token) {
  return Engine::TruncateToInt(token->x) == Engine::TruncateToInt(token->loadX) &&
         Engine::TruncateToInt(token->y) == Engine::TruncateToInt(token->loadY);
}

bool TokenExchange::AllHome() const {
  for (const Engine::KelObject* token : tokens)
    if (!IsHome(token)) return false;
  return true;
}

bool TokenExchange::IsMoving() const {
  for (size_t i = 0; i < tokens.size(); ++i)
    if (Engine::TruncateToInt(tokens[i]->x) != Engine::TruncateToInt(targetX[i]) ||
        Engine::TruncateToInt(tokens[i]->y) != Engine::TruncateToInt(targetY[i]))
      return true;
  return false;
}

int TokenExchange::TokenIndex(const Engine::KelObject* object) const {
  if (!object) return -1;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i] == object) return static_cast<int>(i);
  return -1;
}

void TokenExchange::Exchange(int a, int b) {
  std::swap(targetX[a], targetX[b]);
  std::swap(targetY[a], targetY[b]);
}

void TokenExchange::PlaceAll() {
  // No glide follows: targets traded through Exchange beforehand are taken up at once, so IsMoving
  // is false right after.
  for (size_t i = 0; i < tokens.size(); ++i) {
    tokens[i]->x = targetX[i];
    tokens[i]->y = targetY[i];
  }
  TintAll();
}

void TokenExchange::TintAll() {
  for (Engine::KelObject* token : tokens) {
    const bool home = IsHome(token);
    for (int c = 0; c < 3; ++c) token->tint[c] = home ? 255 : kAwayTint[c];
  }
}

// The glide is a share of the way per frame, whatever the frame's length.
void TokenExchange::Update(float dt) {
  elapsed += dt * 0.01f;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Engine::KelObject* token = tokens[i];
    token->x += (targetX[i] - token->x) * kGlideShare;
    token->y += (targetY[i] - token->y) * kGlideShare;
    // Shares alone bring 100 pixels down to 90, then 81, and can leave a token just short. At
    // 199.9 for a target of 200 the whole numbers differ, so without this snap IsMoving would go
    // on refusing clicks and AllHome could miss a token.
    if (std::fabs(targetX[i] - token->x) < kArrived && std::fabs(targetY[i] - token->y) < kArrived) {
      token->x = targetX[i];
      token->y = targetY[i];
    }
  }
  TintAll();
  if (!IsSolved() && AllHome()) Solve();
}

void TokenExchange::Draw(Engine::Graphics& g) {
  if (selected >= 0 && selected < Count()) DrawGlow(g, tokens[static_cast<size_t>(selected)], PulseAlpha(elapsed));
}

void TokenExchange::MouseDown(int x, int y, int) {
  if (IsSolved() || !IsActive() || IsMoving()) return;
  const int index = TokenIndex(ObjectAt(x, y, 0, 0));
  // A click that finds no token keeps the selection and makes no sound.
  if (index < 0) return;
  Sound(clickSound_);
  if (selected < 0) {
    selected = index;
    return;
  }
  // The same token clicked twice trades with itself, which changes nothing, and its glow ends.
  Exchange(selected, index);
  TintAll();
  selected = -1;
}
