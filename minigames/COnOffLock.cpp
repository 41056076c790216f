/*
 * Plays a toggle puzzle whose state is the invisible flag of the scene's button objects, with no
 * copy kept here. Press changes that state, both for the random start and for the player's clicks,
 * and MouseUp reads it back to test for the end.
 */
#include "minigames/COnOffLock.h"

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {

// Pressing the button of a row also flips the ones listed; the links are
// not symmetric. 0 ends a row.
constexpr int kLinks[9][4] = {
    {2, 0, 0, 0}, {1, 9, 3, 0}, {2, 4, 0, 0}, {3, 5, 9, 0}, {4, 6, 9, 0},
    {5, 7, 0, 0}, {8, 6, 0, 0}, {9, 7, 0, 0}, {2, 4, 5, 8},
};

// "BUTTON_n": the digit is the eighth character.
constexpr size_t kDigitAt = 7;

}  // namespace

COnOffLock::COnOffLock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  chain = Bind("Chain");
  // Two equal presses cancel out, so repeating the drawn three in any order leads back to the
  // state the scene came with.
  for (int press = 0; press < 3; ++press) Press(RandomBelow(9) + 1);
}

int COnOffLock::ButtonNumber(const Engine::KelObject* object, const std::string& prefix) {
  if (!NameStartsWith(object, prefix) || object->name.size() <= kDigitAt) return 0;
  const char digit = object->name[kDigitAt];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

void COnOffLock::Press(int n) {
  if (n < 1 || n > 9 || !scene) return;
  auto flip = [this](int button) {
    if (Engine::KelObject* object = scene->FindObject(Engine::StrFormat("BUTTON_%d", button)))
      object->invisible = !object->invisible;
  };
  flip(n);
  // Pressing button 1 flips 1 and 2, while pressing button 2 flips 2, 1, 9 and 3.
  for (int linked : kLinks[n - 1])
    if (linked) flip(linked);
}

bool COnOffLock::Locked() const { return IsSolved() || chain->hidden; }

void COnOffLock::MouseDown(int x, int y, int) {
  if (Locked()) return;
  const int n = ButtonNumber(ObjectAt(x, y, 0, 0), "B");
  if (!n) return;
  Press(n);
  Sound("BTN_PUSH");
}

// The chest opens when the button that completes the set is released.
void COnOffLock::MouseUp(int, int, int) {
  if (Locked() || !scene) return;
  // Entry n - 1 stands for button n. A button with no object in the scene keeps its false and so
  // holds the chest shut.
  bool down[9] = {false, false, false, false, false, false, false, false, false};
  for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
    if (object->invisible)
      if (const int n = ButtonNumber(object.get(), "Button_")) down[n - 1] = true;
  for (bool button : down)
    if (!button) return;
  // This takes in every invisible object of the scene, not just the buttons.
  for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
    if (object->invisible) object->hidden = true;
  Solve();
}

bool COnOffLock::SkipAllowed() { return !chain->hidden; }

std::string COnOffLock::GetHelpText() { return chain->hidden ? std::string() : HelpText("CHESTBUTTONS"); }
