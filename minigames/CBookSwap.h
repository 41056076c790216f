// Five books on a shelf to be put back in order (PUZZLE word "BookSwap"):
// the player clicks a book, which lights up, then another, and the two trade
// places along the shelf. Each book's home is where the scene put it; the
// shelf starts in reverse order. Only x ever changes, so books of different
// heights keep standing on the shelf.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CBookSwap : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kBooks = 5;
  // The tint of a book that is not picked.
  static constexpr int kDim = 128;

  CBookSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Lights book k (0 to 4) and dims the others (every one for -1); true when
  // all five stand at home.
  bool HighlightAndCheck(int k);
  static void SwapBooks(Engine::KelObject* a, Engine::KelObject* b);
  // The book numbered 1 to 5 that the object is, or 0.
  int BookNumber(const Engine::KelObject* object) const;

  Engine::KelObject* books[kBooks];  // book n at n - 1
  Engine::KelObject* selected = nullptr;
};
