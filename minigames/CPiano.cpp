#include "minigames/CPiano.h"

#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelObject.h"

namespace {
// Notes a second, of a part and of the whole melody, at dt x 0.5.
constexpr float kPartSpeed = 0.015f;
constexpr float kMelodySpeed = 0.025f;
constexpr float kKeyLightSeconds = 0.2f;
}  // namespace

CPiano::CPiano(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int key = 0; key < 8; ++key) {
    keys[key] = Bind(Engine::StrFormat("%d", key + 1));
    keys[key]->invisible = false;
  }
  windRose = Bind("Wind_Rose");
}

int CPiano::MelodyKey(int note) {
  if (note < 0 || note >= kMelodyNotes) return -1;
  return kMelody[note] - 'a';
}

bool CPiano::Active() const { return !windRose->hidden; }

void CPiano::ReleaseKeys() {
  for (Engine::KelObject* key : keys) key->invisible = false;
}

// From -1, the first note sounds when the cursor passes 1.
void CPiano::Replay(int part) {
  notesEntered = 0;
  replaying = true;
  replayCursor = -1;
  partLength = part;
}

void CPiano::MouseDown(int x, int y, int) {
  if (!Active() || skipped || IsSolved() || replaying) return;
  Engine::KelObject* pressed = ObjectAt(x, y, 0, 0);
  if (!pressed) return;
  for (int key = 0; key < 8; ++key) {
    if (keys[key] != pressed) continue;
    Sound(Engine::StrFormat("piano_%d", key + 1));
    pressed->invisible = true;
    if (key == MelodyKey(notesEntered)) {
      ++notesEntered;
      if (notesEntered > partLength) Replay(partLength + 1 >= 8 ? kWholeMelody : partLength + 1);
    } else {
      // Input stays open; the piano answers when the timer runs out.
      wrongTimer = 1;
    }
    return;
  }
}

void CPiano::MouseUp(int, int, int) { ReleaseKeys(); }

void CPiano::Update(float dt) {
  if (!Active()) return;
  const float h = dt * 0.5f;
  if (wrongTimer > 0) {
    wrongTimer -= h * 0.01f;
    if (wrongTimer <= 0) {
      Host().SetBlackBarText("WRONG");
      Sound("piano_wrong");
      wrongTimer = 0;
      Replay(kFirstPart);
    }
  }
  if (keyLightTimer > 0) {
    keyLightTimer -= h * 0.01f;
    if (keyLightTimer <= 0) ReleaseKeys();
  }
  if (!replaying) return;
  const float before = std::trunc(replayCursor);
  replayCursor += h * (partLength == kWholeMelody ? kMelodySpeed : kPartSpeed);
  if (replayCursor <= 0 || std::trunc(replayCursor) <= before) return;
  const int note = static_cast<int>(std::trunc(replayCursor - 1));
  if (note < kMelodyNotes) {
    const int key = MelodyKey(note);
    Sound(Engine::StrFormat("piano_%d", key + 1));
    keys[key]->invisible = true;
    keyLightTimer = kKeyLightSeconds;
    if (partLength != kWholeMelody && note >= partLength) replaying = false;
    return;
  }
  replaying = false;
  Solve();
  // The screen manager ran neither action when the skip answered true.
  if (skipped) RunAction("SKIP");
}

bool CPiano::SkipAllowed() { return !skipped && Active(); }

// Answers true: the whole melody plays first, and the board then runs SOLVED
// and SKIP itself.
bool CPiano::Skip() {
  if (skipped || IsSolved()) return true;
  skipped = true;
  // A wrong key's timer would cut the melody short at five notes.
  wrongTimer = 0;
  Replay(kWholeMelody);
  return true;
}

std::string CPiano::GetHelpText() {
  if (skipped || !Active()) return std::string();
  return HelpText("PIANO_PUZZLE");
}
