// Drawing: a scene of the sample game, a triangle mesh over the screen, text,
// and whole frames of the program (the title screen and the keeper's room in
// a game). The raw side of each pair but the mesh and the background replays
// the render calls the engine made for the same work, once the replay has
// been shown to draw the engine's frame again byte for byte.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "bench/BenchSupport.h"
#include "framework/FrameLoop.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "framework/WidgetManager.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenRecord.h"
#include "scene/ScreenSelect.h"

namespace Bench {
namespace {

// The keeper's room: the sample scene with the most to draw (objects from the
// atlas, an animated key, a title in the small font, the sea through the
// window as a sub-scene, the glow of its lamp) and no "_draw" handlers.
const char* const kRoom = "lighthouse";
const char* const kRoomScreen = "LIGHTHOUSE";

// The frame step of a 60 Hz frame, in hundredths of a second.
constexpr float kFrameStep = 1.6f;
// Frames played before anything is measured or recorded: half a second, for
// the pictures a screen loads on its first frames after the other pair's.
constexpr int kSettleFrames = 30;
// The SceneDraw room's updates before it is drawn: a second of play.
constexpr int kRoomFrames = 60;
// A new game plays this long on the room before its first measurement, so
// that the effects are under way.
constexpr int kFirstFrames = 120;
// Frames of the program recorded for the raw side, which replays them in
// turn: the frames the engine side draws from the same point of the play,
// more than it draws in one run. Under callgrind a run is a frame or two.
constexpr int kRecordedFrames = 40;
constexpr int kRecordedFramesUnderCallgrind = 4;
// Where the pointer rests in the frame benchmarks: over nothing that reacts.
constexpr int kPointerX = 1250, kPointerY = 450;

// A pair whose replay does not draw the engine's frame, or whose two sides
// did not draw the same, measures nothing worth a ratio.
bool Invalid(benchmark::State& state, const std::string& why) {
  if (why.empty()) return false;
  state.SkipWithError(why.c_str());
  return true;
}

// The SceneDraw pair's room: a scene of its own, loaded afresh by each run of
// either side and brought to the same state (the key shining, the effects a
// second under way from the same seed), so that what the game's frames do
// to the cached room never reaches it.
std::unique_ptr<Engine::KelFile> SettledRoom() {
  Engine::GameApp* app = Env().app.get();
  auto room = std::make_unique<Engine::KelFile>(app, kRoom, false);
  if (!room->loaded) return nullptr;
  if (Engine::KelObject* key = room->FindObject("key"))
    Engine::SetObjectState(key, "shine", Engine::AnimationMode::Play);
  Engine::SeedRand(1);
  for (int frame = 0; frame < kRoomFrames; ++frame) {
    // The screen manager clears these at the start of its update.
    for (Engine::KelFile* cached : app->sceneCache) cached->updatedThisFrame = false;
    room->updatedThisFrame = false;
    room->Update(kFrameStep);
  }
  return room;
}

void DrawScene(Engine::KelFile& scene) {
  Engine::Graphics& g = Env().graphics;
  scene.Draw(&g, 0);
  scene.Draw(&g, 1);
  g.EndFrame();
}

// The room's drawing recorded, checked against its replay, and checked to be
// the frame the pair's other side draws too.
bool RecordRoom(benchmark::State& state, Engine::KelFile& room, Recording& recording) {
  recording = RecordChecked([&] { DrawScene(room); });
  if (recording.calls.empty()) return !Invalid(state, "the scene drew nothing");
  return !Invalid(state, recording.invalid) && !Invalid(state, SameStateAsBefore("SceneDraw", recording.frameHash));
}

void SceneDrawEngine(benchmark::State& state) {
  std::unique_ptr<Engine::KelFile> room = SettledRoom();
  if (!room) return state.SkipWithError("the keeper's room does not load");
  Recording recording;
  if (!RecordRoom(state, *room, recording)) return;
  SDL_Renderer* renderer = Env().renderer;
  Measure(state, "SceneDraw/engine", [&] {
    DrawScene(*room);
    SDL_RenderFlush(renderer);
  });
  state.counters["calls"] = static_cast<double>(recording.calls.size());
}

void SceneDrawRaw(benchmark::State& state) {
  std::unique_ptr<Engine::KelFile> room = SettledRoom();
  if (!room) return state.SkipWithError("the keeper's room does not load");
  Recording recording;
  if (!RecordRoom(state, *room, recording)) return;
  SDL_Renderer* renderer = Env().renderer;
  Measure(state, "SceneDraw/raw", [&] {
    Replay(renderer, recording.calls);
    SDL_RenderFlush(renderer);
  });
  state.counters["calls"] = static_cast<double>(recording.calls.size());
}

// A mesh of 50 by 30 cells, two triangles each, over the whole screen, cut
// from the room's background.
constexpr int kMeshColumns = 50, kMeshRows = 30;
static_assert(kMeshColumns * kMeshRows * 2 == 3000, "the batch holds 3000 triangles");

std::vector<Engine::TriangleVertex> ScreenMesh() {
  std::vector<Engine::TriangleVertex> mesh;
  auto vertex = [&](int column, int row) {
    float u = float(column) / kMeshColumns, v = float(row) / kMeshRows;
    mesh.push_back({u * kScreenWidth, v * kScreenHeight, 0, 0xFFFFFFFFu, u, v});
  };
  for (int row = 0; row < kMeshRows; ++row)
    for (int column = 0; column < kMeshColumns; ++column) {
      vertex(column, row);
      vertex(column + 1, row);
      vertex(column + 1, row + 1);
      vertex(column, row);
      vertex(column + 1, row + 1);
      vertex(column, row + 1);
    }
  return mesh;
}

Engine::Image* MeshPicture() {
  Engine::Image* picture = Env().app->GetImage("data/lighthouse/lighthouse_bg");
  return picture && picture->EnsureTexture() ? picture : nullptr;
}

void TriangleBatchEngine(benchmark::State& state) {
  Engine::Image* picture = MeshPicture();
  if (!picture) return state.SkipWithError("no picture for the mesh");
  std::vector<Engine::TriangleVertex> mesh = ScreenMesh();
  Engine::Graphics& g = Env().graphics;
  SDL_Renderer* renderer = Env().renderer;
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
  int triangles = static_cast<int>(mesh.size() / 3);
  Measure(state, "TriangleBatch/engine", [&] {
    g.AddTriangles(picture, mesh.data(), triangles);
    g.FlushBatch();
    SDL_RenderFlush(renderer);
  });
}

void TriangleBatchRaw(benchmark::State& state) {
  Engine::Image* picture = MeshPicture();
  if (!picture) return state.SkipWithError("no picture for the mesh");
  std::vector<Engine::TriangleVertex> mesh = ScreenMesh();
  std::vector<SDL_Vertex> vertices;
  for (const Engine::TriangleVertex& v : mesh) vertices.push_back({{v.x, v.y}, {255, 255, 255, 255}, {v.u, v.v}});
  SDL_Renderer* renderer = Env().renderer;
  SDL_Texture* texture = picture->GetTexture();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Measure(state, "TriangleBatch/raw", [&] {
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    SDL_RenderFlush(renderer);
  });
}

// 20 lines of 50 characters in the game's small font.
std::vector<std::string> TextLines() {
  const std::string text =
      "The keeper climbed the stairs with his lamp, counted the steps, found the brass key under the loose board, "
      "and wound the great clock before the tide came in. ";
  std::vector<std::string> lines;
  size_t at = 0;
  for (int line = 0; line < 20; ++line) {
    std::string s;
    while (s.size() < 50) {
      s += text[at];
      at = (at + 1) % text.size();
    }
    lines.push_back(s);
  }
  return lines;
}

void DrawText(const std::vector<std::string>& lines) {
  Engine::Graphics& g = Env().graphics;
  g.SetFont(nullptr);
  g.SetColor(Engine::Color(255, 240, 200, 255));
  for (size_t i = 0; i < lines.size(); ++i) g.DrawString(lines[i], 40, 60 + 34 * static_cast<int>(i));
  g.EndFrame();
}

bool RecordText(benchmark::State& state, const std::vector<std::string>& lines, Recording& recording) {
  recording = RecordChecked([&] { DrawText(lines); });
  if (CountCalls(recording.calls, RenderCall::kCopy) != 1000)
    return !Invalid(state, "the text did not draw 1000 glyphs");
  return !Invalid(state, recording.invalid);
}

void GlyphsEngine(benchmark::State& state) {
  std::vector<std::string> lines = TextLines();
  Recording recording;
  if (!RecordText(state, lines, recording)) return;
  SDL_Renderer* renderer = Env().renderer;
  Measure(state, "Glyphs/engine", [&] {
    DrawText(lines);
    SDL_RenderFlush(renderer);
  });
}

void GlyphsRaw(benchmark::State& state) {
  std::vector<std::string> lines = TextLines();
  Recording recording;
  if (!RecordText(state, lines, recording)) return;
  SDL_Renderer* renderer = Env().renderer;
  Measure(state, "Glyphs/raw", [&] {
    Replay(renderer, recording.calls);
    SDL_RenderFlush(renderer);
  });
}

// The program's frame as its main loop runs it: the events, the Board's
// update, the cleared target, every widget drawn (the screen, its panel, the
// cursor), the present. Its clock is a stand-in that makes every frame take
// 16 ms, so that the step stays the 60 Hz one and no frame waits.
void ProgramFrame() {
  static bool clockSet = false;
  if (!clockSet) {
    clockSet = true;
    Engine::FrameLoopHooks& hooks = Engine::GetFrameLoopHooks();
    hooks.getTicks = [] {
      static uint32_t now = 0;
      return now += 16;
    };
    hooks.delay = [](uint32_t) {};
    Engine::UpdateMultiplier = kFrameStep;
    Engine::LastFrameMs = 16;
  }
  Engine::RunFrame();
}

// The Board past its splash pictures, with its title screen and the pointer
// at rest; null when the game has no title screen.
Engine::MainMenu* TitleScreen() {
  Engine::GameApp& app = *Env().app;
  Engine::Board* board = app.board;
  if (!board) return nullptr;
  if (board->InSplash() || !board->GetMainMenu()) {
    for (int step = 0; step < 1000 && (board->InSplash() || !board->GetMainMenu()); ++step) board->Update(20);
    app.widgetManager->MouseMove(kPointerX, kPointerY);
  }
  return board->GetMainMenu();
}

// The title screen as the program shows it with no game running, its fade
// from black over; a game of the other pair is kept aside meanwhile.
bool ShowTitle() {
  Engine::MainMenu* menu = TitleScreen();
  if (!menu) return false;
  if (menu->player) Env().parkedGame = std::move(menu->player);
  for (int frame = 0; frame < 1000 && menu->fadeIn > 0; ++frame) ProgramFrame();
  return menu->fadeIn <= 0;
}

// A game on the keeper's room, as the player finds it: started once like a new
// game from the title screen, its intro stopped, its screen changed to the
// room; kept while the title's pair runs.
bool ShowRoom() {
  Engine::MainMenu* menu = TitleScreen();
  if (!menu) return false;
  Environment& env = Env();
  if (!menu->player && env.parkedGame) menu->player = std::move(env.parkedGame);
  if (!menu->player) {
    menu->player = std::make_unique<Engine::Player>(env.app.get(), menu);
    Engine::Player& player = *menu->player;
    player.StartGame(true, false);
    if (!player.mScreenSelect) return false;
    constexpr int kIntroStop = 83;
    player.RunCommand(kIntroStop, "", nullptr, nullptr, nullptr, false);
    for (int frame = 0; frame < 300 && player.mIntro; ++frame) ProgramFrame();
    Engine::ScreenSelect& screens = *player.mScreenSelect;
    const int room = screens.screens.IndexOfName(kRoomScreen);
    if (player.mIntro || room < 0) return false;
    screens.ChangeScreen(room);
    for (int frame = 0; frame < 300 && (screens.currentScreen != room || screens.blackAlpha > 0); ++frame)
      ProgramFrame();
    for (int frame = 0; frame < kFirstFrames; ++frame) ProgramFrame();
  }
  Engine::ScreenSelect* screens = menu->player->mScreenSelect.get();
  const ScreenRecord* current = screens ? screens->CurrentRecord() : nullptr;
  return current && current->name == kRoomScreen && screens->blackAlpha <= 0;
}

// Both sides of a frame pair: the screen shown and half a second played.
// The raw side then records the frames that follow, each checked against
// its replay; the engine side measures the same frames of the play.
bool PrepareFrames(benchmark::State& state, bool (*show)(), std::vector<std::vector<RenderCall>>* frames) {
  if (!show()) return !Invalid(state, "the screen cannot be shown");
  for (int frame = 0; frame < kSettleFrames; ++frame) ProgramFrame();
  if (!frames) return true;
  const int count = UnderCallgrind() ? kRecordedFramesUnderCallgrind : kRecordedFrames;
  for (int frame = 0; frame < count; ++frame) {
    Recording recording = RecordChecked(ProgramFrame);
    if (Invalid(state, recording.invalid)) return false;
    if (CountCalls(recording.calls, RenderCall::kPresent) != 1) return !Invalid(state, "the frame was not presented");
    frames->push_back(std::move(recording.calls));
  }
  return true;
}

void FrameEngine(benchmark::State& state, bool (*show)(), const char* name) {
  if (!PrepareFrames(state, show, nullptr)) return;
  Measure(state, name, [] { ProgramFrame(); });
}

void FrameRaw(benchmark::State& state, bool (*show)(), const char* name) {
  std::vector<std::vector<RenderCall>> frames;
  if (!PrepareFrames(state, show, &frames)) return;
  SDL_Renderer* renderer = Env().renderer;
  size_t next = 0;
  Measure(state, name, [&] {
    Replay(renderer, frames[next]);
    next = (next + 1) % frames.size();
  });
}

// The room's background, loaded; null when it has none.
Engine::Image* RoomBackground() {
  Engine::KelFile* scene = Env().app->GetScene(kRoom);
  if (!scene->loaded) return nullptr;
  scene->LoadImages();
  Engine::Image* background = scene->background.get();
  return background && background->EnsureTexture() ? background : nullptr;
}

bool Opaque(Engine::Image& picture) {
  const uint32_t* pixels = picture.GetPixels();
  const size_t count = size_t(picture.width) * size_t(picture.height);
  for (size_t i = 0; pixels && i < count; ++i)
    if (pixels[i] >> 24 != 0xFF) return false;
  return pixels != nullptr;
}

// The room's background as the scene draws it, against the plain copy of its
// pixels: the drawing context's scale of (target + 1) / logical size makes the
// 1366x768 picture a 1367x769 rectangle, which takes SDL's stretching path.
void BackgroundEngine(benchmark::State& state) {
  Engine::Image* background = RoomBackground();
  if (!background) return state.SkipWithError("the room has no background");
  Engine::Graphics& g = Env().graphics;
  SDL_Renderer* renderer = Env().renderer;
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
  Measure(state, "Background/engine", [&] {
    g.DrawImageStretched(background, 0, 0, background->width, background->height);
    SDL_RenderFlush(renderer);
  });
}

// The background copied at its own size; an opaque picture, as a program of
// its own would, without blending.
void BackgroundRaw(benchmark::State& state) {
  Engine::Image* background = RoomBackground();
  if (!background) return state.SkipWithError("the room has no background");
  SDL_Renderer* renderer = Env().renderer;
  SDL_Texture* texture = background->GetTexture();
  SDL_SetTextureBlendMode(texture, Opaque(*background) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Rect whole{0, 0, background->width, background->height};
  Measure(state, "Background/raw", [&] {
    SDL_RenderCopy(renderer, texture, &whole, &whole);
    SDL_RenderFlush(renderer);
  });
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

BENCHMARK(BackgroundEngine)->Name("Background/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(BackgroundRaw)->Name("Background/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneDrawEngine)->Name("SceneDraw/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneDrawRaw)->Name("SceneDraw/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleBatchEngine)->Name("TriangleBatch/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleBatchRaw)->Name("TriangleBatch/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphsEngine)->Name("Glyphs/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphsRaw)->Name("Glyphs/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameEngine, room, ShowRoom, "WholeFrame/engine")
    ->Name("WholeFrame/engine")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameRaw, room, ShowRoom, "WholeFrame/raw")->Name("WholeFrame/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameEngine, title, ShowTitle, "TitleFrame/engine")
    ->Name("TitleFrame/engine")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameRaw, title, ShowTitle, "TitleFrame/raw")->Name("TitleFrame/raw")->Unit(benchmark::kMicrosecond);

}  // namespace Bench
