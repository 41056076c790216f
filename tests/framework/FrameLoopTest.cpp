/*
 * Drives RunFrame, one pass of the main loop, with a headless SDL window, a fake clock and events
 * pushed into the SDL queue, then compares what a recording widget was told. Positions are scaled
 * from the window size to the 1366 by 768 logical view and reach the widget through the app's
 * widget manager. The helpers for pacing, scaling, pan and zoom are tested on their own first.
 * Much of the state is global, such as touch points and window size, so the fixtures reset it
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AppBase.h"
#include "framework/AtomicFile.h"
#include "framework/FrameLoop.h"
#include "framework/Globals.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

// A frame waits for what is left of 16 ms, and not at all when late. The multiplier moves 1% of
// the way towards m, the frame time over 10 kept between 1 and 3: 16 ms gives m = 1.6, and 2 +
// 0.01 * (1.6 - 2) = 1.996.
TEST(FramePacing, DelayAndUpdateStep) {
  struct Row {
    uint32_t elapsed, delay;
  } rows[] = {{10, 6}, {16, 0}, {20, 0}, {0, 16}, {1000, 0}};
  for (const Row& r : rows) EXPECT_EQ(FrameDelay(r.elapsed), r.delay) << r.elapsed;

  // The first frame sees 100 ms: m = 3, the step moves 1% of the way.
  EXPECT_FLOAT_EQ(NextUpdateMultiplier(1.0f, 100), 1.02f);
  EXPECT_FLOAT_EQ(NextUpdateMultiplier(1.0f, 5), 1.0f);      // m clamps to 1
  EXPECT_FLOAT_EQ(NextUpdateMultiplier(2.0f, 16), 1.9960f);  // m = 1.6
}

class ViewTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ViewZoom = 1;
    ViewPanX = ViewPanY = 0;
    TouchPoints.clear();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(ViewTransformTest, PanClampAndPinch) {
  ViewPanX = -50;
  ViewPanY = 10;
  ClampViewPan(1366, 768);
  EXPECT_EQ(ViewPanX, 0);  // at zoom 1 the pan is always 0
  EXPECT_EQ(ViewPanY, 0);

  TouchPoint a, b;
  a.fingerId = 1;
  a.previousX = 0.4f, a.previousY = 0.5f, a.x = 0.3f, a.y = 0.5f;
  b.fingerId = 2;
  b.previousX = 0.6f, b.previousY = 0.5f, b.x = 0.7f, b.y = 0.5f;
  // The fingers go from 0.2 to 0.4 apart, so the zoom doubles. The call also copies the current
  // positions to the previous ones; without that the same pinch would count again in the next
  // frame.
  TouchPoints = {a, b};
  ApplyPinchZoom();
  EXPECT_NEAR(ViewZoom, 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(TouchPoints[0].previousX, 0.3f);
  ApplyPinchZoom();  // previous positions were refreshed: no further change
  EXPECT_NEAR(ViewZoom, 2.0f, 1e-5);

  ViewPanX = -5000;
  ViewPanY = -5000;
  ClampViewPan(1366, 768);
  EXPECT_NEAR(ViewPanX, -683, 0.01);
  EXPECT_NEAR(ViewPanY, -384, 0.01);

  ViewZoom = 1.5f;
  TouchPoints[0].x = TouchPoints[1].x = 0.5f;
  TouchPoints[0].previousX = TouchPoints[1].previousX = 0.5f;  // same place: d0 = 0
  ApplyPinchZoom();
  EXPECT_FLOAT_EQ(ViewZoom, 1.5f);
  TouchPoints[1].x = 0.9f;  // spread far: clamped to 2
  TouchPoints[0].previousX = 0.5f, TouchPoints[1].previousX = 0.51f;
  ApplyPinchZoom();
  EXPECT_FLOAT_EQ(ViewZoom, 2.0f);
}

// 1919 * 1366 / 1920 is about 1365.3 and gives 1365, so the last window pixel stays inside the
// logical width of 1366. A window size of 0 gives 0 instead of a division by zero.
TEST(MouseScaling, WindowToLogical) {
  EXPECT_EQ(ScaleToLogical(960, 1366, 1920), 683);
  EXPECT_EQ(ScaleToLogical(1919, 1366, 1920), 1365);
  EXPECT_EQ(ScaleToLogical(10, 1366, 0), 0);
}

namespace {

class RecordingWidget : public Widget {
 public:
  explicit RecordingWidget(std::vector<std::string>& log) : log_(log) {}
  void Update(float) override { log_.push_back("update"); }
  void Draw(Graphics&) override { log_.push_back("draw"); }
  void MouseMove(int x, int y) override { log_.push_back("move " + P(x, y)); }
  void MouseDown(int x, int y, int c) override { log_.push_back("down " + P(x, y) + " " + std::to_string(c)); }
  void MouseUp(int x, int y, int c) override { log_.push_back("up " + P(x, y) + " " + std::to_string(c)); }
  void KeyChar(int c) override { log_.push_back("char " + std::to_string(c)); }
  void KeyDown(int k) override { log_.push_back("key " + std::to_string(k)); }

 private:
  static std::string P(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  std::vector<std::string>& log_;
};

// The frame loop on a headless window, with a fake clock and pointer.
class FrameLoopTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    ResetFrameLoop();
    app.reset(new AppBase);
    widget = new RecordingWidget(log);
    app->widgetManager->AddWidget(widget);
    WindowWidth = 1920;
    WindowHeight = 1080;
    WindowFocused = WindowVisible = true;
    TouchPoints.clear();
    // Drops events already in the queue, such as those from creating the window, which the first
    // RunFrame would otherwise read.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    FrameLoopHooks& hooks = GetFrameLoopHooks();
    hooks.getTicks = [this] { return clock; };
    // Delaying moves the fake clock on, so a test need not really wait and the loop still sees the
    // time pass. The hooks capture the fixture and must not run once it is gone.
    hooks.delay = [this](uint32_t ms) {
      delays.push_back(ms);
      clock += ms;
    };
  }
  void TearDown() override {
    // The widget is taken out of the manager before it is deleted, and both happen while the app
    // still exists, so the manager is not left with a dangling pointer.
    app->widgetManager->RemoveWidget(widget);
    delete widget;
    app.reset();
    ResetFrameLoop();
    TouchPoints.clear();
    WindowWidth = 1366;
    WindowHeight = 768;
    SdlWindowTest::TearDown();
  }
  void PushButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.x = pointerX;
    e.button.y = pointerY;
    SDL_PushEvent(&e);
  }
  void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void PushSimple(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<AppBase> app;
  RecordingWidget* widget = nullptr;
  std::vector<std::string> log;
  std::vector<uint32_t> delays;
  uint32_t clock = 1000;
  // The centre of the 1920 by 1080 window, which scales to 683,384.
  int pointerX = 960, pointerY = 540;
};

}  // namespace

TEST_F(FrameLoopTest, ButtonsReachTheWidgetsScaledWithAMoveFirst) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  ASSERT_TRUE(RunFrame());
  // The last argument tells the buttons apart: -1 for right, 1 for left and also for middle, 0 for
  // this release.
  std::vector<std::string> expected = {"move 683,384", "down 683,384 -1", "move 683,384", "up 683,384 0",
                                       "move 683,384", "down 683,384 1",  "move 683,384", "down 683,384 1"};
  EXPECT_EQ(log, expected);
}

// Events that queued up while a frame was slow keep their own points: the
// press where it was made, though the pointer has moved on since.
TEST_F(FrameLoopTest, EachEventKeepsItsOwnPointWhenEventsQueueUp) {
  pointerX = 192, pointerY = 108;
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushMotion(960, 540);
  pointerX = 1728, pointerY = 972;
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  ASSERT_TRUE(RunFrame());
  // Window points scale by 1366 / 1920 and 768 / 1080 and are cut, not rounded: 192,108 gives
  // 136.6,76.8 and so 136,76.
  const std::vector<std::string> expected = {"move 136,76", "down 136,76 1", "move 683,384", "move 1229,691",
                                             "up 1229,691 0"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(MouseX, 1229);
  EXPECT_EQ(MouseY, 691);
}

TEST_F(FrameLoopTest, TwoFingersBlockButtonsButNotMotion) {
  PushFinger(SDL_FINGERDOWN, 1, 0.2f, 0.2f);
  PushFinger(SDL_FINGERDOWN, 2, 0.8f, 0.8f);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushMotion(pointerX, pointerY);
  ASSERT_TRUE(RunFrame());
  EXPECT_EQ(log, std::vector<std::string>{"move 683,384"});
  PushFinger(SDL_FINGERUP, 1, 0, 0);
  PushFinger(SDL_FINGERUP, 7, 0, 0);  // unknown finger: ignored
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  ASSERT_TRUE(RunFrame());
  ASSERT_EQ(TouchPoints.size(), 1u);
  EXPECT_EQ(TouchPoints[0].fingerId, 2);
  EXPECT_EQ(log.back(), "down 683,384 1");
}

TEST_F(FrameLoopTest, OneFingerDragAtZoomOneLeavesNoPan) {
  PushFinger(SDL_FINGERDOWN, 1, 0.2f, 0.2f);
  PushFinger(SDL_FINGERMOTION, 1, 0.3f, 0.1f);
  ASSERT_TRUE(RunFrame());
  EXPECT_EQ(ViewPanX, 0);
  EXPECT_EQ(ViewPanY, 0);
}

TEST_F(FrameLoopTest, KeysAndText) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  strcpy(e.text.text, "a\xC3\xA9");
  SDL_PushEvent(&e);
  for (SDL_Scancode code :
       {SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_A, SDL_SCANCODE_ESCAPE}) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = code;
    SDL_PushEvent(&k);
  }
  ASSERT_TRUE(RunFrame());
  // Text arrives one byte at a time and unsigned, so the two UTF-8 bytes of the accented letter
  // give 195 and 169. Return, Backspace and Escape come as characters, the back key as key 270,
  // and the A key gives nothing because letters come from the text event.
  std::vector<std::string> expected = {"char 97", "char 195", "char 169", "char 13", "char 8", "key 270", "char 27"};
  EXPECT_EQ(log, expected);
}

TEST_F(FrameLoopTest, QuitMidBurstStopsAtOnceAndStaysRequested) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushSimple(SDL_QUIT);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  EXPECT_FALSE(RunFrame());
  EXPECT_EQ(log, (std::vector<std::string>{"move 683,384", "down 683,384 1"}));
  EXPECT_TRUE(delays.empty());  // no pacing after a quit
  // A nested frame saw the quit: the outer loop must end too.
  EXPECT_FALSE(app->RunOneFrame());
  EXPECT_FALSE(RunFrame());
}

TEST_F(FrameLoopTest, EventsAreDroppedWithoutFocus) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushMotion(pointerX, pointerY);
  ASSERT_TRUE(RunFrame());
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(WindowFocused);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  // Events from the time without focus are thrown away, not kept: after the focus returns, this
  // new motion is the sole entry.
  PushMotion(pointerX, pointerY);
  ASSERT_TRUE(RunFrame());
  EXPECT_EQ(log, std::vector<std::string>{"move 683,384"});
}

TEST_F(FrameLoopTest, PacingWithTheClock) {
  // No renderer here: the frame only paces.
  ASSERT_TRUE(RunFrame());
  // The clock stood still, so the frame seemed to take 0 ms and waits the full 16; the delay hook
  // then moves the clock, which is why LastFrameMs also reads 16.
  ASSERT_EQ(delays, std::vector<uint32_t>{16});
  EXPECT_EQ(LastFrameMs, 16u);
  GetFrameLoopHooks().getTicks = [this] { return clock += 10; };  // every read 10 ms later
  ASSERT_TRUE(RunFrame());
  EXPECT_EQ(delays.back(), 6u);
  GetFrameLoopHooks().getTicks = [this] { return clock += 20; };  // a late frame does not wait
  delays.clear();
  ASSERT_TRUE(RunFrame());
  EXPECT_TRUE(delays.empty());
  EXPECT_EQ(LastFrameMs, 20u);
}

TEST_F(FrameLoopTest, UpdatesAndDrawsWithARendererAndStopsOnTheQuitFlag) {
  // Widgets are updated once MainRenderer is set; without it, as in the pacing test, a frame logs
  // no update.
  MainRenderer = renderer;
  Graphics* previous = MainGraphics;
  ASSERT_TRUE(RunFrame());
  EXPECT_EQ(log, (std::vector<std::string>{"update"}));  // no drawing context: nothing drawn
  app->quit = true;
  log.clear();
  EXPECT_FALSE(RunFrame());
  EXPECT_EQ(log, (std::vector<std::string>{"update"}));
  MainRenderer = nullptr;
  MainGraphics = previous;
}

TEST_F(FrameLoopTest, LateSizeChangeUpdatesEveryScale) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 2732;
  e.window.data2 = 1536;
  SDL_PushEvent(&e);
  // The new size must be in force before this motion is scaled: 1366 in a window 2732 wide gives
  // 683, but by the old width of 1920 it would give 971.
  PushMotion(2732 / 2, 1536 / 2);
  ASSERT_TRUE(RunFrame());
  EXPECT_EQ(WindowWidth, 2732);
  EXPECT_EQ(app->windowWidth, 2732);
  EXPECT_EQ(log.back(), "move 683,384");
}

namespace {
// An application that ends its first frame; it notes whether it started.
class StartOnlyApp : public AppBase {
 public:
  explicit StartOnlyApp(bool* started) : started_(started) { productName = "Claim Test"; }
  // Setting quit here makes RunGame return instead of looping on. The started flag belongs to the
  // test, which can read it afterwards without needing the app.
  void Init() override {
    *started_ = true;
    quit = true;
  }

 private:
  bool* started_;
};
}  // namespace

TEST(RunGame, ASecondCopyOnTheSamePerUserFolderDoesNotStart) {
  struct Row {
    bool folderHeld;
    int exitCode;
    bool started;
  } rows[] = {{true, 1, false}, {false, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.folderHeld ? "held by another copy" : "free");
    bool started = false;
    // This temporary app is asked for its folder but not run, so started stays false. Its product
    // name matches that of the app RunGame makes, so both get the same folder.
    std::string folder = StartOnlyApp(&started).GetUserFolder();
    ASSERT_FALSE(folder.empty());
    // Lives for one row, so the claim of the first row is gone when the second needs the folder
    // free.
    UserFolderClaim otherCopy;
    if (row.folderHeld) {
      ASSERT_TRUE(otherCopy.Claim(folder));
    }
    EngineTest::ExpectLog log;
    int code = RunGame(0, nullptr, [&] { return std::unique_ptr<AppBase>(new StartOnlyApp(&started)); });
    EXPECT_EQ(code, row.exitCode);
    EXPECT_EQ(started, row.started);
    EXPECT_EQ(log.Contains("another copy of the game is running on " + folder), row.folderHeld);
  }
}
