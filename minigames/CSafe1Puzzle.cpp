/*
 * Keeps five letters that buttons step round the alphabet, and prints them over the door. The
 * constructor collects the buttons by name; MouseDown hides the pressed one, steps its letter and
 * runs the action that fits the new word, and MouseUp shows the buttons again. WheelOf decides
 * both which objects are buttons and which letter one turns.
 */
#include "minigames/CSafe1Puzzle.h"

#include <memory>
#include <utility>

#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "minigames/BoardText.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
constexpr int kLetters = 26;
}  // namespace

CSafe1Puzzle::CSafe1Puzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // A to Y: the start never shows a Z.
  for (int& letter : letters) letter = 'A' + RandomBelow(kLetters - 1);
  door = Bind("DOOR_CLOSED");
  if (!scene) return;
  bool forward = false;
  for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
    if (WheelOf(object.get(), forward) >= 0) buttons.push_back(object.get());
}

// "button", one character, the digit, one character and the direction: a
// shorter name or another digit is some other object of the board.
int CSafe1Puzzle::WheelOf(const Engine::KelObject* object, bool& forward) {
  // Ten characters are needed for the reads at index 7 and 9. "button_1_1" gives wheel 5 - 1 = 4,
  // forward; "button_5_0" gives wheel 0, back.
  if (!object || object->name.size() < 10 || !NameStartsWith(object, "button")) return -1;
  const char digit = object->name[7];
  if (digit < '1' || digit >= '1' + kWheels) return -1;
  forward = object->name.substr(9) == "1";
  return kWheels - (digit - '0');
}

bool CSafe1Puzzle::SpellsAnswer() const {
  for (size_t n = 0; n < answer.size(); ++n)
    if (n >= static_cast<size_t>(kWheels) || letters[n] != answer[n]) return false;
  return true;
}

void CSafe1Puzzle::MouseDown(int x, int y, int) {
  Engine::KelObject* pressed = ObjectAt(x, y, 0, 0);
  bool forward = false;
  const int wheel = WheelOf(pressed, forward);
  if (wheel < 0) return;
  pressed->Hide(false);
  int& letter = letters[wheel];
  // Stepping back adds 25 instead of subtracting 1, so the remainder cannot turn negative: A
  // becomes (0 + 25) % 26 = 25, which is Z.
  letter = 'A' + (letter - 'A' + (forward ? 1 : kLetters - 1)) % kLetters;
  Sound("SAFE_BUTTON");
  RunAction(SpellsAnswer() ? "SOLVED" : "UNSOLVED");
}

void CSafe1Puzzle::MouseUp(int, int, int) {
  for (Engine::KelObject* button : buttons) button->Show(false);
}

void CSafe1Puzzle::Draw(Engine::Graphics& g) {
  if (!scene) return;
  // With scene and door both at alpha 255 this comes to 127, about half opaque.
  const int alpha = Engine::TruncateToInt(scene->alpha * door->alpha * 0.5f / 256) & 0xFF;
  const Engine::Color black(0, 0, 0, alpha);
  const int left = Engine::TruncateToInt(scene->offsetX), top = Engine::TruncateToInt(scene->offsetY);
  for (int n = 0; n < kWheels; ++n)
    DrawBoardText(g, Engine::MediumFont, black, std::string(1, static_cast<char>(letters[n])), left + kLetterX[n],
                  top + kFirstY + kSlant * n);
}
