// The gear train (PUZZLE word "gears"): a red gear turns all the time; the
// player carries loose gears onto free rods until a chain of meshing gears
// carries the motion to the green gear. Once the green gear has turned a
// second, the hidden message part shows and turns with it; after three
// seconds of turning the board takes no more clicks. The board never reports
// SOLVED itself: the scene reacts to the message part. A gear is picked up
// by a click and put down by the next one. While the cover "PANEL" is
// opaque the board is closed: nothing is drawn and nothing taken.
//
// The one board that keeps its own state in the saved game: which gear sits
// on which rod.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;

}  // namespace Engine
class PropertyStore;

class CGears : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1007;
  static constexpr int kRods = 16;
  static constexpr float kBigRadius = 44, kSmallRadius = 26;

  struct Gear {
    bool fixed = false;  // the red and the green gear: never on a rod, never picked up
    float spin = 0;      // +1, -1, or 0 when not driven
    float phase = 0;     // degrees
    float radius = kBigRadius;
    float turned = 0;  // seconds of turning
    Engine::KelObject* object = nullptr;
  };
  struct Rod {
    Engine::KelObject* object = nullptr;
    Gear* gear = nullptr;
  };

  CGears(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  bool SaveState(PropertyStore& store) override;
  bool LoadState(PropertyStore& store) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Which gears turn, and which way: from the red gear through every gear
  // that meshes with a turning one.
  void UpdateChain();
  // Whether two gears' teeth meet: their centres closer than the sum of the
  // radii less 2, yet not more than 15 pixels closer.
  static bool Meshes(const Gear& a, const Gear& b);
  Gear* FindGear(const std::string& objectName);
  Rod* FindSlot(const std::string& objectName);
  // Puts the gear on the rod, one pixel off its centre as saved games were
  // always loaded; the gear's phase stays.
  void PutGearOnRod(const std::string& gearName, const std::string& rodName);
  // The keys of a gear's entry in the saved game, by its place in the list.
  static std::string NameKey(int index);
  static std::string RodKey(int index);
  int RodIndexOf(const Gear* gear) const;

  std::vector<Rod> rods;
  std::vector<std::unique_ptr<Gear>> gears;  // drawn and hit in this order
  int held = -1;                             // index into gears
  Engine::KelObject* frontFrame;             // "STATIC"
  Engine::KelObject* panel;
  Engine::KelObject* messagePart;
  Gear* green;
  Gear* red;
  int grabX = 0, grabY = 0;  // where the held gear was grabbed, from its centre
  float clock = 0;           // seconds

 private:
  void AddRod(const std::string& objectName);
  Gear* AddGear(const std::string& objectName, bool fixed, float radius);
  bool PanelClosed() const;
};
