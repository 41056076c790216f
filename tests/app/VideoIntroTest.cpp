// The sample game's videos played by the real video library into a real
// renderer: the intro to its end with its subtitles, voice-over and sound
// track, its pictures on the screen, the story that opens with it, the surf's
// alpha-packed loop inside the gate scene, and play and stop over and over
// without the memory growing.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/SoundScheme.h"
#include "app/VideoLibraryClip.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/video/VideoManager.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "scene/StoryLink.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

const int kWaitMs = 10000;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocator replaces malloc and answers for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes held by live heap blocks.
size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

class VideoIntroSample : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    EngineTest::SdlWindowTest::SetUp();
    previousRenderer = MainRenderer;
    MainRenderer = renderer;
    app = std::make_unique<GameApp>();
    app->renderer = renderer;
    g.SetRenderer(renderer);
    g.SetTargetSize(width, height);
  }
  void TearDown() override {
    SetGameLink(nullptr);
    app.reset();
    MainRenderer = previousRenderer;
    EngineTest::SdlWindowTest::TearDown();
  }

  // The worker decodes ahead of the clock; a test waits for it so that the
  // frame that is due has been decoded when the video draws.
  static void CatchUp(Intro* video) {
    if (auto* clip = dynamic_cast<VideoLibraryClip*>(video ? video->GetClip() : nullptr)) {
      ASSERT_TRUE(clip->Clip().WaitForDecoder(kWaitMs));
    }
  }

  // A tenth of a second, drawn on black.
  void Frame(Intro& video, KelFile* scene = nullptr) {
    video.Tick(10.0f, nullptr, scene);
    CatchUp(&video);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    video.Render(&g, scene);
    g.EndFrame();
  }

  // Where a pixel of the 160 by 96 intro lands: stretched over the screen
  // between the bars of its BORDER 48.
  Color IntroPixel(int x, int y) {
    return PixelAt(static_cast<int>((x + 0.5) * 1367.0 / 160.0), 48 + static_cast<int>((y + 0.5) * 673.0 / 96.0));
  }
  static bool Lit(Color c) { return c.red > 90 && c.green > 80; }

  EngineTest::ScopedChdir in{GAME_DIR};
  SDL_Renderer* previousRenderer = nullptr;
  std::unique_ptr<GameApp> app;
  Graphics g;
};

}  // namespace

TEST_F(VideoIntroSample, PlaysToItsEndWithSubtitlesVoiceOverAndPictures) {
  Intro video("beacon", true, false, false, true);
  ASSERT_TRUE(video.HasClip());
  std::vector<std::string> subtitles;
  int frames = 0;
  while (!video.IsDone() && frames < 100) {
    Frame(video);
    ++frames;
    const std::string subtitle = app->GetString("SUBTITLE");
    if (subtitles.empty() || subtitles.back() != subtitle) subtitles.push_back(subtitle);
    if (frames == 15) {
      // Half way the beam points straight up.
      EXPECT_TRUE(Lit(IntroPixel(80, 5)));
      EXPECT_FALSE(Lit(IntroPixel(20, 20)));
      EXPECT_FALSE(Lit(IntroPixel(140, 20)));
      // The sea below, the bars above and below the picture.
      Color sea = IntroPixel(10, 90);
      EXPECT_GT(sea.blue, sea.red + 30);
      EXPECT_EQ(PixelAt(683, 20), Color(0, 0, 0));
      EXPECT_EQ(PixelAt(683, 750), Color(0, 0, 0));
    }
    if (frames == 30) {
      // At the end it has turned to the right.
      EXPECT_TRUE(Lit(IntroPixel(140, 20)));
      EXPECT_FALSE(Lit(IntroPixel(80, 5)));
    }
  }
  // Three seconds and the fade-out of one.
  EXPECT_TRUE(video.IsDone());
  EXPECT_GE(frames, 38);
  EXPECT_LE(frames, 45);
  EXPECT_EQ(subtitles, (std::vector<std::string>{"", "Night falls over the harbour.", "",
                                                 "Keep the light burning, whatever comes.", ""}));
  const auto& played = app->playingNames;
  EXPECT_NE(std::find(played.begin(), played.end(), "voiceovers/beacon_keeper"), played.end());
  EXPECT_NE(std::find(played.begin(), played.end(), "video/beacon"), played.end());
  EXPECT_EQ(theoraplayer::TheVideoManager->GetClipCount(), 0);
}

TEST_F(VideoIntroSample, TheStoryOpensWithTheIntroAndItsEndIsReported) {
  app->soundScheme = new SoundScheme();  // owned by the application from here
  MainMenu menu(app.get());
  menu.player = std::make_unique<Player>(app.get(), &menu);
  StoryLink link(&menu);
  SetGameLink(&link);
  Player& player = *menu.player;
  player.StartGame(true, false);
  ASSERT_TRUE(player.mIntro);
  EXPECT_EQ(player.mIntro->videoName, "beacon");
  EXPECT_EQ(player.FullScreenVideo(), player.mIntro.get());
  player.mScreenSelect->ChangeScreen(player.mScreenSelect->screens.IndexOfName("KEEPER_COTTAGE"));

  int frames = 0;
  while (player.mIntro && frames < 100) {
    player.Update(10.0f);
    CatchUp(player.mIntro.get());
    player.Draw(g);
    g.EndFrame();
    ++frames;
  }
  EXPECT_FALSE(player.mIntro) << "the Player lets the video go once it is done";
  EXPECT_NE(std::find(player.SF.begin(), player.SF.end(), "INTRO_SEEN"), player.SF.end());
  EXPECT_EQ(app->soundScheme->playlist, std::vector<std::string>{"keeper"});
  menu.player.reset();
}

TEST_F(VideoIntroSample, TheSurfLoopsInsideTheGateSceneWithItsOwnAlpha) {
  KelFile* gate = app->GetScene("lighthouse_gate");
  ASSERT_TRUE(gate->loaded);
  KelObject* object = gate->FindObject("VIDEO_surf");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->videoFlag, 1);
  // What the scene's drawing makes for its video object, placed on its rectangle.
  Intro video(object->name.substr(6), false, true, false, false);
  video.fadeOut = video.fadeIn = false;
  video.loop = true;
  ASSERT_TRUE(video.HasClip());
  EXPECT_TRUE(video.IsClipPaused()) << "until the story's PLAY";
  video.PlayClip();
  video.x = 420 - 64;
  video.y = 660 - 40;
  for (int i = 0; i < 45; ++i) Frame(video, gate);
  EXPECT_FALSE(video.finishing) << "four and a half seconds of a two-second loop";
  EXPECT_TRUE(video.firstFrameShown);
  // The sea inside its oval; the black below shows through its corners.
  Color middle = PixelAt(420, 660);
  EXPECT_GT(middle.blue, 90);
  EXPECT_EQ(PixelAt(420 - 62, 660 - 38), Color(0, 0, 0));
  EXPECT_EQ(PixelAt(420 + 80, 660), Color(0, 0, 0)) << "nothing outside the rectangle";
}

TEST_F(VideoIntroSample, PlayAndStopOverAndOverLeaveNothingBehind) {
  Intro video("beacon", true, false, false, true);
  auto round = [&] {
    ASSERT_TRUE(video.Open("beacon"));
    for (int i = 0; i < 4; ++i) Frame(video);
    video.Stop();
    EXPECT_EQ(theoraplayer::TheVideoManager->GetClipCount(), 0);
  };
  for (int i = 0; i < 3; ++i) round();
  const size_t before = LiveHeapBytes();
  for (int i = 0; i < 30; ++i) round();
  const size_t after = LiveHeapBytes();
  // One clip kept would hold eight frames of 160 x 96 x 3 bytes and its decoder.
  EXPECT_LT(after, before + 128 * 1024) << "before " << before << ", after " << after;
}
