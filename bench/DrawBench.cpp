// Drawing: a scene of the sample game, a triangle mesh over the screen, text,
// and a whole frame of the busiest screen. The raw side of each pair replays
// the render calls the engine made for the same work.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "bench/BenchSupport.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "scene/KelFile.h"

namespace Bench {
namespace {

// The keeper's room: the sample scene with the most to draw (objects from the
// atlas, an animated key, a title in the small font, the sea through the
// window as a sub-scene) and no "_draw" handlers.
const char* const kBusiestScene = "lighthouse";

// The frame step of a 60 Hz frame, in hundredths of a second.
constexpr float kFrameStep = 1.6f;

Engine::KelFile* BusiestScene() {
  Engine::KelFile* scene = Env().app->GetScene(kBusiestScene);
  if (!scene->loaded) return nullptr;
  // The key's shine plays, as it does in the game.
  if (Engine::KelObject* key = scene->FindObject("key"))
    Engine::SetObjectState(key, "shine", Engine::AnimationMode::Play);
  return scene;
}

void DrawScene(Engine::KelFile& scene) {
  Engine::Graphics& g = Env().graphics;
  scene.Draw(&g, 0);
  scene.Draw(&g, 1);
  g.EndFrame();
}

// The engine's calls for one run of the work, after a first run has loaded
// whatever loads on first use.
template <typename Work>
std::vector<RenderCall> RecordedCalls(Work&& work) {
  work();
  SDL_RenderFlush(Env().renderer);
  StartRecording();
  work();
  std::vector<RenderCall> calls = StopRecording();
  SDL_RenderFlush(Env().renderer);
  return calls;
}

void SceneDrawEngine(benchmark::State& state) {
  Engine::KelFile* scene = BusiestScene();
  if (!scene) return state.SkipWithError("the keeper's room does not load");
  SDL_Renderer* renderer = Env().renderer;
  std::vector<RenderCall> calls = RecordedCalls([&] { DrawScene(*scene); });
  if (calls.empty()) return state.SkipWithError("the scene drew nothing");
  Measure(state, "SceneDraw/engine", [&] {
    DrawScene(*scene);
    SDL_RenderFlush(renderer);
  });
  state.counters["calls"] = static_cast<double>(calls.size());
}

void SceneDrawRaw(benchmark::State& state) {
  Engine::KelFile* scene = BusiestScene();
  if (!scene) return state.SkipWithError("the keeper's room does not load");
  SDL_Renderer* renderer = Env().renderer;
  std::vector<RenderCall> calls = RecordedCalls([&] { DrawScene(*scene); });
  if (calls.empty()) return state.SkipWithError("the scene drew nothing");
  Measure(state, "SceneDraw/raw", [&] {
    Replay(renderer, calls);
    SDL_RenderFlush(renderer);
  });
  state.counters["calls"] = static_cast<double>(calls.size());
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

void GlyphsEngine(benchmark::State& state) {
  std::vector<std::string> lines = TextLines();
  SDL_Renderer* renderer = Env().renderer;
  std::vector<RenderCall> calls = RecordedCalls([&] { DrawText(lines); });
  if (calls.size() != 1000) return state.SkipWithError("the text did not draw 1000 glyphs");
  Measure(state, "Glyphs/engine", [&] {
    DrawText(lines);
    SDL_RenderFlush(renderer);
  });
}

void GlyphsRaw(benchmark::State& state) {
  std::vector<std::string> lines = TextLines();
  SDL_Renderer* renderer = Env().renderer;
  std::vector<RenderCall> calls = RecordedCalls([&] { DrawText(lines); });
  if (calls.size() != 1000) return state.SkipWithError("the text did not draw 1000 glyphs");
  Measure(state, "Glyphs/raw", [&] {
    Replay(renderer, calls);
    SDL_RenderFlush(renderer);
  });
}

// A frame as the program makes it for this screen: cleared target, the
// script frame step, the scene's update, both drawing passes, the final flush.
void WholeFrameEngine(benchmark::State& state) {
  Engine::KelFile* scene = BusiestScene();
  if (!scene) return state.SkipWithError("the keeper's room does not load");
  SDL_Renderer* renderer = Env().renderer;
  DrawScene(*scene);
  Measure(state, "WholeFrame/engine", [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    Engine::UpdateScriptFrame(kFrameStep);
    // The screen manager clears these at the start of its update.
    for (Engine::KelFile* cached : Env().app->sceneCache) cached->updatedThisFrame = false;
    scene->Update(kFrameStep);
    DrawScene(*scene);
    SDL_RenderFlush(renderer);
  });
}

// The background alone, copied at its own size.
void PlainBackground(benchmark::State& state, const char* name) {
  Engine::KelFile* scene = BusiestScene();
  if (!scene) return state.SkipWithError("the keeper's room does not load");
  scene->LoadImages();
  Engine::Image* background = scene->background.get();
  if (!background || !background->EnsureTexture()) return state.SkipWithError("the room has no background");
  SDL_Renderer* renderer = Env().renderer;
  SDL_Texture* texture = background->GetTexture();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Rect whole{0, 0, background->width, background->height};
  Measure(state, name, [&] {
    SDL_RenderCopy(renderer, texture, &whole, &whole);
    SDL_RenderFlush(renderer);
  });
}

// The room's background as the scene draws it, against the plain copy of its
// pixels: the drawing context's scale of (target + 1) / logical size makes the
// 1366x768 picture a 1367x769 rectangle, which takes SDL's stretching path.
void BackgroundEngine(benchmark::State& state) {
  Engine::KelFile* scene = BusiestScene();
  if (!scene) return state.SkipWithError("the keeper's room does not load");
  scene->LoadImages();
  Engine::Image* background = scene->background.get();
  if (!background || !background->EnsureTexture()) return state.SkipWithError("the room has no background");
  Engine::Graphics& g = Env().graphics;
  SDL_Renderer* renderer = Env().renderer;
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
  Measure(state, "Background/engine", [&] {
    g.DrawImageStretched(background, 0, 0, background->width, background->height);
    SDL_RenderFlush(renderer);
  });
}

}  // namespace

BENCHMARK(BackgroundEngine)->Name("Background/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainBackground, background, "Background/raw")->Name("Background/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneDrawEngine)->Name("SceneDraw/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneDrawRaw)->Name("SceneDraw/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleBatchEngine)->Name("TriangleBatch/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(TriangleBatchRaw)->Name("TriangleBatch/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphsEngine)->Name("Glyphs/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphsRaw)->Name("Glyphs/raw")->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrameEngine)->Name("WholeFrame/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainBackground, frame, "WholeFrame/raw")->Name("WholeFrame/raw")->Unit(benchmark::kMicrosecond);

}  // namespace Bench
