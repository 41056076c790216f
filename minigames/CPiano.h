// The piano's melody (PUZZLE word "piano"): the piano plays the start of a
// melody and the player repeats it on the eight keys "1" to "8"; each part
// repeated right earns one note more, and after the parts of five, six,
// seven and eight notes the piano plays the whole melody and reports
// SOLVED when it ends. A wrong key sends the piano back to five notes two
// seconds later. A key is shown pressed while its object is invisible.
// While the scene's "Wind_Rose" is hidden the piano is not there: no
// update, input, skip or help.
//
// A skip plays the whole melody too, and the board reports SOLVED (and
// then SKIP) itself when it has ended.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CPiano : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  // Note letters a to h for the keys 1 to 8.
  static constexpr const char* kMelody = "gddgeeefgfgg";
  static constexpr int kMelodyNotes = 12;
  // The last note's index of the first part: five notes.
  static constexpr int kFirstPart = 4;
  // The part length of the whole melody.
  static constexpr int kWholeMelody = -1;

  CPiano(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // The key (0 to 7) of a note of the melody.
  static int MelodyKey(int note);

  Engine::KelObject* keys[8];
  Engine::KelObject* windRose;
  bool skipped = false;
  float replayCursor = 0;  // in notes
  float keyLightTimer = 0;
  bool replaying = true;
  int partLength = kFirstPart;  // the index of the part's last note
  int notesEntered = 0;
  float wrongTimer = 0;

 private:
  bool Active() const;
  void ReleaseKeys();
  void Replay(int part);
};
