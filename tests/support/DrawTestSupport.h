// Helpers of the drawing tests: pictures made in memory, scenes built by hand
// (objects and frames pushed into a KelFile's tables), a game folder with a
// counting CheckGlobal, fonts that record what they draw, and pixel probes.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CEventListener.h"
#include "app/GameApp.h"
#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/ImageFont.h"
#include "scene/KelFile.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

// A picture of width * height ARGB words with a texture of them, owned by the caller.
Engine::Image* PictureImage(SDL_Renderer* renderer, int width, int height, const std::vector<uint32_t>& argb);

// Appends an object with one frame to a scene built by hand, as the loader would.
Engine::KelObject& AddObject(Engine::KelFile& scene, const std::string& name, float x, float y,
                             const Engine::FrameRect& frame);

// A font whose drawing only records what it was asked to draw: every
// character 10 wide, ascent 8, height 20, ascent padding 2, line spacing 23.
class RecordingFont : public Engine::ImageFont {
 public:
  RecordingFont(Engine::AppBase* application, const std::string& path) : ImageFont(application, path) {}
  struct Call {
    std::string text;
    int x, y;
    Engine::Color color;  // the context's colour at the call
    bool zoomed;          // the view transform was on
    float zoom;
  };
  void DrawString(Engine::Graphics& g, int x, int y, const std::string& text, const Engine::Color&,
                  const Engine::Rect&) override;
  std::vector<Call> calls;
};
// Writes the description file of RecordingFont; its glyph picture "white" must be known.
std::string WriteRecordingFontDescription(const TempDir& dir, const std::string& fileName);

// Bounds of the pixels of one colour (each channel within the tolerance)
// inside the area; empty (width 0) when there are none.
SDL_Rect ColourBounds(SDL_Renderer* renderer, const SDL_Rect& area, const Engine::Color& colour, int tolerance = 8);

// Saves what the renderer shows, for a person to look at.
void SaveScreenshot(SDL_Renderer* renderer, int width, int height, const std::string& path);

// A game folder of the test's own with a software renderer, the application
// and its script state (CheckGlobal counts what it is asked), and a drawing
// context on the renderer at the logical size.
class DrawingTest : public SdlWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application, made on first use so that a test can write its files first.
  Engine::GameApp& App();
  // A scene built by hand (no description file); its script runs when present.
  std::unique_ptr<Engine::KelFile> MakeScene(const std::string& sceneName);
  void WriteScript(const std::string& sceneName, const std::string& lua) const;
  float Eval(const std::string& expression);
  int Asked(const std::string& className, const std::string& functionName);
  // The picture is owned by the test and goes before the renderer.
  Engine::Image* Picture(int width, int height, const std::vector<uint32_t>& argb);
  Engine::Image* SolidPicture(int width, int height, uint32_t argb);

  TempDir dir;
  std::unique_ptr<ScopedChdir> in;
  std::unique_ptr<Engine::Graphics> g;
  std::vector<std::unique_ptr<Engine::Image>> pictures;

 private:
  std::unique_ptr<Engine::GameApp> app_;
  SDL_Renderer* previousRenderer_ = nullptr;

 protected:
  // One frame of the listener alone on black, shown.
  void DrawAlone(Engine::CEventListener& drawn);
};

}  // namespace EngineTest
