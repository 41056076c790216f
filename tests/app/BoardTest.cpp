// The Board: splash timing, the title screen it starts, input forwarding and
// the scripts' keychar, the paused screen, and the cursors.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/Globals.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/ImageFixtures.h"

using namespace Engine;

namespace {

// A title screen that notes what reaches it and draws a white screen.
class SpyMenu : public MainMenu {
 public:
  SpyMenu(GameApp* application, std::vector<std::string>* log) : MainMenu(application), log_(log) {}
  void Update(float) override { log_->push_back("update"); }
  void Draw(Graphics& g) override {
    g.SetColor(Color(255, 255, 255, 255));
    g.FillRect(0, 0, 1366, 768);
  }
  void MouseMove(int x, int y) override { log_->push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
  void MouseDown(int, int, int clicks) override { log_->push_back("down " + std::to_string(clicks)); }
  void MouseUp(int, int, int) override { log_->push_back("up"); }
  void KeyChar(int c) override { log_->push_back("char " + std::to_string(c)); }
  void KeyDown(int key) override { log_->push_back("keydown " + std::to_string(key)); }
  void KeyUp(int key) override { log_->push_back("keyup " + std::to_string(key)); }
  bool PlayerHoldsItem() const override { return holdsItem; }
  bool holdsItem = false;

 private:
  std::vector<std::string>* log_;
};

std::string Global(const char* name) {
  lua_State* L = ScriptState();
  lua_getglobal(L, name);
  std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<none>";
  lua_pop(L, 1);
  return text;
}

class BoardTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    board.reset();
    DrawingTest::TearDown();
  }
  void WriteWhitePicture(const std::string& path, int w, int h) {
    std::vector<uint32_t> white(size_t(w) * h, 0xFFFFFFFFu);
    ASSERT_TRUE(EngineTest::WriteFileBytes(dir.File(path + ".jpg"), EngineTest::EncodeJpegColour(w, h, white)));
  }
  // The Board with a spying title screen; the cursors scene, when asked for,
  // is built by hand: "cursor" red, "hand" blue, "magnify" green and animated.
  Board& MakeBoard(bool withCursors = true) {
    GameApp& app = App();
    app.sceneFactory = [this, &app, withCursors](const std::string& name) {
      auto scene = std::make_unique<KelFile>(&app, name, false);
      if (name != "cursors" || !withCursors) return scene;
      scene->loaded = true;
      scene->imagesPending = false;
      std::vector<uint32_t> argb(30 * 10);
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
          argb[size_t(y) * 30 + x] = x < 10 ? 0xFFFF0000u : x < 20 ? 0xFF0000FFu : 0xFF00FF00u;
      scene->atlas.reset(EngineTest::PictureImage(renderer, 30, 10, argb));
      EngineTest::AddObject(*scene, "cursor", 5, 5, FrameRect{0, 0, 10, 10});
      EngineTest::AddObject(*scene, "hand", 5, 5, FrameRect{10, 0, 20, 10});
      KelObject& magnify = EngineTest::AddObject(*scene, "magnify", 5, 5, FrameRect{20, 0, 30, 10});
      magnify.animations.emplace_back();
      magnify.animations.back().length = 1;
      magnify.animations.back().loop = true;
      return scene;
    };
    board = std::make_unique<Board>(&app);
    board->menuFactory = [this](GameApp* owner) {
      auto menu = std::make_unique<SpyMenu>(owner, &log);
      spy = menu.get();
      return menu;
    };
    return *board;
  }

  std::unique_ptr<Board> board;
  SpyMenu* spy = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(BoardTest, SplashTiming) {
  WriteWhitePicture("data/images/splash", 64, 32);
  WriteWhitePicture("data/images/splash1", 64, 32);
  WriteWhitePicture("data/images/splash3", 64, 32);  // never shown: splash2 is missing
  Board& b = MakeBoard();
  EXPECT_EQ(App().board, &b);
  ASSERT_TRUE(b.InSplash());

  // Steps of 1.6: full brightness after 21 updates, dark again at the end.
  int firstFull = 0;
  for (int n = 1; n <= 124; ++n) {
    b.Update(1.6f);
    b.Draw(*g);
    int brightness = PixelAt(683, 16).red;
    if (brightness >= 254 && firstFull == 0) firstFull = n;
    if (n == 20) {
      EXPECT_LT(brightness, 250);
    }
  }
  EXPECT_EQ(firstFull, 21);
  EXPECT_EQ(b.splashIndex, 1);
  // The picture sits centred at the top.
  EXPECT_EQ(PixelAt(651, 0).red, PixelAt(683, 16).red);
  EXPECT_EQ(PixelAt(649, 16).red, 0);
  EXPECT_EQ(PixelAt(683, 33).red, 0);

  // Each picture lasts 125 updates; the first missing number ends the sequence.
  b.Update(1.6f);
  EXPECT_TRUE(b.InSplash());
  EXPECT_EQ(b.splashIndex, 2);
  EXPECT_EQ(b.splashImage->path, "data/images/splash1");
  for (int n = 1; n < 125; ++n) b.Update(1.6f);
  EXPECT_TRUE(b.InSplash());
  EXPECT_EQ(b.GetMainMenu(), nullptr);
  b.Update(1.6f);
  EXPECT_FALSE(b.InSplash());
  EXPECT_EQ(b.splashIndex, 3);
  ASSERT_NE(b.GetMainMenu(), nullptr);
  EXPECT_EQ(b.cursorsScene, App().GetScene("cursors"));
  EXPECT_EQ(log, std::vector<std::string>{"update"});  // the menu's first update is the one that made it
}

TEST_F(BoardTest, WithoutASplashPictureTheMenuComesAtOnce) {
  Board& b = MakeBoard();
  EXPECT_FALSE(b.InSplash());
  b.Update(1.6f);
  EXPECT_NE(b.GetMainMenu(), nullptr);
  EXPECT_EQ(b.splashIndex, 1);
  // The cursors' first animations play; the plain cursor is current.
  EXPECT_TRUE(b.cursorsScene->FindObject("magnify")->animations.front().playing);
  EXPECT_EQ(b.currentCursor, b.cursorsScene->FindObject("cursor"));
}

TEST_F(BoardTest, InputNeverReachesAMenuThatDoesNotExist) {
  WriteWhitePicture("data/images/splash", 8, 8);
  Board& b = MakeBoard();
  ASSERT_TRUE(b.InSplash());
  // During the splash: the scripts see the mouse, nothing else happens.
  b.MouseMove(10, 20);
  b.MouseDown(30, 40, 1);
  EXPECT_EQ(ScriptMouseX(), 30);
  EXPECT_EQ(ScriptMouseButton(), 1);
  b.MouseUp(31, 41, 0);
  b.MouseDrag(50, 60);
  b.KeyChar('a');
  b.KeyDown(13);
  b.KeyUp(13);
  b.Draw(*g);
  EXPECT_EQ(Global("keychar"), "a");
  EXPECT_EQ(b.mouseX, 31);  // the drag during the splash is not kept

  // Once the menu exists, it gets everything; a press is a move and a press.
  b.splashImage.reset();
  b.Update(1);
  ASSERT_NE(spy, nullptr);
  log.clear();
  b.MouseDown(100, 110, -1);
  b.MouseUp(100, 110, 0);
  b.MouseDrag(120, 130);
  b.KeyChar('b');
  b.KeyDown(8);
  b.KeyUp(8);
  EXPECT_EQ(log, (std::vector<std::string>{"move 100,110", "down -1", "up", "move 120,130", "char 98", "keydown 8",
                                           "keyup 8"}));

  // Paused: only the mouse position is kept, and the scripts see it.
  log.clear();
  b.SetPaused(true);
  EXPECT_TRUE(b.IsPaused());
  b.MouseMove(5, 6);
  b.MouseDown(7, 8, 1);
  b.MouseUp(9, 10, 0);
  b.MouseDrag(11, 12);
  b.KeyChar('c');
  b.KeyDown(1);
  b.KeyUp(1);
  b.Update(1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(b.mouseX, 9);
  EXPECT_EQ(ScriptMouseX(), 9);
  EXPECT_EQ(Global("keychar"), "b");  // a key typed while paused sets nothing
  b.SetPaused(false);
  b.Update(1);
  EXPECT_EQ(log, std::vector<std::string>{"update"});
}

TEST_F(BoardTest, KeyCharTable) {
  Board& b = MakeBoard();
  b.Update(1);
  struct Case {
    int character;
    const char* keychar;
  };
  const Case cases[] = {{8, "<"},   {13, ">"}, {32, " "}, {65, "A"}, {90, "Z"}, {97, "a"},
                        {122, "z"}, {123, ""}, {64, ""},  {48, ""},  {200, ""}, {233, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    log.clear();
    b.KeyChar(c.character);
    EXPECT_EQ(Global("keychar"), c.keychar);
    EXPECT_EQ(log, std::vector<std::string>{"char " + std::to_string(c.character)});
    b.Update(1);  // each key in a frame of its own
  }
}

// A fast typist's keys can arrive within one frame; the scripts read keychar
// once a frame (and clear it), so each letter waits for a frame of its own.
TEST_F(BoardTest, KeysTypedWithinOneFrameReachTheScriptsOneAFrame) {
  Board& b = MakeBoard();
  b.Update(1);
  log.clear();
  // What the title screen's script finds in its update, and then clears.
  auto read = [] {
    const std::string text = Global("keychar");
    RunScriptString("keychar = ''");
    return text;
  };
  b.KeyChar('A');
  b.KeyChar('n');
  b.KeyChar(8);
  std::vector<std::string> seen = {read()};
  b.Update(1);
  b.KeyChar('m');  // typed while a waiting one is still to come
  for (int frame = 0; frame < 4; ++frame) {
    seen.push_back(read());
    b.Update(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "n", "<", "m", ""}));
  // The title screen itself got each key at once, in order.
  EXPECT_EQ(log, (std::vector<std::string>{"char 65", "char 110", "char 8", "update", "char 109", "update", "update",
                                           "update", "update"}));
}

// The window-focus handling of the frame loop neither updates nor draws while
// the window has no focus, so this screen is reached through SetPaused only.
TEST_F(BoardTest, PausedScreen) {
  EngineTest::GlyphPictures glyphs(renderer);
  glyphs.Add("Data/fonts/white", 64, 16, 0xFFFFFFFFu);
  EngineTest::RecordingFont font(&App(), EngineTest::WriteRecordingFontDescription(dir, "fixed.txt"));
  MediumFont = &font;
  struct Restore {
    ~Restore() { MediumFont = nullptr; }
  } restore;
  App().SetString("PAUSED", "PAUSED");
  Board& b = MakeBoard();
  b.Update(1);

  b.Draw(*g);
  EXPECT_EQ(PixelAt(10, 10).red, 255);
  EXPECT_TRUE(font.calls.empty());

  b.SetPaused(true);
  b.Draw(*g);
  EXPECT_NEAR(PixelAt(10, 10).red, 55, 2);  // white under black at 200
  ASSERT_EQ(font.calls.size(), 1u);
  EXPECT_EQ(font.calls[0].text, "PAUSED");
  EXPECT_EQ(font.calls[0].x, 683 - 30);
  EXPECT_EQ(font.calls[0].y, 400);
  EXPECT_EQ(font.calls[0].color, Color(255, 255, 255, 255));
}

TEST_F(BoardTest, Cursors) {
  Board& b = MakeBoard();
  b.Update(1);
  KelFile& cursors = *b.cursorsScene;
  ASSERT_TRUE(cursors.loaded);
  KelObject* cursor = cursors.FindObject("cursor");
  KelObject* magnify = cursors.FindObject("magnify");

  // A request lasts one drawn frame.
  b.SetCursor("hand");
  b.UpdateCursor(1);
  EXPECT_EQ(b.currentCursor, cursors.FindObject("hand"));
  b.UpdateCursor(1);
  EXPECT_EQ(b.currentCursor, cursor);

  // A new cursor's animation starts from its beginning.
  magnify->animations.front().time = 0.7f;
  b.SetCursorObject(magnify);
  b.UpdateCursor(1);
  EXPECT_EQ(b.currentCursor, magnify);
  EXPECT_TRUE(magnify->animations.front().playing);
  EXPECT_LT(magnify->animations.front().time, 0.7f);

  // While the player holds an item the plain cursor stays.
  spy->holdsItem = true;
  b.SetCursor("magnify");
  b.UpdateCursor(1);
  EXPECT_EQ(b.currentCursor, cursor);
  b.SetCursorObject(magnify);
  b.UpdateCursor(1);
  EXPECT_EQ(b.currentCursor, cursor);
  spy->holdsItem = false;

  // The custom cursor is drawn at the mouse and put back where it was.
  b.MouseMove(300, 200);
  b.SetCursor("hand");
  b.Draw(*g);
  g->EndFrame();
  SDL_Rect hand = EngineTest::ColourBounds(renderer, SDL_Rect{250, 150, 100, 100}, Color(0, 0, 255, 255), 12);
  EXPECT_EQ(hand.x, 300);
  EXPECT_EQ(hand.y, 200);
  EXPECT_EQ(hand.w, 10);
  EXPECT_FLOAT_EQ(cursors.FindObject("hand")->x, 5);
  EXPECT_TRUE(App().customCursors);
}

TEST_F(BoardTest, CursorsSceneThatDoesNotLoadSwitchesCustomCursorsOff) {
  Board& b = MakeBoard(false);
  b.Update(1);
  EXPECT_FALSE(b.cursorsScene->loaded);
  EXPECT_TRUE(App().customCursors);
  b.SetCursor("hand");  // nothing to find
  b.Draw(*g);
  EXPECT_FALSE(App().customCursors);
  EXPECT_EQ(b.currentCursor, nullptr);
}
