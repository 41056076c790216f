// The common rules of the two token exchange puzzles ("TokenSwap" with the
// tokens "1" to "8", "TokenSwap2" with "1" to "11"): the player clicks a
// token (it glows) and then another, and the two glide to each other's
// place, a tenth of the way a frame. A token at home (its loaded position)
// is drawn plain, any other one tinted pink, and the board is solved once
// every token is home. Only the board's own tokens count: another object
// whose name begins with a digit is no token. Each puzzle gives its start
// layout, its click sound and when it takes clicks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"

class TokenExchange : public Engine::MiniGame {
 public:
  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;

  // The token's number less one, -1 for an object that is none of them.
  int TokenIndex(const Engine::KelObject* object) const;
  // Whether a token has still some way to go.
  bool IsMoving() const;
  bool AllHome() const;
  static bool IsHome(const Engine::KelObject* token);
  int Count() const { return static_cast<int>(tokens.size()); }

  std::vector<Engine::KelObject*> tokens;  // "1" to "n"
  std::vector<float> targetX, targetY;
  int selected = -1;  // token index
  float elapsed = 0;  // seconds

 protected:
  // Binds the tokens "1" to `count`, each with its target where it stands.
  TokenExchange(int kind, Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host, int count,
                std::string clickSound);

  // Whether the board takes clicks now; the base always does.
  virtual bool IsActive() const { return true; }
  // Tokens a and b (indices) trade their targets.
  void Exchange(int a, int b);
  // Every token on its target at once, tinted: how a start layout is laid out.
  void PlaceAll();
  void TintAll();

 private:
  std::string clickSound_;
};
