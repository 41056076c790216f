// What every benchmark shares: the headless game (the sample game in a
// temporary copy of its folder, SDL's software renderer drawing into a
// surface), a recorder of the engine's render calls that the raw side replays,
// and an instruction counter as a second opinion on noisy timings.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Graphics.h"

namespace Engine {
class GameApp;
class Player;
}  // namespace Engine

namespace Bench {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

// The game as the program sets it up, without a window: one per process.
struct Environment {
  SDL_Surface* target = nullptr;  // what the software renderer draws into
  SDL_Renderer* renderer = nullptr;
  Engine::Graphics graphics;
  std::unique_ptr<Engine::GameApp> app;
  std::string folder;  // the temporary copy of the game folder, the working folder
  // A game of the frame benchmarks, kept aside while the title screen shows.
  std::unique_ptr<Engine::Player> parkedGame;
  ~Environment();
};

// Sets the environment up on the first call; exits the process when it cannot.
Environment& Env();
// Removes the temporary folder (the end of the process).
void ShutdownEnvironment();

// One render call as the engine made it, with the texture (or draw) state it
// had; the clip rectangle, the clear and the present belong to the frame too.
struct RenderCall {
  enum Kind { kCopy, kGeometry, kFillRect, kLine, kClip, kClear, kPresent } kind = kCopy;
  SDL_Texture* texture = nullptr;
  bool hasSource = false, hasDestination = false;  // a clip without a rectangle is none
  SDL_Rect source{}, destination{};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Color modulation{255, 255, 255, 255};  // texture colour and alpha, or the draw colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends
};

// Collects every SDL_RenderCopy, SDL_RenderGeometry, SDL_RenderFillRect,
// SDL_RenderDrawLine, SDL_RenderSetClipRect, SDL_RenderClear and
// SDL_RenderPresent call made between Start and Stop, by anyone.
void StartRecording();
std::vector<RenderCall> StopRecording();
// Makes the same calls with SDL alone. Every call sets its texture (or draw)
// state first, as the engine does: SDL's software geometry leaves the last
// vertex colour on a texture, so a state skipped because it looks unchanged
// is not the state the engine drew with.
void Replay(SDL_Renderer* renderer, const std::vector<RenderCall>& calls);

// The target's pixels as ARGB words, read back through the renderer (which
// draws what it has queued first).
std::vector<uint32_t> ReadFrame();

// One run of the engine's work, recorded, and the check that its replay
// stands for it: both start from the same cleared target, and the replay's
// frame must equal the engine's byte for byte.
struct Recording {
  std::vector<RenderCall> calls;
  std::string invalid;     // what differs; empty when the frames are the same
  uint64_t frameHash = 0;  // of the engine's frame
};
Recording RecordChecked(const std::function<void()>& work);

// The two sides of a pair that each build their own state report the hash of
// the frame they recorded: empty while every report of the pair agrees with
// its first one, else why the pair is invalid.
std::string SameStateAsBefore(const std::string& pair, uint64_t frameHash);

// The counted render calls of one kind.
size_t CountCalls(const std::vector<RenderCall>& calls, RenderCall::Kind kind);

// Instructions retired in user space by this thread, through perf events;
// unavailable (and reported as 0) where the kernel refuses them.
class InstructionCounter {
 public:
  InstructionCounter();
  ~InstructionCounter();
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;
  void Start();
  void Stop();
  bool Available() const { return fd_ >= 0; }
  uint64_t Count() const { return count_; }

 private:
  int fd_ = -1;
  uint64_t count_ = 0;
};

// True while the program runs under valgrind's callgrind.
bool UnderCallgrind();
// Instructions per iteration of every benchmark from the parts callgrind
// wrote into the folder (the run with the most iterations of each), counted
// on the benchmarks' own thread.
std::map<std::string, double> ReadCallgrindParts(const std::string& folder);

// Under callgrind: the instruction counts from here on start at zero, and the
// loop's counts are written out as a part named "bench <name> <iterations>".
void StartCallgrindPart();
void EndCallgrindPart(const char* name, int64_t iterations);

// Runs the benchmark loop over work and reports the instructions per iteration
// as the counter "instructions".
template <typename Work>
void Measure(benchmark::State& state, const char* name, Work&& work) {
  InstructionCounter counter;
  StartCallgrindPart();
  counter.Start();
  for (auto _ : state) work();
  counter.Stop();
  EndCallgrindPart(name, state.iterations());
  if (counter.Available() && state.iterations() > 0)
    state.counters["instructions"] = static_cast<double>(counter.Count()) / static_cast<double>(state.iterations());
}

// Resident set size of the process, in bytes.
size_t ResidentBytes();

// Loads every sample scene with its pictures and reports the growth of the
// resident memory against the bytes of the decoded pixels; run before any
// benchmark, while the heap is fresh.
struct MemoryGrowth {
  size_t residentGrowth = 0;
  size_t pixelBytes = 0;
  int scenes = 0, pictures = 0;
};
MemoryGrowth MeasureSceneMemory();

}  // namespace Bench
