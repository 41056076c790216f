// Wooden blocks in a barn door's frame (PUZZLE word "barndoor"): each slides
// along its long side only, stopped by the frame and by the blocks in its
// lane; "BLOCK_1", lying across, has to reach the frame's free right-hand
// edge. The button area "OK", drawn on the background and tested by its
// pixels, puts everything back where the scene placed it. The story ends the
// board by disabling "BLOCK_1"; from then on the board takes no input.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"
#include "minigames/SlidingBlocks.h"

class CBarnDoor : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1010;
  // The frame, in scene coordinates: the edges a block may reach.
  static constexpr int kLeft = 152, kRight = 497, kTop = 67, kBottom = 399;

  CBarnDoor(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;
  int GetPanelOffset() override { return -20; }

  // Every object back at its load position; the blocks marked, the button's
  // looks hidden.
  void ResetBlocks();
  // The board is over once the story disabled the target block.
  bool Finished() const;

  Engine::KelObject* dragged = nullptr;
  int lastX = 0, lastY = 0, pressX = 0, pressY = 0;
  SlideRange range;
  Engine::KelObject* target;
  Engine::KelObject* okHighlight;
  Engine::KelObject* ok;
  Engine::KelObject* okPressedLook;
  bool overOk = false;
  bool okPressed = false;  // this press began on the button
};
