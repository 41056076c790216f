// Seven valves and seven pressure lamps (PUZZLE word "valves"). Each valve
// switches two of the lamps; a lit lamp blinks and drives the two needles of
// its gauge (the needle "PG_n" and its shadow "PG_n_S") down to the bottom,
// where they tremble. The board is solved when every lamp is out and every
// needle has climbed back up to rest. The valves are turned by clicks on
// the click areas "v1" to "v7", which the board makes invisible; it stays
// closed while "VALVE_1" is hidden (the story shows it when the missing
// wheel is fitted).
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CValves : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kValves = 7, kLamps = 7;
  // The needles' angle at the bottom of the gauge.
  static constexpr float kBottom = -180;

  CValves(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseDown(int x, int y, int button) override;
  // Brings the wheels and needles into place before the screen shows.
  void OnEnter() override;
  bool SkipAllowed() override;
  // Every valve shut; the lamps stay as they are.
  bool Skip() override;
  std::string GetHelpText() override;

  bool IsActive() const;
  // The valve (0 to 6) of a click area, -1 for any other object.
  int ValveOf(const Engine::KelObject* object) const;
  // The valve's flag and both of its lamps switch over.
  void TurnValve(int valve);

  // Lamps 1 to 7 start on, off, on, on, off, off, on.
  bool lampOn[kLamps] = {true, false, true, true, false, false, true};
  bool valveOn[kValves] = {true, true, true, true, true, true, true};
  // The lamps each valve switches, 0-based; -1 would mean none.
  static constexpr int kFirstLamp[kValves] = {3, 0, 5, 2, 1, 3, 0};
  static constexpr int kSecondLamp[kValves] = {4, 4, 1, 6, 2, 6, 5};
  float elapsed = 0;  // seconds

  Engine::KelObject* areas[kValves];   // "v1" to "v7"
  Engine::KelObject* wheels[kValves];  // "VALVE_1" to "VALVE_7"
  Engine::KelObject* lamps[kLamps];    // "I_1" to "I_7"
  Engine::KelObject* needles[kLamps];  // "PG_1" to "PG_7"
  Engine::KelObject* shadows[kLamps];  // "PG_1_S" to "PG_7_S"

 private:
  void SwitchLamp(int lamp);
};
