/*
 * Runs a five-key lock whose key state lives in the caps' hidden flags: a hidden cap is a pressed
 * key. MouseDown hides a cap; MouseUp reads the caps back through KeysDown and then pops them all,
 * waits for more, or solves. The script flag named by kCodeFlag decides whether a right key may
 * stay down.
 */
#include "minigames/CKeypadlock.h"

#include <string>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

constexpr const char* kCapPrefix = "button_";
constexpr const char* kCodeFlag = "124FOUND";

// Keys 1, 2 and 4 open the chest.
bool InCode(int key) { return key == 1 || key == 2 || key == 4; }

}  // namespace

CKeypadlock::CKeypadlock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  chestClosed = Bind("Static_Chest_Closed");
}

// Hiding the closed chest ends play too, even on an unsolved board.
bool CKeypadlock::Playing() const { return !IsSolved() && !chestClosed->hidden; }

void CKeypadlock::MouseDown(int x, int y, int) {
  if (!Playing()) return;
  KelObject* key = ObjectAt(x, y, 0, 0);
  // Only the first character of the name picks the cap: "1" and "1_a" both lead to "button_1".
  if (!key || key->name.empty() || key->name[0] < '0' || key->name[0] > '9') return;
  // A key without its cap cannot go down: nothing moves, nothing sounds.
  KelObject* cap = scene->FindObject(kCapPrefix + key->name.substr(0, 1));
  if (!cap) return;
  // Only the flag: the cap keeps its alpha, so that it shows again at once.
  cap->hidden = true;
  Sound("BTN_PUSH");
}

void CKeypadlock::KeysDown(bool down[5]) const {
  for (int key = 0; key < 5; ++key) down[key] = false;
  for (const std::unique_ptr<KelObject>& object : scene->objects) {
    if (!object->hidden || !NameStartsWith(object.get(), kCapPrefix)) continue;
    // A cap named past the five keys ("button_", "button_9") is no key.
    const std::string& name = object->name;
    // The prefix is 7 characters long, so "button_4" has its digit at index 7 and sets down[3].
    const size_t digit = std::char_traits<char>::length(kCapPrefix);
    if (name.size() <= digit || name[digit] < '1' || name[digit] > '5') continue;
    down[name[digit] - '1'] = true;
  }
}

void CKeypadlock::PopAllKeys() {
  for (const std::unique_ptr<KelObject>& object : scene->objects)
    if (NameStartsWith(object.get(), kCapPrefix)) object->hidden = false;
}

void CKeypadlock::MouseUp(int, int, int) {
  if (!Playing()) return;
  bool down[5];
  KeysDown(down);
  const bool codeKnown = IsFlagSet(kCodeFlag);
  int right = 0;
  // The order of pressing does not matter. With the flag set, keys 1 and 2 give right = 2 and stay
  // down; adding 3 pops all three. Without the flag, any of the five keys found down pops
  // everything.
  for (int key = 1; key <= 5; ++key) {
    if (!down[key - 1]) continue;
    if (InCode(key) && codeKnown) {
      ++right;
      continue;
    }
    if (!codeKnown) Host().SetBlackBarText("OLDCHEST");
    Sound("BTN_POP");
    PopAllKeys();
    return;
  }
  if (right < 3) return;
  for (const std::unique_ptr<KelObject>& object : scene->objects)
    if (object->invisible) object->hidden = true;
  Solve();
}

void CKeypadlock::DrawOverlay(Engine::Graphics& g) {
  if (!Playing() || !IsFlagSet(kCodeFlag)) return;
  DrawHintPicture(g, "124");
}
