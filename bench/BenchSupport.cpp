/*
 * Runs the game headless in a temporary copy of its folder, records the SDL render calls a piece
 * of work makes, and checks that replaying them draws the same frame. While the recording flag is
 * up, the wrappers append each call to one shared list before passing it on to SDL. RecordChecked
 * ties this together: reset, record, read the frame, reset, replay, compare. Env() builds the
 * single environment on first use, and ShutdownEnvironment takes it down in reverse. The rest
 * counts instructions, through perf events or callgrind's dumps, and measures resident memory.
 */
#include "bench/BenchSupport.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Defined only where the valgrind header is found; without it the callgrind functions below still
// compile, but do nothing or return false.
#define BENCH_HAS_CALLGRIND 1
#endif

#include "app/GameApp.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "scene/KelFile.h"
#include "scene/Player.h"

namespace fs = std::filesystem;

// The bench program is linked with --wrap for these calls, so every call
// of them, the engine's and the raw side's alike, passes through the recorder.
extern "C" {
// The linker's --wrap sends a call of SDL_X to __wrap_SDL_X and resolves __real_SDL_X to SDL's own
// function. The names must match exactly, hence the C linkage, and a newly wrapped function needs
// its linker option as well.
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderDrawLine(SDL_Renderer*, int, int, int, int);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderClear(SDL_Renderer*);
void __real_SDL_RenderPresent(SDL_Renderer*);
int __wrap_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __wrap_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __wrap_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __wrap_SDL_RenderDrawLine(SDL_Renderer*, int, int, int, int);
int __wrap_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __wrap_SDL_RenderClear(SDL_Renderer*);
void __wrap_SDL_RenderPresent(SDL_Renderer*);
}

namespace Bench {

namespace {

// Down during the timed loops, where a wrapper then costs one test before it forwards the call.
bool recording = false;
std::vector<RenderCall> recorded;

// The state is read at the moment of the call, since the texture may be modulated differently
// before its next use. Only the pointer is kept, so the texture must outlive the recorded calls.
// Without a texture the defaults stay.
void TakeTextureState(RenderCall& call, SDL_Texture* texture) {
  call.texture = texture;
  if (!texture) return;
  SDL_GetTextureColorMod(texture, &call.modulation.r, &call.modulation.g, &call.modulation.b);
  SDL_GetTextureAlphaMod(texture, &call.modulation.a);
  SDL_GetTextureBlendMode(texture, &call.blend);
}

void TakeDrawState(RenderCall& call, SDL_Renderer* renderer) {
  SDL_GetRenderDrawColor(renderer, &call.modulation.r, &call.modulation.g, &call.modulation.b, &call.modulation.a);
  SDL_GetRenderDrawBlendMode(renderer, &call.blend);
}

// The counterpart of the two functions above: the kind of the call decides whether modulation and
// blend belong to the texture or to the renderer. A clear needs the colour alone, because it
// overwrites the target without blending.
void SetState(SDL_Renderer* renderer, const RenderCall& call) {
  switch (call.kind) {
    case RenderCall::kCopy:
    case RenderCall::kGeometry:
      if (!call.texture) return;
      SDL_SetTextureColorMod(call.texture, call.modulation.r, call.modulation.g, call.modulation.b);
      SDL_SetTextureAlphaMod(call.texture, call.modulation.a);
      SDL_SetTextureBlendMode(call.texture, call.blend);
      break;
    case RenderCall::kFillRect:
    case RenderCall::kLine:
      SDL_SetRenderDrawColor(renderer, call.modulation.r, call.modulation.g, call.modulation.b, call.modulation.a);
      SDL_SetRenderDrawBlendMode(renderer, call.blend);
      break;
    case RenderCall::kClear:
      SDL_SetRenderDrawColor(renderer, call.modulation.r, call.modulation.g, call.modulation.b, call.modulation.a);
      break;
    case RenderCall::kClip:
    case RenderCall::kPresent:
      break;
  }
}

// The state every recorded run and its replay start from: no clip, and a
// colour no frame of the game leaves where it draws nothing.
void ResetTarget(SDL_Renderer* renderer) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  // Read back as an ARGB word this is FF280028; seeing it in FrameDifference's message means that
  // side left the pixel undrawn.
  SDL_SetRenderDrawColor(renderer, 40, 0, 40, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Each word is fed in lowest byte first, whatever the machine's byte order: FF280028 goes in as
// 28, 00, 28, FF.
uint64_t HashOf(const std::vector<uint32_t>& pixels) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (uint32_t word : pixels)
    for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((word >> shift) & 0xFF)) * 1099511628211ull;
  return hash;
}

// Empty when the frames are the same byte for byte.
std::string FrameDifference(const std::vector<uint32_t>& engine, const std::vector<uint32_t>& replay) {
  // ReadFrame returns an empty vector on failure, so without the second test two failed reads
  // would pass as equal frames.
  if (engine.size() != replay.size() || engine.empty()) return "the frames cannot be read back";
  size_t differing = 0, first = 0;
  // The count is raised only for a pixel that differs, and it is 0 only the first time, so first
  // keeps the earliest index.
  for (size_t i = 0; i < engine.size(); ++i)
    if (engine[i] != replay[i] && differing++ == 0) first = i;
  if (differing == 0) return std::string();
  char text[200];
  // The index runs row by row, 1366 pixels each: index 3000 is reported as (268, 2).
  std::snprintf(text, sizeof text,
                "invalid pair: the replay's frame differs from the engine's in %zu pixels, first at (%zu, %zu): "
                "engine %08X, replay %08X",
                differing, first % kScreenWidth, first / kScreenWidth, engine[first], replay[first]);
  return text;
}

// Never returns, so Env() can go straight on after each check without handling a half-built
// environment.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench: %s\n", what.c_str());
  std::exit(1);
}

// A plain pointer, not a static object, so that ShutdownEnvironment decides when everything goes,
// before SDL_Quit.
Environment* environment = nullptr;

}  // namespace

}  // namespace Bench

extern "C" {

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                          const SDL_Rect* destination) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kCopy;
    Bench::TakeTextureState(call, texture);
    // The assignment inside the condition stores the flag and guards the dereference at once. A
    // null rectangle means the whole texture or target, and the flag lets Replay pass null again.
    // The rectangles are copied because the caller's may be gone by then.
    if ((call.hasSource = source != nullptr)) call.source = *source;
    if ((call.hasDestination = destination != nullptr)) call.destination = *destination;
    Bench::recorded.push_back(std::move(call));
  }
  return __real_SDL_RenderCopy(renderer, texture, source, destination);
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kGeometry;
    Bench::TakeTextureState(call, texture);
    // The arrays are copied whole, as the caller may reuse its buffers for the next batch. Missing
    // indices leave the vector empty, which Replay turns back into null.
    if (vertices && vertexCount > 0) call.vertices.assign(vertices, vertices + vertexCount);
    if (indices && indexCount > 0) call.indices.assign(indices, indices + indexCount);
    Bench::recorded.push_back(std::move(call));
  }
  return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kFillRect;
    Bench::TakeDrawState(call, renderer);
    if ((call.hasDestination = rect != nullptr)) call.destination = *rect;
    Bench::recorded.push_back(std::move(call));
  }
  return __real_SDL_RenderFillRect(renderer, rect);
}

int __wrap_SDL_RenderDrawLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kLine;
    Bench::TakeDrawState(call, renderer);
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    Bench::recorded.push_back(std::move(call));
  }
  return __real_SDL_RenderDrawLine(renderer, x1, y1, x2, y2);
}

// The clip is kept as a call in the sequence because it stays in force for the draws that follow
// it.
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kClip;
    if ((call.hasDestination = rect != nullptr)) call.destination = *rect;
    Bench::recorded.push_back(std::move(call));
  }
  return __real_SDL_RenderSetClipRect(renderer, rect);
}

int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kClear;
    Bench::TakeDrawState(call, renderer);
    Bench::recorded.push_back(std::move(call));
  }
  return __real_SDL_RenderClear(renderer);
}

// Recorded so that a caller can tell a whole frame: PrepareFrames demands exactly one present in
// each.
void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
  if (Bench::recording) {
    Bench::RenderCall call;
    call.kind = Bench::RenderCall::kPresent;
    Bench::recorded.push_back(std::move(call));
  }
  __real_SDL_RenderPresent(renderer);
}

}  // extern "C"

namespace Bench {

// Defined here and not in the header, where GameApp and Player are only declared: the unique_ptr
// members need the complete types to delete them.
Environment::~Environment() = default;

Environment& Env() {
  if (environment) return *environment;
  // The last argument, 0, keeps a driver already chosen in the environment. These must be set
  // before SDL_Init, which reads them.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);

  // The scene loads write their listings and the benchmarks write scenes of
  // their own: all of that goes into a copy, never into the build's folder.
  std::error_code error;
  // The process id keeps benches running side by side apart; a folder left under the same id is
  // removed first.
  fs::path folder = fs::temp_directory_path() / ("engine_bench_" + std::to_string(getpid()));
  fs::remove_all(folder, error);
  fs::create_directories(folder, error);
  if (error) Fail("cannot create " + folder.string() + ": " + error.message());
  // If the folder cannot be opened the loop has no entries and error stays set, which the check
  // after the loop reports.
  for (const fs::directory_entry& entry : fs::directory_iterator(GAME_DIR, error)) {
    if (entry.path().filename() == "game") continue;  // the executable
    fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive, error);
    if (error) Fail("cannot copy " + entry.path().string() + ": " + error.message());
  }
  if (error) Fail(std::string("cannot read the game folder " GAME_DIR ": ") + error.message());
  // From here on relative paths, such as "data/xml" in MeasureSceneMemory, lead into the copy.
  fs::current_path(folder, error);
  if (error) Fail("cannot enter " + folder.string());
  // The games the frame benchmarks play save their profiles there, not in
  // the user's own folder.
  fs::create_directories(folder / "user", error);
  // Here the last argument is 1: a value from the user's environment must not win.
  setenv("XDG_DATA_HOME", (folder / "user").c_str(), 1);

  // The pointer is set before the rest is built, so a call of Env() during the set-up gets this
  // object and does not start over.
  environment = new Environment;
  Environment& env = *environment;
  env.folder = folder.string();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) Fail(std::string("SDL_Init: ") + SDL_GetError());
  // The surface must outlive the renderer that draws into it. ReadFrame asks for the same pixel
  // format.
  env.target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!env.target) Fail(std::string("no surface: ") + SDL_GetError());
  env.renderer = SDL_CreateSoftwareRenderer(env.target);
  if (!env.renderer) Fail(std::string("no software renderer: ") + SDL_GetError());

  // The order of the program's start-up: context, application, its Init,
  // then the renderer handed to both.
  Engine::MainRenderer = env.renderer;
  Engine::MainGraphics = &env.graphics;
  env.app = std::make_unique<Engine::GameApp>();
  env.app->Init();
  env.graphics.SetRenderer(env.renderer);
  env.graphics.SetTargetSize(kScreenWidth, kScreenHeight);
  env.app->renderer = env.renderer;
  return env;
}

// Does nothing without an environment, so a second call is harmless. The surface goes after its
// renderer.
void ShutdownEnvironment() {
  if (!environment) return;
  Environment& env = *environment;
  env.parkedGame.reset();  // before the application it plays in
  env.app.reset();         // its pictures go before the renderer
  Engine::MainGraphics = nullptr;
  Engine::MainRenderer = nullptr;
  SDL_DestroyRenderer(env.renderer);
  SDL_FreeSurface(env.target);
  std::error_code error;
  // Leaves the folder before removing it, so the process is not left in a deleted working folder.
  fs::current_path(fs::temp_directory_path(), error);
  fs::remove_all(env.folder, error);
  delete environment;
  environment = nullptr;
  SDL_Quit();
}

void StartRecording() {
  recorded.clear();
  recording = true;
}

std::vector<RenderCall> StopRecording() {
  recording = false;
  std::vector<RenderCall> calls = std::move(recorded);
  recorded.clear();
  return calls;
}

// These calls pass through the wrappers too, so the flag must be down or the replay would itself
// be recorded; RecordChecked stops recording first.
void Replay(SDL_Renderer* renderer, const std::vector<RenderCall>& calls) {
  for (const RenderCall& call : calls) {
    SetState(renderer, call);
    switch (call.kind) {
      case RenderCall::kCopy:
        SDL_RenderCopy(renderer, call.texture, call.hasSource ? &call.source : nullptr,
                       call.hasDestination ? &call.destination : nullptr);
        break;
      case RenderCall::kGeometry:
        // With null indices SDL takes the vertices in order, three to a triangle: 6 vertices draw
        // 2 triangles.
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.empty() ? nullptr : call.indices.data(), static_cast<int>(call.indices.size()));
        break;
      case RenderCall::kFillRect:
        SDL_RenderFillRect(renderer, call.hasDestination ? &call.destination : nullptr);
        break;
      case RenderCall::kLine:
        SDL_RenderDrawLine(renderer, call.x1, call.y1, call.x2, call.y2);
        break;
      case RenderCall::kClip:
        SDL_RenderSetClipRect(renderer, call.hasDestination ? &call.destination : nullptr);
        break;
      case RenderCall::kClear:
        SDL_RenderClear(renderer);
        break;
      case RenderCall::kPresent:
        SDL_RenderPresent(renderer);
        break;
    }
  }
}

std::vector<uint32_t> ReadFrame() {
  SDL_Renderer* renderer = Env().renderer;
  std::vector<uint32_t> pixels(size_t(kScreenWidth) * kScreenHeight);
  // The pitch is in bytes: 1366 pixels of 4 bytes make rows of 5464 without padding.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kScreenWidth * 4) != 0)
    pixels.clear();
  return pixels;
}

// Env() comes first, so the set-up's own calls are not recorded. Only what reaches SDL before work
// returns is recorded and compared. The engine's frame has to be read before the second reset
// wipes it; afterwards the target holds the replay's frame.
Recording RecordChecked(const std::function<void()>& work) {
  SDL_Renderer* renderer = Env().renderer;
  Recording result;
  ResetTarget(renderer);
  StartRecording();
  work();
  result.calls = StopRecording();
  const std::vector<uint32_t> engine = ReadFrame();
  ResetTarget(renderer);
  Replay(renderer, result.calls);
  result.invalid = FrameDifference(engine, ReadFrame());
  result.frameHash = HashOf(engine);
  return result;
}

// The first hash of a pair stays the reference for the whole process, since emplace does not
// overwrite. Reports of A, A, B give empty, empty and the message, and a later A passes again.
std::string SameStateAsBefore(const std::string& pair, uint64_t frameHash) {
  static std::map<std::string, uint64_t> firstHashes;
  auto [first, inserted] = firstHashes.emplace(pair, frameHash);
  if (inserted || first->second == frameHash) return std::string();
  return "invalid pair: its two sides did not draw the same state";
}

size_t CountCalls(const std::vector<RenderCall>& calls, RenderCall::Kind kind) {
  return static_cast<size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const RenderCall& call) { return call.kind == kind; }));
}

// Opened disabled, for the calling thread on whichever CPU it runs. A refusal leaves fd_ negative,
// and Start and Stop then do nothing.
InstructionCounter::InstructionCounter() {
  perf_event_attr attributes{};
  attributes.type = PERF_TYPE_HARDWARE;
  attributes.size = sizeof(attributes);
  attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
  attributes.disabled = 1;
  attributes.exclude_kernel = 1;
  attributes.exclude_hv = 1;
  fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
}

InstructionCounter::~InstructionCounter() {
  if (fd_ >= 0) close(fd_);
}

void InstructionCounter::Start() {
  if (fd_ < 0) return;
  // Without the reset a second Start would add to the earlier count.
  ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
  ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
}

void InstructionCounter::Stop() {
  if (fd_ < 0) return;
  ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
  uint64_t value = 0;
  // Only a complete read replaces the count; otherwise the previous value stays.
  if (read(fd_, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value))) count_ = value;
}

bool UnderCallgrind() {
#ifdef BENCH_HAS_CALLGRIND
  return RUNNING_ON_VALGRIND;
#else
  return false;
#endif
}

// A part described as "bench Glyphs/raw 200" with a summary of 5000000 yields 25000 for
// Glyphs/raw. Parts lacking that description, such as those not written by EndCallgrindPart, are
// skipped. An unreadable folder gives an empty map.
std::map<std::string, double> ReadCallgrindParts(const std::string& folder) {
  std::map<std::string, std::pair<long long, double>> best;  // iterations, instructions
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // Each thread's counts go to a part of their own ("part.3-02"): only the
    // benchmarks' thread (01) is measured, as the timings are its own CPU
    // time; the audio thread mixes at the wall clock's pace.
    const std::string fileName = entry.path().filename().string();
    const size_t dash = fileName.rfind('-');
    if (dash != std::string::npos && fileName.substr(dash) != "-01") continue;
    FILE* file = std::fopen(entry.path().c_str(), "r");
    if (!file) continue;
    char line[512], name[256];
    long long iterations = 0;
    // Negative until a summary line is found, which tells a missing one from a count of 0.
    double instructions = -1;
    bool named = false;
    while (std::fgets(line, sizeof line, file)) {
      if (std::sscanf(line, "desc: Trigger: Client Request: bench %255s %lld", name, &iterations) == 2) named = true;
      if (std::strncmp(line, "summary: ", 9) == 0) instructions = std::atof(line + 9);
    }
    std::fclose(file);
    if (!named || iterations <= 0 || instructions < 0) continue;
    auto& kept = best[name];
    // A new entry starts at 0 iterations, so the first part is always taken. The longest run wins
    // because it spreads the fixed costs of the loop thinnest.
    if (iterations >= kept.first) kept = {iterations, instructions / double(iterations)};
  }
  std::map<std::string, double> result;
  for (const auto& [name, kept] : best) result[name] = kept.second;
  return result;
}

void StartCallgrindPart() {
#ifdef BENCH_HAS_CALLGRIND
  // Drops what the preparation cost, such as loading and recording, so the part holds the loop
  // alone.
  CALLGRIND_ZERO_STATS;
#endif
}

void EndCallgrindPart(const char* name, int64_t iterations) {
#ifdef BENCH_HAS_CALLGRIND
  if (!RUNNING_ON_VALGRIND) return;
  // ReadCallgrindParts parses this text back, so both must change together; the name may not
  // contain spaces, as its scan stops at the first one.
  std::string part = "bench " + std::string(name) + " " + std::to_string(iterations);
  CALLGRIND_DUMP_STATS_AT(part.c_str());
#else
  (void)name;
  (void)iterations;
#endif
}

// The second field of statm is the resident size in pages: 2500 pages of 4096 bytes give 10240000.
// Returns 0 when it cannot be read.
size_t ResidentBytes() {
  FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  unsigned long size = 0, resident = 0;
  int read = std::fscanf(file, "%lu %lu", &size, &resident);
  std::fclose(file);
  return read == 2 ? resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

MemoryGrowth MeasureSceneMemory() {
  Environment& env = Env();
  // Every description whose root is a scene's; the story lists are not scenes.
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("data/xml")) {
    if (entry.path().extension() != ".xml") continue;
    TiXmlDocument document;
    if (!document.LoadFile(entry.path().string().c_str())) continue;
    const TiXmlElement* root = document.RootElement();
    if (root && std::string(root->Value()) == "resource") names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting makes the scenes load in the same order on each run.
  std::sort(names.begin(), names.end());

  MemoryGrowth result;
  // Taken after the descriptions were parsed for their root, so that work does not count as
  // growth.
  const size_t before = ResidentBytes();
  for (const std::string& name : names) {
    Engine::KelFile* scene = env.app->GetScene(name);
    if (!scene->loaded) continue;
    ++result.scenes;
    scene->LoadImages();
    for (Engine::Image* picture : {scene->atlas.get(), scene->background.get()}) {
      if (!picture || !picture->EnsureTexture()) continue;
      ++result.pictures;
      // Four bytes a pixel: a 1366x768 picture adds 4196352.
      result.pixelBytes += size_t(picture->width) * size_t(picture->height) * 4;
    }
  }
  const size_t after = ResidentBytes();
  // The sizes are unsigned, so a shrunken process must give 0 and not wrap to a huge number.
  result.residentGrowth = after > before ? after - before : 0;
  return result;
}

}  // namespace Bench
