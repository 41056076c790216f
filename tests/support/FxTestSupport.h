// A scene built by hand for the visual effects: objects cut from an atlas
// painted by the test, in a game folder of the test's own, and a drawing
// context on a hidden window's software renderer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

class FxTest : public SdlWindowTest {
 protected:
  static constexpr int kAtlasSize = 256;

  void SetUp() override {
    SdlWindowTest::SetUp();
    Engine::SeedRand(7);
    g.SetRenderer(renderer);
    app = std::make_unique<Engine::GameApp>();
    app->renderer = renderer;
    scene = std::make_unique<Engine::KelFile>(app.get(), "fxroom", false);
    scene->loaded = true;
    auto atlas = std::make_unique<Engine::MemoryImage>(kAtlasSize, kAtlasSize);
    scene->atlas = std::move(atlas);
  }
  void TearDown() override {
    scene.reset();
    app.reset();  // its pictures go before the renderer
    SdlWindowTest::TearDown();
  }
  // The atlas as a texture, for drawing.
  void UploadAtlas() {
    Pixels();
    scene->atlas->CommitPixels();
  }

  uint32_t* Pixels() { return scene->atlas->GetPixels(); }
  void Fill(int x, int y, int w, int h, uint32_t argb) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Pixels()[j * kAtlasSize + i] = argb;
  }

  // An object showing the atlas rectangle at (x, y); a zero-sized rectangle
  // gives an object without a frame of any size.
  Engine::KelObject* AddObject(const std::string& name, float x, float y, int fx, int fy, int fw, int fh) {
    Engine::FrameRect rect;
    rect.x1 = static_cast<int16_t>(fx);
    rect.y1 = static_cast<int16_t>(fy);
    rect.x2 = static_cast<int16_t>(fx + fw);
    rect.y2 = static_cast<int16_t>(fy + fh);
    scene->frameRects.push_back(rect);
    auto object = std::make_unique<Engine::KelObject>(scene.get());
    object->name = Engine::ToLower(name);
    object->index = static_cast<int>(scene->objects.size());
    object->number = static_cast<int16_t>(scene->objects.size());
    object->frame = static_cast<int16_t>(scene->frameRects.size() - 1);
    object->x = object->loadX = x;
    object->y = object->loadY = y;
    scene->nameMap[object->name] = object.get();
    scene->objects.push_back(std::move(object));
    return scene->objects.back().get();
  }
  // A 40 by 40 opaque box at (400, 300).
  Engine::KelObject* AddBox(const std::string& name = "box") {
    Fill(0, 0, 40, 40, 0xFFC08040u);
    return AddObject(name, 400, 300, 0, 0, 40, 40);
  }

  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in{dir.Path()};
  std::unique_ptr<Engine::GameApp> app;
  std::unique_ptr<Engine::KelFile> scene;
  Engine::Graphics g;
};

}  // namespace EngineTest
