// The stained glass window (PUZZLE word "colorswap"): eighteen panes in four
// colours; the player clicks two panes to exchange their colours, and the
// window is done when no pane has the colour of a pane it must differ from.
// The colours are the panes' tints. The board draws the panes itself, the
// picked one glowing, and the window's lead frame "GLASS" over them.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CColorSwap : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kPanes = 18;
  // Exchanges made at random when the window is put up.
  static constexpr int kScrambleSwaps = 10;

  CColorSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Pane 1 to 18, null where the window has none.
  Engine::KelObject* Pane(int number) const;
  // Whether no pane shares its colour with a pane its list names.
  bool ColoursApart() const;
  // The panes' tints exchanged.
  static void Exchange(Engine::KelObject* a, Engine::KelObject* b);
  Engine::KelObject* Picked() const { return picked_; }
  // The picked pane's glow at a pulse time.
  static float GlowAlpha(float pulseTime);

 private:
  Engine::KelObject* panes_[kPanes + 1] = {};  // by number; [0] unused
  Engine::KelObject* glass_;
  Engine::KelObject* picked_ = nullptr;
  float pulseTime_ = 0;
};
