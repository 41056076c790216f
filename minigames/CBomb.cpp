/*
 * Runs the key pad, the timer and their display, with the board's objects flagged invisible so
 * that the scene leaves them out. A press lifts that flag from one key; the release finds the key
 * again by it, enters its digit and flags everything once more. The release that fills the last
 * place judges the code, and a right one sets disarmed, which shuts off input and switches Update
 * and Draw to the ending. The ending is timed by clock, which starts counting only then.
 */
#include "minigames/CBomb.h"

#include <cmath>

#include "framework/FileLayer.h"
#include "minigames/BombCode.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;
using Engine::TruncateToInt;

namespace {
// After disarming: the display blinks this long, then the timer races down.
constexpr float kBlinkSeconds = 5;
constexpr float kWellDoneSeconds = 2;
constexpr float kRaceSpeed = 5;   // displayed seconds per hundredth of a second
// At 500 displayed seconds per real second a full hour races by in about 7 seconds, with a beep
// every 0.4 seconds.
constexpr float kBeepStep = 200;  // displayed seconds between beeps

bool IsOdd(float value) { return TruncateToInt(value) % 2 != 0; }
}  // namespace

CBomb::CBomb(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  ClearCode();
  codeAnchor = Bind("code");
  for (int d = 0; d < 10; ++d) smallDigits[d] = Bind(Engine::StrFormat("sm_digit_%d", d));
  smallUnder = Bind("sm_digit_under");
  timerAnchor = Bind("timer");
  for (int d = 0; d < 10; ++d) digits[d] = Bind(Engine::StrFormat("digit_%d", d));
  divider = Bind("digit_divider");
  wellDone = Bind("WELLDONE");
  laughter = Bind("HAHAHAHA");
  newspaper = Bind("NEWSPAPER");
  if (scene)
    for (const std::unique_ptr<KelObject>& object : scene->objects) object->invisible = true;
}

// A leading digit is enough, and MouseUp takes the key's value from that character. Display pieces
// such as "digit_3" start with a letter and so fail. Null fails too, so ObjectAt's result can be
// passed in unchecked.
bool CBomb::IsKey(const KelObject* object) {
  if (!object || object->name.empty()) return false;
  const char first = object->name[0];
  return (first >= '0' && first <= '9') || NameIs(object, "enter") || NameIs(object, "reset");
}

void CBomb::MouseDown(int x, int y, int) {
  if (disarmed) return;
  KelObject* o = ObjectAt(x, y, 0, 0);
  if (!IsKey(o)) return;
  if (!IsFlagSet("BOMB_PASS")) Host().SetBlackBarText(Host().GetString("BOMBCODE"));
  o->invisible = false;  // the key shows pressed
  Sound("BTN_PUSH");
}

void CBomb::MouseUp(int, int, int) {
  if (disarmed || !scene) return;
  // Only the pressed key is shown; anything else a script showed is no key.
  for (const std::unique_ptr<KelObject>& object : scene->objects) {
    if (object->invisible || !IsKey(object.get())) continue;
    if (NameIs(object.get(), "enter") || NameIs(object.get(), "reset")) {
      // Enter judges nothing: a full code is judged on the release that completes it, so enter
      // only wipes a partial one, just as reset does.
      ClearCode();
      break;
    }
    // Typing 5 and then 3 into an empty code: 5 goes to index 7; next time empty is 6, so 5 moves
    // to index 6 and 3 takes index 7.
    int empty = kPlaces - 1;
    while (empty >= 0 && code[empty] != -1) --empty;
    if (empty < 0) continue;
    // Digits come in at the right and scroll to the left.
    for (int place = empty; place < kPlaces - 1; ++place) code[place] = code[place + 1];
    code[kPlaces - 1] = object->name[0] - '0';
    break;
  }
  for (const std::unique_ptr<KelObject>& object : scene->objects) object->invisible = true;
  for (int value : code)
    if (value == -1) return;
  // Until the story has set the flag, even the right digits count as wrong.
  bool right = IsFlagSet("BOMB_PASS");
  for (int place = 0; place < kPlaces; ++place) right = right && code[place] == kBombCode[place];
  if (!right) {
    Sound("computer_wrong");
    ClearCode();
    return;
  }
  // The puzzle goes on drawing its pieces: their alpha stays.
  for (const std::unique_ptr<KelObject>& object : scene->objects) object->hidden = true;
  disarmed = true;
  Solve();
  Sound("computer_ok");
}

void CBomb::Update(float dt) {
  if (!disarmed) {
    countdown -= dt * 0.01f;
  } else {
    clock += dt * 0.01f;
    if (clock >= kBlinkSeconds) {
      const float next = countdown - dt * kRaceSpeed;
      if (TruncateToInt(countdown / kBeepStep) != TruncateToInt(next / kBeepStep)) Sound("computer_beep");
      countdown = next;
    }
  }
  // This holds after disarming too: the race starts over from 60:00 whenever it reaches zero.
  if (countdown <= 0) countdown = kFullCountdown;
}

std::string CBomb::CountdownText() const {
  return Engine::StrFormat("%02d:%02d", TruncateToInt(countdown / 60), TruncateToInt(countdown) % 60);
}

void CBomb::DrawPieceAt(Engine::Graphics& g, KelObject* object, float x, float y) {
  object->x = x;
  object->y = y;
  DrawEvenIfInvisible(g, object);
}

void CBomb::Draw(Engine::Graphics& g) {
  if (!disarmed) {
    for (int place = 0; place < kPlaces; ++place) {
      const float x = codeAnchor->x - 40 + 11 * place;
      if (code[place] < 0)
        DrawPieceAt(g, smallUnder, x, codeAnchor->y + 10);
      else
        DrawPieceAt(g, smallDigits[code[place]], x, codeAnchor->y);
    }
  } else if (IsOdd(clock * 4)) {
    DrawEvenIfInvisible(g, clock < kWellDoneSeconds ? wellDone : laughter);
  }

  const std::string text = CountdownText();
  // For the first five seconds the timer is blank during the second half of each second.
  const bool blinkedOut = disarmed && clock < kBlinkSeconds && IsOdd(clock * 2);
  int pen = TruncateToInt(timerAnchor->x - 60 + 12);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    KelObject* piece = nullptr;
    if (c == ':') {
      if (!IsOdd(countdown * 2)) piece = divider;
    } else if (c >= '0' && c <= '9') {
      piece = digits[c - '0'];
    }
    if (piece && !blinkedOut) DrawPieceAt(g, piece, static_cast<float>(pen), timerAnchor->y);
    // The pen moves on even when nothing was drawn, so the digits keep their places while the
    // colon blinks. The five characters start 0, 26, 46, 66 and 92 pixels along, closer together
    // around the colon.
    pen += (i == 1 || i == 2) ? 20 : 26;
  }
  DrawEvenIfInvisible(g, newspaper);
}
