// A lock of six sliding bars (PUZZLE word "elock"): the bars "1" to "6"
// stand at each other's heights, reversed. The player clicks a bar (it
// lights up) and then another, and the two exchange their heights; the lock
// opens when every bar is back at its own height. The lock is closed off
// while the scene's "DOOR_CLOSED" shows. It draws nothing itself.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CELock : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kBars = 6;

  CELock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  // The lit bar goes out; the bars stay where they are.
  bool Skip() override;
  std::string GetHelpText() override;

  // Only while the door is out of the way; a board without a door is open.
  bool IsActive() const;
  // Bar `lit` (0 to 5, -1 for none) bright, the others dimmed; whether all
  // six stand at their own heights.
  bool HighlightAndCheck(int lit);
  // 0 to 5 for the bars "1" to "6" by name, else -1.
  static int BarNumber(const Engine::KelObject* object);

  Engine::KelObject* bars[kBars];
  Engine::KelObject* door;  // null on a board without one
  Engine::KelObject* selected = nullptr;
};
