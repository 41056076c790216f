/*
 * Supplies what drawing tests need around a renderer: pictures and scene objects made from plain
 * data, a font that records its calls, and ways to read back or save the pixels drawn. The
 * DrawingTest fixture points the engine's global renderer at the test's own, works inside a
 * temporary directory and undoes both at the end. Its app is made on first use, and scenes, Eval
 * and Asked all go through that one app.
 */
#include "tests/support/DrawTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/ScriptBridge.h"
#include "framework/Globals.h"

namespace EngineTest {

// The caller owns the image. argb must hold width * height pixels, since SDL reads that many; they
// are also kept in image->pixels beside the texture.
Engine::Image* PictureImage(SDL_Renderer* renderer, int width, int height, const std::vector<uint32_t>& argb) {
  auto* image = new Engine::Image;
  image->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(image->texture, nullptr, argb.data(), width * 4);
  // Lets the alpha of the pixels count when the picture is drawn.
  SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_BLEND);
  image->width = width;
  image->height = height;
  image->pixels = argb;
  return image;
}

// Appends one object with a single frame to the scene's parallel tables. Each index is the table's
// size read before its push, so it names the entry about to be added: in an empty scene the first
// object gets 0 throughout and the second gets 1.
Engine::KelObject& AddObject(Engine::KelFile& scene, const std::string& name, float x, float y,
                             const Engine::FrameRect& frame) {
  auto object = std::make_unique<Engine::KelObject>(&scene);
  object->name = name;
  // The current, loaded and posed positions start out equal, so the object begins at rest in its
  // place.
  object->x = object->loadX = object->poseX = x;
  object->y = object->loadY = object->poseY = y;
  object->number = static_cast<int16_t>(scene.nameTable.size());
  scene.nameTable.push_back(name);
  scene.firstFrame.push_back(static_cast<int16_t>(scene.frameIndex.size()));
  object->frame = static_cast<int16_t>(scene.frameRects.size());
  scene.frameIndex.push_back(object->frame);
  scene.frameRects.push_back(frame);
  object->index = static_cast<int>(scene.objects.size());
  // The map keeps a plain pointer, which stays valid because the move below passes on ownership
  // without moving the object. If a name is added twice, the map finds the later one.
  scene.nameMap[name] = object.get();
  scene.objects.push_back(std::move(object));
  return *scene.objects.back();
}

void RecordingFont::DrawString(Engine::Graphics& g, int x, int y, const std::string& text, const Engine::Color&,
                               const Engine::Rect&) {
  // Measuring goes through a context without a renderer: only drawing counts.
  if (!g.GetRenderer()) return;
  // The zoom is stored with the call because it is global state that may have changed by the time
  // a test looks.
  calls.push_back({text, x, y, g.GetColor(), Engine::ViewZoomEnabled, Engine::ViewZoom});
}

std::string WriteRecordingFontDescription(const TempDir& dir, const std::string& fileName) {
  std::string chars, widths;
  // Builds the two lists side by side, so that every character has a width of 10. A single quote
  // is not among them, as it serves as the quoting mark.
  for (char c : std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!?%| "))
    chars += std::string("'") + c + "' ", widths += "10 ";
  dir.Write(fileName,
            "CreateLayer Main; LayerSetImage Main 'white'; LayerSetAscent Main 8; LayerSetAscentPadding Main 2;"
            "LayerSetLineSpacingOffset Main 3; Define Chars (" +
                chars + "); LayerSetCharWidths Main Chars (" + widths + ");");
  return dir.File(fileName);
}

SDL_Rect ColourBounds(SDL_Renderer* renderer, const SDL_Rect& area, const Engine::Color& colour, int tolerance) {
  std::vector<uint32_t> pixels(size_t(area.w) * area.h);
  SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4);
  // Starts with the bounds inside out, so the first match sets all four. For a 10 by 10 area at
  // (0, 0), left is 10 and right is -1; one match at (3, 4) gives the rectangle 3, 4, 1, 1, and no
  // match leaves right below left.
  int left = area.x + area.w, right = area.x - 1, top = area.y + area.h, bottom = area.y - 1;
  for (int py = 0; py < area.h; ++py)
    for (int px = 0; px < area.w; ++px) {
      Engine::Color c = Engine::Color::FromArgb(pixels[size_t(py) * area.w + px]);
      // Each colour channel may differ by the tolerance on its own; alpha is not compared.
      if (std::abs(c.red - colour.red) > tolerance || std::abs(c.green - colour.green) > tolerance ||
          std::abs(c.blue - colour.blue) > tolerance)
        continue;
      left = std::min(left, area.x + px);
      right = std::max(right, area.x + px);
      top = std::min(top, area.y + py);
      bottom = std::max(bottom, area.y + py);
    }
  if (right < left) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

void SaveScreenshot(SDL_Renderer* renderer, int width, int height, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Returns from this function alone; the calling test goes on, marked as failed.
  ASSERT_NE(surface, nullptr);
  SDL_Rect area{0, 0, width, height};
  SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
  // SDL_SaveBMP does not create folders, so they have to exist first.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
}

void DrawingTest::SetUp() {
  SdlWindowTest::SetUp();
  dir.Write("data/lua/common.lua", kCheckGlobalLua);
  in = std::make_unique<ScopedChdir>(dir.Path());
  previousRenderer_ = Engine::MainRenderer;
  Engine::MainRenderer = renderer;
  g = std::make_unique<Engine::Graphics>();
  g->SetRenderer(renderer);
  g->SetTargetSize(width, height);
}

// Releases the graphics context, pictures and app while the renderer still exists, since the base
// class takes the window down last. The view's zoom and pan are globals and are reset so that they
// do not leak into the next test.
void DrawingTest::TearDown() {
  g.reset();
  pictures.clear();
  app_.reset();
  Engine::ViewZoomEnabled = false;
  Engine::ViewZoom = 1;
  Engine::ViewPanX = Engine::ViewPanY = 0;
  Engine::MainRenderer = previousRenderer_;
  in.reset();
  SdlWindowTest::TearDown();
}

Engine::GameApp& DrawingTest::App() {
  if (!app_) {
    app_ = std::make_unique<Engine::GameApp>();
    app_->renderer = renderer;
  }
  return *app_;
}

// Sets by hand the state of a finished load, so no files are needed. The scene refers to the
// fixture's app and should be destroyed before TearDown releases it.
std::unique_ptr<Engine::KelFile> DrawingTest::MakeScene(const std::string& sceneName) {
  auto scene = std::make_unique<Engine::KelFile>(&App(), sceneName, false);
  scene->imagesPending = false;
  scene->loaded = true;
  return scene;
}

void DrawingTest::WriteScript(const std::string& sceneName, const std::string& lua) const {
  EngineTest::WriteScript(dir, sceneName, lua);
}

float DrawingTest::Eval(const std::string& expression) {
  // Called for its side effect: the app has to exist before the expression is evaluated.
  App();
  return EngineTest::Eval(expression);
}

int DrawingTest::Asked(const std::string& className, const std::string& functionName) {
  App();
  return EngineTest::Asked(className, functionName);
}

Engine::Image* DrawingTest::Picture(int w, int h, const std::vector<uint32_t>& argb) {
  // The fixture owns the picture until TearDown, so callers must not delete the pointer they get.
  pictures.emplace_back(PictureImage(renderer, w, h, argb));
  return pictures.back().get();
}

Engine::Image* DrawingTest::SolidPicture(int w, int h, uint32_t argb) {
  return Picture(w, h, std::vector<uint32_t>(size_t(w) * h, argb));
}

void DrawingTest::DrawAlone(Engine::CEventListener& drawn) {
  // Clears to opaque black first, so that whatever shows afterwards was put there by this one
  // draw.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  drawn.Draw(*g);
  g->EndFrame();
}

}  // namespace EngineTest
