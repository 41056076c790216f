// The token ring and bar box (PUZZLE word "TokenBox"): eighteen tokens lie on
// a ring of fifteen slots and on a straight bar that crosses the ring at one
// slot, the junction. Dragging a ring token turns the whole ring; dragging
// the token at the junction slides everything on the bar. Four numbered
// tokens must reach their places on the bar. The box works once the story
// has put its missing token in: while the object TARGET_TOKEN shows, it
// stands in for numbered token 1 and clicks do nothing. Solved, four locks
// slide down. Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CTokenBox : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kTokens = 18;
  static constexpr int kLocks = 4;

  struct Token {
    float angle = 0;  // degrees in [0, 360): the place on the ring; 0 is the junction
    float bar = 0;    // -4 to 4: 0 on the ring, else the place along the bar
    int homeAngle = 0, homeBar = 0;
    float savedAngle = 0, savedBar = 0;  // before the current drag step
    int screenX = 0, screenY = 0;        // where it was last drawn, in the board
    int id = 0;                          // 0 a plain token, 1 to 4 numbered
  };

  CTokenBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Every token on its own slot and place, numbered tokens at their homes.
  void LayOutHome();
  // Whether every token stands on a slot, nothing gliding.
  bool Settled() const;
  bool AllHome() const;
  // Where a token is drawn, in the board.
  static void TokenPosition(const Token& token, float& x, float& y);

  Token tokens[kTokens];
  int pointerX = 0, pointerY = 0;  // in the board
  Engine::KelObject* pictures[5];  // T1 to T5: a token of id k is drawn with T(k + 1)
  Engine::KelObject* target;
  Engine::KelObject* locks[kLocks];
  int dragX = 0, dragY = 0;  // the previous drag point, in the board
  bool dragging = false, ringMode = false;
  float lockProgress = 0;  // 0 to 1
  float clickPause = 0;    // seconds

 private:
  bool Active() const;
  void DragStep();
  void Settle(float dt);
};
