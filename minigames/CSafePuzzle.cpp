/*
 * Keeps six digits that buttons count up or down, and prints them in a row over the board. The
 * constructor hides every object that WheelOf takes for a button; MouseDown shows the pressed one,
 * changes its digit and runs the action for the new reading, and MouseUp hides them all again.
 */
#include "minigames/CSafePuzzle.h"

#include <memory>
#include <utility>

#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "minigames/BoardText.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

CSafePuzzle::CSafePuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int& digit : digits) digit = RandomBelow(10);
  // The digits are set before this return, so they are valid even without a scene; the button list
  // then stays empty.
  if (!scene) return;
  bool up = false;
  for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
    if (WheelOf(object.get(), up) >= 0) {
      object->invisible = true;
      buttons.push_back(object.get());
    }
}

// A button's name is its wheel's digit and what follows; names beginning
// with anything else (a letter, a '#' label, a digit past the wheels) are
// other objects of the board.
int CSafePuzzle::WheelOf(const Engine::KelObject* object, bool& up) {
  if (!object || object->name.empty()) return -1;
  const char first = object->name[0];
  // With six wheels '1' to '6' pass and '7' does not, so the result is a valid index into digits.
  if (first < '1' || first >= '1' + kWheels) return -1;
  up = Engine::EqualsIgnoreCase(object->name.substr(1), "_up") == 0;
  return first - '1';
}

bool CSafePuzzle::ShowsCombination() const {
  for (int n = 0; n < kWheels; ++n)
    if (digits[n] != kCombination[n]) return false;
  return true;
}

void CSafePuzzle::MouseDown(int x, int y, int) {
  Engine::KelObject* pressed = ObjectAt(x, y, 0, 0);
  bool up = false;
  const int wheel = WheelOf(pressed, up);
  if (wheel < 0) return;
  pressed->invisible = false;
  // Counting down adds 9, which keeps the sum from going below zero: 0 becomes 9, and 3 becomes 12
  // % 10 = 2.
  digits[wheel] = (digits[wheel] + (up ? 1 : 9)) % 10;
  Sound("SAFE_BUTTON");
  RunAction(ShowsCombination() ? "SOLVED" : "UNSOLVED");
}

void CSafePuzzle::MouseUp(int, int, int) {
  for (Engine::KelObject* button : buttons) button->invisible = true;
}

void CSafePuzzle::Draw(Engine::Graphics& g) {
  if (!scene) return;
  const Engine::Color black(0, 0, 0, scene->alpha & 0xFF);
  const int left = Engine::TruncateToInt(scene->offsetX), top = Engine::TruncateToInt(scene->offsetY);
  for (int n = 0; n < kWheels; ++n)
    DrawBoardText(g, Engine::BigFont, black, Engine::StrFormat("%d", digits[n]), left + kFirstX + kPitch * n,
                  top + kDigitY);
}
