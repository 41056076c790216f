// Short sound effects for the boards and screens: bell notes that die away,
// written as Ogg Vorbis where the game plays a sound by name.
#pragma once

#include <string>
#include <vector>

namespace SampleGen {

struct Tone {
  std::string name;        // the name the game plays, e.g. "SLIDE": sounds/slide.ogg
  std::vector<int> notes;  // semitones from A4, one after another
  double step = 0.08;      // seconds between the notes
  double seconds = 0.4;    // length of the sound
};

// Writes every tone below the game folder; false when one fails.
bool WriteTones(const std::string& gameFolder, const std::vector<Tone>& tones);

}  // namespace SampleGen
