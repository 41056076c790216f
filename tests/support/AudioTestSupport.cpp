/*
 * Builds WAV and Ogg Vorbis streams from one generated sine tone, and implements a mixer that
 * plays nothing but keeps counters, channel states and a list of music calls. Loading hands out
 * heap tokens that the matching free call deletes, so the live counters return to zero when the
 * code under test releases what it loaded. Music calls are written as text in the order they
 * arrive, with songs named by their load number.
 */
#include "tests/support/AudioTestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/FileLayer.h"
#include "sample/generator/OggEncoders.h"

namespace EngineTest {

namespace {

// A 440 Hz sine at a quarter of full scale; at 44100 frames a second one period is about 100
// frames.
float Tone(int frame, int rate) { return 0.25f * std::sin(2.0f * 3.14159265f * 440.0f * frame / rate); }

// Lowest byte first: the value 0x0102 in 2 bytes is written as 02 01.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A song token is a heap int holding its load number.
int SongNumber(Mix_Music* music) { return *reinterpret_cast<int*>(music); }

}  // namespace

std::string WavBytes(int frames, int channels, int rate) {
  const uint32_t dataSize = static_cast<uint32_t>(frames * channels * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36. 100 stereo frames hold 400 data bytes, so 436 is written.
  PutLittleEndian(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, static_cast<uint32_t>(channels), 2);
  PutLittleEndian(out, static_cast<uint32_t>(rate), 4);
  // Bytes per second, 176400 for 44100 Hz stereo, followed by the bytes of one frame, 4 for
  // stereo.
  PutLittleEndian(out, static_cast<uint32_t>(rate * channels * 2), 4);
  PutLittleEndian(out, static_cast<uint32_t>(channels * 2), 2);
  PutLittleEndian(out, 16, 2);
  out += "data";
  PutLittleEndian(out, dataSize, 4);
  for (int f = 0; f < frames; ++f) {
    int16_t sample = static_cast<int16_t>(Tone(f, rate) * 32767.0f);
    for (int c = 0; c < channels; ++c) PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
  }
  return out;
}

std::string OggVorbisBytes(int frames, int channels, int rate) {
  std::vector<float> samples;
  // The samples are interleaved, with the same value repeated for each channel of a frame.
  for (int f = 0; f < frames; ++f) samples.insert(samples.end(), static_cast<size_t>(channels), Tone(f, rate));
  std::string out = SampleGen::EncodeOggVorbis(samples, channels, rate, 0.1f, 1);
  // An empty result means the encoder failed; stopping here keeps a test from running on an empty
  // stream.
  if (out.empty()) std::abort();
  return out;
}

RecordingMixer::~RecordingMixer() = default;

bool RecordingMixer::OpenAudio(int, Uint16, int, int) {
  if (!deviceAvailable) {
    SDL_SetError("no audio device in this test");
    return false;
  }
  // Opens are counted, so after two opens IsAudioOpen stays true until the second close.
  ++openCount;
  return true;
}

void RecordingMixer::CloseAudio() { --openCount; }

// Takes over the stream and closes it unread, so the caller must not close it again and broken
// sound data still loads. The chunk is zeroed and holds no samples; it has to go back through
// FreeChunk.
Mix_Chunk* RecordingMixer::LoadChunk(SDL_RWops* stream) {
  SDL_RWclose(stream);
  ++liveChunks;
  return new Mix_Chunk();
}

void RecordingMixer::FreeChunk(Mix_Chunk* chunk) {
  --liveChunks;
  delete chunk;
}

Mix_Music* RecordingMixer::LoadMusic(SDL_RWops* stream) {
  SDL_RWclose(stream);
  ++liveSongs;
  // The number keeps rising when songs are freed, so a reloaded song gets a new name.
  return reinterpret_cast<Mix_Music*>(new int(++songsLoaded_));
}

void RecordingMixer::FreeMusic(Mix_Music* music) {
  --liveSongs;
  // The cast gives delete the type that LoadMusic allocated.
  delete reinterpret_cast<int*>(music);
}

std::string RecordingMixer::SongName(Mix_Music* music) { return "song" + std::to_string(SongNumber(music)); }

bool RecordingMixer::PlayChannel(int channel, Mix_Chunk*, int loops) {
  Channel& c = channels[channel];
  c.playing = true;
  c.loops = loops;
  ++c.starts;
  return true;
}

// Counts a halt even on a silent channel, while Finish stops the sound without counting one.
void RecordingMixer::HaltChannel(int channel) {
  channels[channel].playing = false;
  ++channels[channel].halts;
}

bool RecordingMixer::IsChannelPlaying(int channel) { return channels[channel].playing; }

void RecordingMixer::SetPanning(int channel, int left, int right) {
  channels[channel].left = left;
  channels[channel].right = right;
}

void RecordingMixer::PlayMusic(Mix_Music* music, int loops) {
  musicPlaying = true;
  calls.push_back(Engine::StrFormat("play %s loops=%d", SongName(music).c_str(), loops));
}

void RecordingMixer::FadeInMusic(Mix_Music* music, int loops, int milliseconds, double position) {
  musicPlaying = true;
  calls.push_back(
      Engine::StrFormat("fadein %s loops=%d ms=%d pos=%g", SongName(music).c_str(), loops, milliseconds, position));
}

// Leaves musicPlaying as it is: a faded song counts as playing until HaltMusic or the test clears
// the flag.
void RecordingMixer::FadeOutMusic(int milliseconds) { calls.push_back(Engine::StrFormat("fadeout %d", milliseconds)); }

void RecordingMixer::SetMusicPosition(double position) { calls.push_back(Engine::StrFormat("position %g", position)); }

void RecordingMixer::SetMusicVolume(int volume) { calls.push_back(Engine::StrFormat("volume %d", volume)); }

void RecordingMixer::HaltMusic() {
  musicPlaying = false;
  calls.push_back("halt");
}

}  // namespace EngineTest
