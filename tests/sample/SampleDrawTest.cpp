// The sample game drawn by the real application from the built game folder:
// the keeper's room with its window onto the sea and its title, the Board
// from the splash pictures to the cursors, and the tips in the panel's
// message bar. Each saves a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/GameResources.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

// The sample's title screen without its drawing.
class QuietTitle : public MainMenu {
 public:
  using MainMenu::MainMenu;
  void Draw(Graphics&) override {}
};

class SampleDrawTest : public EngineTest::SampleGameTest {
 protected:
  void SetUp() override {
    SampleGameTest::SetUp();
    // The real start-up: the resource list, the fonts and shared pictures, the Board.
    app->Init();
  }
  // Each channel within the tolerance (the pictures are JPEGs).
  void ExpectColour(int x, int y, int red, int green, int blue, int tolerance = 14) {
    Color c = PixelAt(x, y);
    EXPECT_NEAR(c.red, red, tolerance) << x << "," << y;
    EXPECT_NEAR(c.green, green, tolerance) << x << "," << y;
    EXPECT_NEAR(c.blue, blue, tolerance) << x << "," << y;
  }
  int LitPixels(const SDL_Rect& area) {
    std::vector<uint32_t> pixels(size_t(area.w) * area.h);
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4);
    int n = 0;
    for (uint32_t p : pixels) {
      Color c = Color::FromArgb(p);
      n += c.red > 180 && c.green > 180 && c.blue > 180;
    }
    return n;
  }
};

}  // namespace

TEST_F(SampleDrawTest, TheKeepersRoomDraws) {
  ASSERT_NE(DefaultFont, nullptr);
  KelFile* room = app->GetScene("lighthouse");
  ASSERT_TRUE(room->loaded);
  room->Draw(g.get(), 0);
  room->Draw(g.get(), 1);
  g->EndFrame();
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-scene.bmp"));

  EXPECT_FALSE(room->imagesPending);
  ExpectColour(1300, 100, 28, 40, 82);   // the wall
  ExpectColour(200, 410, 95, 60, 30);    // the door's panel
  ExpectColour(360, 600, 120, 70, 30);   // the chest
  ExpectColour(420, 600, 210, 180, 60);  // its lock
  // The window shows the sea scene about its centre: sky above, water below.
  ExpectColour(640, 215, 10, 20, 60, 20);
  Color water = PixelAt(640, 285);
  EXPECT_GT(water.blue, 100);
  EXPECT_GT(water.green, 40);
  // The title is white text centred at the top, nothing of its box is drawn.
  EXPECT_GT(LitPixels(SDL_Rect{560, 40, 246, 40}), 150);
  EXPECT_EQ(LitPixels(SDL_Rect{300, 40, 200, 40}), 0);
}

TEST_F(SampleDrawTest, TheBoardShowsTheSplashThenTheCursors) {
  Board* board = app->board;
  ASSERT_NE(board, nullptr);
  // The title screen draws itself and asks for the default cursor first;
  // here only the Board's own drawing of the cursors is looked at.
  board->menuFactory = [](GameApp* owner) { return std::make_unique<QuietTitle>(owner); };
  ASSERT_TRUE(board->InSplash());  // "data/images/splash", then "splash1"
  for (int n = 0; n < 250; ++n) board->Update(1.6f);
  ASSERT_FALSE(board->InSplash());
  ASSERT_NE(board->GetMainMenu(), nullptr);
  KelFile* cursors = board->cursorsScene;
  ASSERT_TRUE(cursors->loaded);
  EXPECT_EQ(cursors->objects.size(), 8u);
  EXPECT_TRUE(cursors->FindObject("magnify")->animations.front().playing);
  EXPECT_TRUE(app->customCursors);

  // Every cursor, each at its own mouse position, drawn by the Board.
  const char* names[] = {"cursor", "hand", "magnify", "talk", "up", "down", "left", "right"};
  for (int k = 0; k < 8; ++k) {
    board->MouseMove(100 + 60 * k, 100);
    board->SetCursor(names[k]);
    board->Draw(*g);
    EXPECT_EQ(board->currentCursor, cursors->FindObject(names[k]));
  }
  g->EndFrame();
  EngineTest::SaveScreenshot(renderer, 600, 160, Artifact("sample-cursors.bmp"));

  // The arrow's tip is on the mouse, with its white body below it.
  EXPECT_LT(PixelAt(100, 100).red, 80);
  ExpectColour(103, 108, 255, 255, 255, 20);
  EXPECT_EQ(PixelAt(95, 95).red, 0);
  // The direction arrows are centred on the mouse.
  ExpectColour(100 + 60 * 4, 100, 248, 208, 64, 30);
  EXPECT_FLOAT_EQ(cursors->FindObject("up")->x, 0);  // put back after drawing
}

// The panel's message bar lays a tip out inside the bar, between the
// inventory's slots and the buttons, in lines at least the font's own line
// spacing apart, so that they do not overlap: a short tip in one line, the
// longest of the sample in two.
TEST_F(SampleDrawTest, ATipStaysInsideTheMessageBarInLinesThatDoNotOverlap) {
  KelFile* panel = app->GetScene("gui_panel");
  ASSERT_TRUE(panel->loaded);
  auto draw = [&](const std::string& text) {
    app->SetString("BAR_TEXT", text);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    panel->Draw(g.get(), 0);
    g->EndFrame();
    std::vector<uint32_t> pixels(size_t(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  };
  const std::vector<uint32_t> empty = draw("");
  struct Row {
    const char* key;
    int lines;
  };
  for (const Row& row : {Row{"TIP_KEEPER_NOTE", 1}, Row{"SOKOBAN_PUZZLE_INSTRUCTIONS", 2}}) {
    SCOPED_TRACE(row.key);
    const std::vector<uint32_t> shown = draw(app->GetString(row.key));
    if (row.lines == 2) EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-message-bar.bmp"));
    // Where the text's pixels are, and the first row of each line.
    int left = width, right = -1, top = height, bottom = -1;
    std::vector<bool> inkRow(size_t(height), false);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = size_t(y) * width + x;
        // Ink, not the faint edge of a glyph's box over the bar's border.
        auto channel = [](uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); };
        bool ink = false;
        for (int shift : {0, 8, 16}) ink = ink || std::abs(channel(shown[i], shift) - channel(empty[i], shift)) > 24;
        if (!ink) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        inkRow[size_t(y)] = true;
      }
    std::vector<int> lineTops;
    for (int y = top; y <= bottom; ++y)
      if (inkRow[size_t(y)] && !inkRow[size_t(y - 1)]) lineTops.push_back(y);
    // The bar is the screen's last 50 rows, the first 3 its border.
    EXPECT_GE(top, 768 - 50 + 3);
    EXPECT_LE(bottom, 767);
    EXPECT_GT(left, 230) << "over the third slot";
    EXPECT_LT(right, 1120) << "under the menu button";
    ASSERT_EQ(lineTops.size(), size_t(row.lines)) << "lines apart, from row " << top << " to " << bottom;
    if (row.lines == 2) {
      EXPECT_GE(lineTops[1] - lineTops[0], DefaultFont->GetLineSpacing());
    }
  }
}

// Every tip the sample's story or the engine shows in the message bar takes
// at most the two lines the bar holds, in the bar's width and font.
TEST_F(SampleDrawTest, EveryTipFitsTheMessageBar) {
  KelFile* panel = app->GetScene("gui_panel");
  KelObject* bar = panel->FindObject("#1bar_text");
  ASSERT_NE(bar, nullptr);
  const int barWidth = panel->GetObjectWidth(bar->index);
  std::vector<std::string> keys = {"HINT_RELOAD", "SKIP_RELOAD", "NOTHINGTODO"};
  for (int n = 1; n <= 7; ++n) keys.push_back("NOTHING_" + std::to_string(n));
  const std::regex tip(R"(\bTIP=(\w+))");
  for (const auto& entry : std::filesystem::directory_iterator("data/xml")) {
    const std::string text = EngineTest::ReadFileBytes(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tip); it != std::sregex_iterator(); ++it)
      keys.push_back((*it)[1]);
  }
  g->SetFont(DefaultFont);
  const int oneLine = g->MeasureWrappedText(barWidth, "Tip", DefaultFont->GetHeight());
  for (const std::string& key : keys) {
    const std::string text = app->GetString(key);
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_LE(g->MeasureWrappedText(barWidth, text, DefaultFont->GetHeight()), oneLine + DefaultFont->GetHeight())
        << key << ": " << text;
  }
}
