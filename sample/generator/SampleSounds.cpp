// The sample game's sounds, played by a tiny synthesiser and written as Ogg
// Vorbis: the title music "menu", the keeper's tune for the cottage, the
// waves and the title screen's ambience, the sea's song that the chest in the
// keeper's room starts, the keeper's voice-over of the intro, the intro's own
// sound track, and the bells of the lamp and of the help button. Mono,
// 22050 Hz: small files.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"
#include "sample/generator/OggEncoders.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

const int kRate = 22050;
const double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

// A soft organ-like tone: a few harmonics under an attack-and-release envelope.
void AddNote(Samples& out, double frequency, double start, double length, double amplitude, double bell = 0.0) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double envelope = std::min(1.0, t / 0.04) * std::min(1.0, (length - t) / 0.25);
    // A bell dies away on its own.
    if (bell > 0) envelope *= std::exp(-t * bell);
    const double phase = 2 * kPi * frequency * t;
    const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    out[first + i] += static_cast<float>(amplitude * std::max(0.0, envelope) * tone);
  }
}

void AddChord(Samples& out, const std::vector<double>& notes, double start, double length, double amplitude) {
  for (double note : notes) AddNote(out, note, start, length, amplitude);
}

// Frequency of a note counted in semitones from A4.
double Semitone(int fromA4) { return 440.0 * std::pow(2.0, fromA4 / 12.0); }

// Softens the ends, so that a looped sound has no click.
void FadeEnds(Samples& samples, double seconds) {
  const size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

// I - vi - IV - V in C, arpeggiated over a held chord.
Samples MenuMusic() {
  Samples out = Silence(8.0);
  const std::vector<std::vector<int>> chords = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
  for (size_t c = 0; c < chords.size(); ++c) {
    const double start = 2.0 * static_cast<double>(c);
    std::vector<double> held;
    for (int note : chords[c]) held.push_back(Semitone(note - 12));
    AddChord(out, held, start, 2.0, 0.06);
    for (int step = 0; step < 8; ++step) {
      const int note = chords[c][static_cast<size_t>(step % 3)] + (step >= 4 ? 12 : 0);
      AddNote(out, Semitone(note), start + step * 0.25, 0.45, 0.10, 3.0);
    }
  }
  FadeEnds(out, 0.05);
  return out;
}

// A slow tune in D minor for the keeper's cottage.
Samples KeeperMusic() {
  Samples out = Silence(8.0);
  const int melody[] = {-7, -5, -4, -2, -4, -5, -7, -9, -7, -4, -2, 0, -2, -4, -5, -7};
  for (int i = 0; i < 16; ++i) AddNote(out, Semitone(melody[i]), i * 0.5, 0.55, 0.12);
  const std::vector<std::vector<int>> chords = {{-19, -16, -12}, {-21, -17, -14}, {-19, -16, -12}, {-24, -21, -17}};
  for (size_t c = 0; c < chords.size(); ++c) {
    std::vector<double> notes;
    for (int note : chords[c]) notes.push_back(Semitone(note));
    AddChord(out, notes, 2.0 * static_cast<double>(c), 2.0, 0.05);
  }
  FadeEnds(out, 0.05);
  return out;
}

// The sea's song: a rocking tune in G over a drone, as slow as the waves.
Samples SeaMusic() {
  Samples out = Silence(8.0);
  const int melody[] = {-2, 2, 5, 2, 0, -2, -5, -2};
  for (int i = 0; i < 8; ++i) AddNote(out, Semitone(melody[i]), i * 1.0, 1.1, 0.11);
  for (double start : {0.0, 4.0}) AddChord(out, {Semitone(-26), Semitone(-19)}, start, 4.0, 0.06);
  FadeEnds(out, 0.05);
  return out;
}

// Waves: low-passed noise swelling and falling, twice in the loop.
Samples Waves() {
  Samples out = Silence(6.0);
  uint32_t seed = 12345;
  double low = 0, lower = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
    low += 0.08 * (noise - low);
    lower += 0.3 * (low - lower);
    const double t = static_cast<double>(i) / kRate;
    const double swell = 0.25 + 0.75 * std::pow(std::sin(kPi * t / 3.0), 2);
    out[i] = static_cast<float>(1.6 * lower * swell);
  }
  FadeEnds(out, 0.3);
  return out;
}

// A quiet open fifth that breathes.
Samples MenuAmbience() {
  Samples out = Silence(6.0);
  for (double note : {Semitone(-24), Semitone(-17), Semitone(-12)}) AddNote(out, note, 0, 6.0, 0.05);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] *= static_cast<float>(0.7 + 0.3 * std::sin(2 * kPi * static_cast<double>(i) / kRate / 3.0));
  FadeEnds(out, 0.4);
  return out;
}

// Short sound effects: bell notes that die away, rising for the lamp that is
// lit, two for a hint, one for the meter that is full again.
Samples Bells(const std::vector<int>& notes, double step, double seconds) {
  Samples out = Silence(seconds);
  for (size_t i = 0; i < notes.size(); ++i)
    AddNote(out, Semitone(notes[i]), step * static_cast<double>(i), seconds - step * static_cast<double>(i), 0.2, 2.5);
  FadeEnds(out, 0.02);
  return out;
}

// The keeper hums a short phrase: a voice-like tone with vibrato.
Samples KeeperVoice() {
  Samples out = Silence(2.4);
  const int phrase[] = {-2, 0, 2, 0, -2};
  const double lengths[] = {0.4, 0.4, 0.6, 0.4, 0.6};
  double start = 0;
  for (int i = 0; i < 5; ++i) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(lengths[i] * kRate);
    const double f = Semitone(phrase[i] - 12);
    for (size_t k = 0; k < count && first + k < out.size(); ++k) {
      const double t = static_cast<double>(k) / kRate;
      const double vibrato = 1.0 + 0.006 * std::sin(2 * kPi * 5.5 * t);
      const double phase = 2 * kPi * f * vibrato * t;
      const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (lengths[i] - t) / 0.08);
      const double voice =
          std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase);
      out[first + k] += static_cast<float>(0.12 * envelope * voice);
    }
    start += lengths[i];
  }
  return out;
}

// The intro's sound track: three bells as the beam turns.
Samples IntroBells() {
  Samples out = Silence(3.0);
  AddNote(out, Semitone(7), 0.0, 2.0, 0.15, 1.5);
  AddNote(out, Semitone(10), 0.8, 2.0, 0.12, 1.5);
  AddNote(out, Semitone(14), 1.6, 1.4, 0.10, 1.5);
  return out;
}

bool WriteOggVorbis(const std::string& path, const Samples& samples) {
  const std::string bytes = EncodeOggVorbis(samples, 1, kRate, 0.2f, 0x5eed);
  return !bytes.empty() && WriteBytes(path, bytes);
}

}  // namespace

SAMPLE_GENERATOR(SampleSounds) {
  const std::string sounds = gameFolder + "/sounds/";
  return WriteOggVorbis(sounds + "music/menu.ogg", MenuMusic()) &&
         WriteOggVorbis(sounds + "music/keeper.ogg", KeeperMusic()) &&
         WriteOggVorbis(sounds + "music/sea.ogg", SeaMusic()) &&
         WriteOggVorbis(sounds + "ambient/waves.ogg", Waves()) &&
         WriteOggVorbis(sounds + "ambient/menu_ambient.ogg", MenuAmbience()) &&
         WriteOggVorbis(sounds + "voiceovers/beacon_keeper.ogg", KeeperVoice()) &&
         WriteOggVorbis(sounds + "video/beacon.ogg", IntroBells()) &&
         WriteOggVorbis(sounds + "lamp_lit.ogg", Bells({-9, -5, -2, 3}, 0.18, 2.0)) &&
         WriteOggVorbis(sounds + "gui/hint.ogg", Bells({3, 7}, 0.12, 0.8)) &&
         WriteOggVorbis(sounds + "gui/hint_ready.ogg", Bells({10}, 0.0, 0.5));
}

bool WriteTones(const std::string& gameFolder, const std::vector<Tone>& tones) {
  // The generators run side by side: two of them writing one file would mix
  // their bytes, so every sound has one owner.
  static std::mutex lock;
  static std::map<std::string, std::string> owners;
  for (const Tone& tone : tones) {
    std::string file;
    for (char c : tone.name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    {
      std::lock_guard<std::mutex> hold(lock);
      if (!owners.emplace(file, tone.name).second) {
        std::fprintf(stderr, "samplegen: the sound %s is written twice; give it one generator\n", file.c_str());
        return false;
      }
    }
    if (!WriteOggVorbis(gameFolder + "/sounds/" + file + ".ogg", Bells(tone.notes, tone.step, tone.seconds)))
      return false;
  }
  return true;
}

}  // namespace SampleGen
