// Video cut-scenes behind a clip of the test's own: options and timeline,
// endings, skipping, subtitles and voice-overs, the story actions of a real
// Player's screens, the names a video is found under, and the pictures it
// draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/IntroClip.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "scene/StoryLink.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/PlayerTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Frames of one picture on a clock of the clip's own: frame k is due at
// k / fps. Like the library's, a clip is done once its time has reached the
// end and every frame has been taken.
class FakeClip : public IntroClip {
 public:
  // The count belongs to the source, which hands in its own variable by reference. Tests read it
  // to see whether the video has released its clip, so the source must outlive its clips.
  FakeClip(int& live, int width, int height, int frames, float fps, const std::vector<unsigned char>& pixels)
      : pixels(pixels), live_(live), width_(width), height_(height), frames_(frames), fps_(fps) {
    ++live_;
  }
  ~FakeClip() override { --live_; }

  int GetWidth() const override { return width_; }
  int GetHeight() const override { return height_; }
  void Play() override { paused_ = false; }
  void Pause() override { paused_ = true; }
  bool IsPaused() const override { return paused_; }
  // Rewinds as well as pausing, so a stopped clip is not "done" by its own clock. The counter lets
  // a test tell a stop from a mere pause.
  void Stop() override {
    ++stops;
    paused_ = true;
    time_ = 0;
    next_ = 0;
  }
  void Restart() override {
    paused_ = false;
    time_ = 0;
    next_ = 0;
  }
  void SetAutoRestart(bool on) override { autoRestart = on; }
  // A looping clip keeps the remainder, so no time is lost at the wrap: three frames at ten a
  // second last 0.3 s, and a time of 0.45 becomes 0.15. Setting next_ back makes the frames
  // available again. Without a loop the time stays at the end.
  void Update(float seconds) override {
    if (paused_) return;
    time_ += seconds;
    const float duration = frames_ / fps_;
    if (time_ < duration) return;
    if (autoRestart) {
      time_ = std::fmod(time_, duration);
      next_ = 0;
    } else {
      time_ = duration;
    }
  }
  float GetTimePosition() const override { return time_; }
  bool IsDone() override { return !autoRestart && time_ >= frames_ / fps_ && next_ >= frames_; }
  // Hands out the newest frame that is due and passes over older ones. At ten frames a second and
  // a time of 0.3, a first call moves from frame 0 straight to frame 3. The frame is not used up
  // until PopFrame, so a repeated call gives the same one. The picture points into this clip and
  // is valid no longer than the clip is.
  bool GetNextFrame(IntroFrame& frame) override {
    if (next_ >= frames_ || Due(next_) > time_) return false;
    while (next_ + 1 < frames_ && Due(next_ + 1) <= time_) ++next_;
    frame.rgb = pixels.data();
    frame.width = width_;
    frame.height = height_;
    return true;
  }
  void PopFrame() override { ++next_; }

  std::vector<unsigned char> pixels;  // width * height * 3
  bool autoRestart = false;
  int stops = 0;

 private:
  // The small allowance keeps a frame from coming one update late when added-up float times fall
  // just short of k / fps.
  float Due(int frame) const { return frame / fps_ - 1e-4f; }

  int& live_;
  int width_, height_, frames_;
  float fps_;
  bool paused_ = false;
  float time_ = 0;
  int next_ = 0;
};

// Stands between the video and its clips: a test sets the size, length and picture here, opens a
// video, and then looks at what was asked for and what is still alive. The values are taken over
// when a clip is created, so a change affects the next clip and not one already open.
class FakeClipSource : public IntroClipSource {
 public:
  bool Running() const override { return true; }
  std::unique_ptr<IntroClip> CreateClip(const std::string& path) override {
    paths.push_back(path);
    std::vector<unsigned char> picture = pixels;
    // Fills a picture that is too short, or empty, with grey up to three bytes per pixel, so that
    // a test which does not look at pixels need not supply any.
    picture.resize(static_cast<size_t>(width) * height * 3, 0x80);
    auto clip = std::make_unique<FakeClip>(live, width, height, frames, fps, picture);
    // A plain pointer to a clip that the caller owns from here on. It may be used only while that
    // clip lives, which the live count tells.
    last = clip.get();
    return clip;
  }

  // A hundred frames at ten a second make a clip of ten seconds, long enough that the tests which
  // keep these values do not reach its end by accident.
  int width = 4, height = 2, frames = 100;
  float fps = 10;
  std::vector<unsigned char> pixels;
  std::vector<std::string> paths;
  int live = 0;
  FakeClip* last = nullptr;
};

std::string Settings(const std::string& settings) { return "<settings>" + settings + "</settings>"; }

std::string Int(const char* name, int value) {
  return "<int name=\"" + std::string(name) + "\" val=\"" + std::to_string(value) + "\"/>";
}

class IntroTest : public EngineTest::PlayerTest {
 protected:
  void SetUp() override {
    dir.Write("data/lua/common.lua", EngineTest::kCheckGlobalLua);
    EngineTest::PlayerTest::SetUp();
    // Sounds and music share one recording mixer, so its calls list shows the effects of both.
    app->soundManager.reset(new SDLMixerSoundManager(mixer, [this] { return clock; }));
    app->musicInterface.reset(new SDLMixerMusicInterface(0, mixer));
    mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    SetClipSource(&clips);
    SetGameLink(&link);
  }
  void TearDown() override {
    // The link and the clip source were handed over as pointers to members of this fixture, so
    // they are withdrawn before those members go.
    SetGameLink(nullptr);
    SetClipSource(nullptr);
    EngineTest::PlayerTest::TearDown();
  }

  // The probe only looks for the file; the clip comes from the fake source.
  void WriteVideo(const std::string& name, const std::string& options = "") {
    dir.Write("video/" + name + ".ogv", "not read");
    if (!options.empty()) dir.Write("video/" + name + ".xml", options);
  }

  // One frame as the owners run it: advance, then draw (here without a
  // drawing context), with the screen's scene as the action scene.
  void Frame(Intro& video, float dt, int screen = -1) {
    // Times are in hundredths of a second: 15 means 0.15 s. Without a screen number the video gets
    // neither screens nor a scene, so no story action can run. Tick has to come first, because
    // Render shows the frame that the new time has made due.
    ScreenSelect* screens = screen >= 0 ? &Screens() : nullptr;
    KelFile* scene = screen >= 0 ? SceneOf(screen) : nullptr;
    video.Tick(dt, screens, scene);
    video.Render(nullptr, scene);
  }

  // Adds up starts and not playing channels, so a sound that has ended, or one that reused a
  // channel, still counts.
  int SoundStarts() const {
    int starts = 0;
    for (const auto& channel : mixer.channels) starts += channel.starts;
    return starts;
  }

  EngineTest::RecordingMixer mixer;
  uint32_t clock = 1000;
  FakeClipSource clips;
  StoryLink link{nullptr};
};

}  // namespace

// ---- options and timeline ----

struct TimelineRow {
  const char* label;
  std::string settings;
  float speedMultiplier;
  int updates;  // of 15 hundredths each
  float fade;
  float clipTime;
};
// GoogleTest finds this overload through the type of the row and prints the label in place of the
// raw bytes when a case is listed or fails.
void PrintTo(const TimelineRow& row, std::ostream* out) { *out << row.label; }

class IntroTimeline : public IntroTest, public ::testing::WithParamInterface<TimelineRow> {};

TEST_P(IntroTimeline, FadeAndClipClock) {
  const TimelineRow& row = GetParam();
  WriteVideo("clip", Settings(row.settings));
  // Opening reads video/clip.xml, so WriteVideo has to come before this line, here and in the
  // tests below.
  Intro video("clip", true, false, false, true);
  // Belongs to the video object and not to its settings file, hence set after opening and before
  // the first frame.
  video.speedMultiplier = row.speedMultiplier;
  for (int i = 0; i < row.updates; ++i) Frame(video, 15.0f);
  EXPECT_NEAR(video.fade, row.fade, 1e-4) << row.label;
  EXPECT_NEAR(video.GetClip()->GetTimePosition(), row.clipTime, 1e-4) << row.label;
  EXPECT_FALSE(video.finishing) << row.label;
}

// The fade grows by one per second of video time. An update that ends the DELAY counts in full:
// after six updates 0.90 s have passed and all is still at 0, the seventh reaches 1.05 s, and fade
// and clip get the whole 0.15 and not the 0.05 left over. With SPEED 200 each update counts 0.30,
// so the fourth one, at 1.2 s, is the first to move anything.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntroTimeline,
    ::testing::Values(
        TimelineRow{"defaults", "", 1, 2, 0.30f, 0.30f},
        TimelineRow{"SPEED 200 doubles clip and fade", Int("SPEED", 200), 1, 2, 0.60f, 0.60f},
        TimelineRow{"DELAY holds everything", Int("DELAY", 1), 1, 6, 0, 0},
        TimelineRow{"after the DELAY", Int("DELAY", 1), 1, 7, 0.15f, 0.15f},
        TimelineRow{"SPEED 200 halves the DELAY", Int("DELAY", 1) + Int("SPEED", 200), 1, 3, 0, 0},
        TimelineRow{"after half the DELAY", Int("DELAY", 1) + Int("SPEED", 200), 1, 4, 0.30f, 0.30f},
        TimelineRow{"FADEIN off", Int("FADEIN", 0), 1, 1, 1.0f, 0.15f},
        TimelineRow{"WAIT: a tenth while fading in", Int("WAIT", 1), 1, 2, 0.30f, 0.03f},
        TimelineRow{"WAIT without a fade-in", Int("WAIT", 1) + Int("FADEIN", 0), 1, 2, 1.0f, 0.30f},
        TimelineRow{"a setting given twice takes the last", Int("SPEED", 50) + Int("SPEED", 200), 1, 2, 0.60f, 0.60f},
        TimelineRow{"a number setting without a value is ignored", "<int name=\"SPEED\"/>", 1, 2, 0.30f, 0.30f},
        TimelineRow{"INTROSPEED moves the clip only", "", 2, 2, 0.30f, 0.60f}));

struct EndRow {
  const char* label;
  std::string settings;
  // Both numbers count updates from 1. They are equal when the video ends in the same update that
  // finds the clip over.
  int finishingAt, doneAt;
};
void PrintTo(const EndRow& row, std::ostream* out) { *out << row.label; }

class IntroEnding : public IntroTest, public ::testing::WithParamInterface<EndRow> {};

// Three frames at twelve a second: the third update finds the clip over.
// The fade-out runs at another frame time than the fade-in, so that no step
// lands on 0 exactly.
TEST_P(IntroEnding, FadesOutThenEnds) {
  // The clip lasts 0.25 s, so its time stops at the end in the second update, and the third sees
  // it as done. The loop stops at the first update after which the video is done, with 20 as a
  // limit in case that does not happen.
  const EndRow& row = GetParam();
  clips.frames = 3;
  clips.fps = 12;
  WriteVideo("clip", Settings(row.settings));
  Intro video("clip", true, false, false, true);
  int finishingAt = 0, doneAt = 0;
  for (int i = 1; i <= 20 && !doneAt; ++i) {
    Frame(video, finishingAt ? 20.0f : 15.0f);
    if (video.finishing && !finishingAt) finishingAt = i;
    if (video.IsDone()) doneAt = i;
  }
  EXPECT_EQ(finishingAt, row.finishingAt) << row.label;
  EXPECT_EQ(doneAt, row.doneAt) << row.label;
  EXPECT_EQ(video.fade, 0.0f);
  EXPECT_EQ(clips.live, 0) << "the clip goes with the end";
}

// The update that finds the end already takes its own step off the fade. From full that gives 1 -
// 0.15 = 0.85 in update 3, then 0.65, 0.45, 0.25 and 0.05, and update 8 goes below zero. With a
// fade-in that had got to 0.30 only 0.15 is left after update 3, so update 4 ends it.
INSTANTIATE_TEST_SUITE_P(Rows, IntroEnding,
                         ::testing::Values(EndRow{"fade out from where the fade-in got", "", 3, 4},
                                           EndRow{"FADEOUT off: gone at once", Int("FADEOUT", 0), 3, 3},
                                           EndRow{"from full", Int("FADEIN", 0), 3, 8}));

TEST_F(IntroTest, StopDestroysTheClipAtOnce) {
  WriteVideo("clip");
  Intro video("clip", true, false, false, true);
  ASSERT_EQ(clips.live, 1);
  // A video that is not embedded has no fade-out when it is stopped this way: the clip is gone
  // before the next Tick.
  video.Stop();
  EXPECT_EQ(clips.live, 0);
  EXPECT_TRUE(video.IsDone());
  // Opening again makes one new clip; stopping it leaves none.
  EXPECT_TRUE(video.Open("clip"));
  EXPECT_EQ(clips.live, 1);
  video.Stop();
  EXPECT_EQ(clips.live, 0);
}

TEST_F(IntroTest, AStoppedEmbeddedVideoIsDoneOnceFadedOut) {
  WriteVideo("clip");
  Intro video("clip", true, true, false, true);
  // The fade-out starts at 0.45 and loses 0.20 per frame: 0.25, then 0.05, then below zero in the
  // third frame. Stop thus only begins the end of an embedded video, in contrast to the test
  // above.
  for (int i = 0; i < 3; ++i) Frame(video, 15.0f);  // fade 0.45
  video.Stop();
  EXPECT_FALSE(video.IsDone());
  Frame(video, 20.0f);
  Frame(video, 20.0f);
  EXPECT_FALSE(video.IsDone());
  Frame(video, 20.0f);
  EXPECT_TRUE(video.IsDone());
}

TEST_F(IntroTest, SkipInAnyCaseStopsTheClipAndTheSounds) {
  WriteVideo("clip");
  dir.Write("sounds/click.wav", EngineTest::WavBytes(2205));
  Intro video("clip", true, false, false, true);
  Frame(video, 15.0f);
  // A command that the video does not know leaves the clip alone.
  video.OnScriptEvent("JUMP", "");
  EXPECT_EQ(clips.last->stops, 0);
  ASSERT_TRUE(app->PlaySound("click", 1, 1, false, true));
  // Forgets the calls made while the click was started, so the list compared below holds just what
  // the skip caused.
  mixer.calls.clear();
  video.OnScriptEvent("skip", "");
  // Reading through last is allowed here because the clip still exists; the skip stops it and
  // leaves its release to the end of the fade.
  EXPECT_EQ(clips.last->stops, 1);
  EXPECT_EQ(clips.live, 1) << "stopped, not yet gone";
  EXPECT_TRUE(app->playingNames.empty());
  EXPECT_EQ(mixer.calls, std::vector<std::string>{"fadeout 250"});
  // The fade stood at 0.15. The first frame takes it to 0.05 and the second below zero, so the
  // video is finishing for one frame before it is done.
  Frame(video, 10.0f);
  EXPECT_TRUE(video.finishing);
  EXPECT_FALSE(video.IsDone());
  Frame(video, 10.0f);
  EXPECT_TRUE(video.IsDone());
  EXPECT_EQ(clips.live, 0);
}

TEST_F(IntroTest, LoopingClipWrapsInsteadOfEnding) {
  clips.frames = 3;
  WriteVideo("clip", Settings(Int("LOOP", 1)));
  Intro video("clip", false, true, false, true);
  ASSERT_TRUE(video.loop);
  EXPECT_TRUE(clips.last->autoRestart);
  // Twenty updates of 0.15 s make 3 s, ten times the length of this clip of 0.3 s, and none of the
  // wraps may be taken for an end.
  for (int i = 0; i < 20; ++i) Frame(video, 15.0f);
  EXPECT_FALSE(video.finishing);
  EXPECT_FALSE(video.IsDone());
}

// ---- the skip interface ----

TEST_F(IntroTest, SkipInterfaceGetsTheMouseOnceItsCountdownRanOut) {
  dir.Write("data/xml/introgui.xml", "<resource/>");
  dir.Write("data/lua/introgui.lua",
            "class_introgui = {}\n"
            "function class_introgui._start() gui_started = (gui_started or 0) + 1 end\n"
            "function class_introgui._mousedown() gui_pressed = (gui_pressed or 0) + 1 end\n");
  // SKIP counts thirds of a second.
  WriteVideo("clip", Settings(Int("CANSKIP", 1) + Int("SKIP", 3)));
  // Opening with CANSKIP set loads the interface and runs its _start once. SKIP 3 means three
  // thirds, one second, for which the interface gets no mouse.
  Intro video("clip", false, false, false, true);
  EXPECT_TRUE(video.canSkip);
  EXPECT_EQ(GetScriptNumber("gui_started"), 1);
  // Half a second has passed, so the press is dropped. The next frame brings the total to 1.10 s,
  // past the countdown, and the same press arrives.
  Frame(video, 50.0f);
  video.MouseDown(5, 5, 1);
  EXPECT_EQ(GetScriptNumber("gui_pressed"), 0);
  Frame(video, 60.0f);
  video.MouseDown(5, 5, 1);
  EXPECT_EQ(GetScriptNumber("gui_pressed"), 1);
  video.Stop();
  video.MouseDown(5, 5, 1);
  EXPECT_EQ(GetScriptNumber("gui_pressed"), 1) << "a video that is over takes no input";
}

// ---- subtitles and voice-overs ----

struct SubtitleRow {
  const char* label;
  bool keep;
  std::string atOpen;
  // Depends on keep: the text of an ended subtitle is either cleared or stands until the next one
  // replaces it.
  std::vector<std::string> expected;  // SUBTITLE after each frame of 0.3 s
};
void PrintTo(const SubtitleRow& row, std::ostream* out) { *out << row.label; }

class IntroSubtitles : public IntroTest, public ::testing::WithParamInterface<SubtitleRow> {};

// DELAY 1 shifts the clip: subtitle times count from before the delay.
TEST_P(IntroSubtitles, TextsAndVoiceOvers) {
  const SubtitleRow& row = GetParam();
  // The sound for a subtitle is found by its string name in lower case: LINE_ONE plays
  // voiceovers/line_one.
  dir.Write("sounds/voiceovers/line_one.wav", EngineTest::WavBytes(2205));
  dir.Write("sounds/voiceovers/line_two.wav", EngineTest::WavBytes(2205));
  app->SetString("LINE_ONE", "One");
  app->SetString("LINE_TWO", "Two");
  // A text from an earlier video, which shows what opening does to it: it is cleared unless
  // KEEPSUBTITLE is on.
  app->SetString("SUBTITLE", "left over");
  WriteVideo("clip", Settings(Int("DELAY", 1) + Int("FADEIN", 0) + Int("KEEPSUBTITLE", row.keep ? 1 : 0)) +
                         "<subtitles>"
                         "<line name=\"LINE_ONE\" start=\"1.5\" end=\"2.0\"/>"
                         "<line name=\"LINE_TWO\" start=\"2.4\" end=\"3.2\"/>"
                         "</subtitles>");
  Intro video("clip", true, false, false, true);
  EXPECT_EQ(app->GetString("SUBTITLE"), row.atOpen) << row.label;
  std::vector<std::string> seen;
  // Subtitle time: 0.3, 0.6, 0.9 during the delay, then 1.3, 1.6, 1.9, ...
  for (int i = 0; i < 12; ++i) {
    Frame(video, 30.0f);
    seen.push_back(app->GetString("SUBTITLE"));
  }
  EXPECT_EQ(seen, row.expected) << row.label;
  EXPECT_EQ(SoundStarts(), 2) << "each voice-over starts once";
}

// LINE_ONE runs from 1.5 to 2.0 and so covers the frames at 1.6 and 1.9, the fifth and sixth
// entries. At 2.2 nothing is due. LINE_TWO, from 2.4 to 3.2, covers 2.5, 2.8 and 3.1; at 3.4 it is
// over.
INSTANTIATE_TEST_SUITE_P(Rows, IntroSubtitles,
                         ::testing::Values(SubtitleRow{"cleared between subtitles",
                                                       false,
                                                       "",
                                                       {"", "", "", "", "One", "One", "", "Two", "Two", "Two", "", ""}},
                                           SubtitleRow{"KEEPSUBTITLE keeps the last",
                                                       true,
                                                       "left over",
                                                       {"left over", "left over", "left over", "left over", "One",
                                                        "One", "One", "Two", "Two", "Two", "Two", "Two"}}));

TEST_F(IntroTest, SubtitleTimesReadTheSameInAnyLocale) {
  const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"};
  // Copied into a string because a later setlocale call may overwrite the text that the pointer
  // refers to.
  std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* name : commaLocales)
    if (std::setlocale(LC_NUMERIC, name)) {
      found = name;
      break;
    }
  // Nothing has to be put back on this way out, since a setlocale call that fails leaves the
  // locale as it was.
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  app->SetString("HALF", "Half");
  WriteVideo("clip",
             Settings(Int("FADEIN", 0)) + "<subtitles><l name=\"HALF\" start=\"0.5\" end=\"0.75\"/></subtitles>");
  Intro video("clip", true, false, false, true);
  // At 0.4 s the subtitle is not yet due, at 0.6 s it lies between 0.5 and 0.75. A reader that
  // stopped at the point would take both times as 0 and show nothing at the second check.
  Frame(video, 40.0f);
  EXPECT_EQ(app->GetString("SUBTITLE"), "");
  Frame(video, 20.0f);
  EXPECT_EQ(app->GetString("SUBTITLE"), "Half") << found;
  // The locale belongs to the whole process, so it is restored for the tests that follow. The
  // checks above are EXPECT and not ASSERT, so a failure still reaches this line.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

// ---- the story's actions ----

struct FinishRow {
  const char* label;
  bool screenHasInit, screenFinish, globalFinish;
  bool screenRan, globalRan;
};
void PrintTo(const FinishRow& row, std::ostream* out) { *out << row.label; }

class IntroFinish : public IntroTest, public ::testing::WithParamInterface<FinishRow> {};

// The action's name is FINISH_ and the video's name in capitals, whatever case the video was
// opened with. The screen's INIT item is asked first and the global one after it.
TEST_P(IntroFinish, RunsOnceFromTheScreenOrTheGlobalItem) {
  const FinishRow& row = GetParam();
  clips.frames = 2;
  int shore = AddScreen("shore", {});
  Screens().ChangeScreen(shore);
  if (row.screenHasInit) {
    Player::Item& init = AddItem(shore, "INIT");
    if (row.screenFinish) AddAction(init, "FINISH_HARBOUR", "SET=SCREEN_FINISH");
  }
  Player::Item& global = AddItem(-1, "INIT");
  if (row.globalFinish) AddAction(global, "FINISH_HARBOUR", "SET=GLOBAL_FINISH");
  // Drops the flags that entering the screen or adding the items may have set, so that what is
  // checked later comes from the video.
  player->SF.clear();

  WriteVideo("harbour", Settings(Int("FADEOUT", 0)));
  Intro video("Harbour", true, false, false, true);
  // The clip lasts 0.2 s and FADEOUT is off, so the update that finds the end also finishes the
  // video; the limit of six guards against a video that does not end.
  for (int i = 0; i < 6 && !video.finishing; ++i) Frame(video, 15.0f, shore);
  ASSERT_TRUE(video.IsDone());
  EXPECT_EQ(HasFlag("SCREEN_FINISH"), row.screenRan) << row.label;
  EXPECT_EQ(HasFlag("GLOBAL_FINISH"), row.globalRan) << row.label;
  EXPECT_EQ(Screens().dirty, true) << row.label;

  // Later frames (and the screen manager's finishing step) run nothing more.
  player->SF.clear();
  for (int i = 0; i < 3; ++i) Frame(video, 15.0f, shore);
  video.Tick(0, &Screens(), SceneOf(shore));
  EXPECT_TRUE(player->SF.empty()) << row.label;
}

// The global action is a fallback within a screen that has an INIT item. Where that item is
// absent, as in the last row, the global one is not tried either.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntroFinish,
    ::testing::Values(FinishRow{"the screen's own", true, true, false, true, false},
                      FinishRow{"the screen's wins", true, true, true, true, false},
                      FinishRow{"the global item's when the screen's INIT has none", true, false, true, false, true},
                      FinishRow{"none without the screen's INIT item", false, false, true, false, false}));

TEST_F(IntroTest, StoppedFromOutsideTheFinishRunsInTheNextTick) {
  int shore = AddScreen("shore", {});
  Player::Item& init = AddItem(shore, "INIT");
  AddAction(init, "FINISH_CLIP", "SET=FINISHED");
  WriteVideo("clip");
  Intro video("clip", true, false, false, true);
  Frame(video, 15.0f, shore);
  video.Stop();
  // Stop gets no screens and so cannot run the story action itself. The action waits for the next
  // Tick, which runs it even with no time passing and with the video already over.
  video.Tick(0, &Screens(), SceneOf(shore));
  EXPECT_TRUE(HasFlag("FINISHED"));
}

TEST_F(IntroTest, LoopActionsAtEachWrapAndTheFirstFrameActionOnce) {
  clips.frames = 2;
  int shore = AddScreen("shore", {});
  Player::Item& init = AddItem(shore, "INIT");
  AddAction(init, "LOOP_WAVES", "SET=LOOPED");
  AddAction(init, "FRAME_1_WAVES", "SET=FIRST_FRAME");
  // Reports a running game and hands out the fixture's screens, in place of the fixture's plain
  // link, which was made with a null pointer.
  struct GameRuns : StoryLink {
    explicit GameRuns(ScreenSelect* s) : StoryLink(nullptr), screens(s) {}
    bool GameInProgress() override { return true; }
    ScreenSelect* GameScreens() override { return screens; }
    ScreenSelect* screens;
  } running(&Screens());
  SetGameLink(&running);

  // As a scene's video object makes it.
  WriteVideo("waves", Settings(Int("LOOP", 1)));
  Intro video("waves", false, true, false, false);
  // The video is made the way a scene object makes it and is started by this call.
  video.PlayClip();
  int loops = 0;
  // The clip lasts 0.2 s and ten frames of 0.13 s make 1.3 s, which holds six whole rounds. A
  // frame is shorter than a round, so at most one wrap falls into each; the flag is taken out
  // again after counting so that the next wrap can be seen.
  for (int i = 0; i < 10; ++i) {
    Frame(video, 13.0f, shore);
    if (HasFlag("LOOPED")) {
      ++loops;
      player->SF.erase(std::remove(player->SF.begin(), player->SF.end(), "LOOPED"), player->SF.end());
    }
  }
  EXPECT_EQ(loops, 6) << "a wrap every 0.2 s of 1.3 s";
  EXPECT_TRUE(HasFlag("FIRST_FRAME"));
  // The flag is cleared and the same object opened again: the first frame comes a second time, but
  // its action does not.
  player->SF.clear();
  video.Open("waves");
  video.PlayClip();
  for (int i = 0; i < 3; ++i) Frame(video, 15.0f, shore);
  EXPECT_FALSE(HasFlag("FIRST_FRAME")) << "once per object, not per open";
  // running is a local object and ends with this function, so the link must no longer point to it.
  SetGameLink(&link);
}

// A scene's video object whose first frame's story action takes that same
// video away (it stops it, or changes the screen, which retires the scene's
// videos): the object's drawing goes on without it.
TEST_F(IntroTest, AVideoObjectTakenAwayByItsOwnFirstFrameActionIsNotReadAfterwards) {
  // As in the test above, the story needs a link that says a game is running and gives access to
  // the screens.
  struct GameRuns : StoryLink {
    explicit GameRuns(ScreenSelect* s) : StoryLink(nullptr), screens(s) {}
    bool GameInProgress() override { return true; }
    ScreenSelect* GameScreens() override { return screens; }
    ScreenSelect* screens;
  } running(&Screens());
  SetGameLink(&running);
  WriteVideo("waves", Settings(Int("LOOP", 1)));
  int hall = AddScreen("hall", {});
  struct Row {
    const char* action;
    bool leaves;  // the action changes the screen
  } rows[] = {{"SET=FIRST_FRAME STOP=video_waves", false}, {"SET=FIRST_FRAME NAV=HALL", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    int shore = AddScreen("shore", {"video_waves"});
    Screens().ChangeScreen(shore);
    KelObject* waves = Object(shore, "video_waves");
    waves->videoFlag = 1;
    waves->alpha = 255;
    waves->ownImage = std::make_unique<MemoryImage>(4, 2);  // the poster
    Player::Item& init = AddItem(shore, "INIT");
    AddAction(init, "FRAME_1_WAVES", row.action);
    player->SF.clear();

    Graphics g;
    // The first Draw creates the video object, so the pointer can be tested and used from here on.
    waves->Draw(g, nullptr, nullptr);  // makes the video, paused until the story plays it
    ASSERT_NE(waves->video, nullptr);
    waves->video->PlayClip();
    // Moves the time on without drawing; the story action waits until a frame is shown.
    waves->video->Tick(15.0f, &Screens(), SceneOf(shore));
    // This Draw shows the first frame, and its action runs in the middle of the call and removes
    // waves->video. Code in Draw that follows the rendering must therefore look at the pointer
    // again before using it.
    waves->Draw(g, nullptr, nullptr);
    EXPECT_TRUE(HasFlag("FIRST_FRAME"));
    EXPECT_EQ(waves->video, nullptr);
    EXPECT_EQ(Screens().currentScreen, row.leaves ? hall : shore);
    // Leaves the shore after each row, so the next row enters a newly added shore from the hall.
    // After the NAV row the hall is already current.
    Screens().ChangeScreen(hall);
  }
  Screens().Update(1.0f);  // retired videos go
  SetGameLink(&link);
}

// ---- missing videos and the names a video is found under ----

TEST_F(IntroTest, APlayersVideoWithoutFileEndsAtOnce) {
  int shore = AddScreen("shore", {});
  Player::Item& init = AddItem(shore, "INIT");
  AddAction(init, "FINISH_LOST", "SET=FINISHED");
  // There is neither a clip nor a settings file. A single frame of 0.01 s is enough to finish such
  // a video, and its FINISH action still runs, so a story that waits for it goes on.
  Intro video("lost", true, false, false, true);
  EXPECT_FALSE(video.HasClip());
  Frame(video, 1.0f, shore);
  EXPECT_TRUE(video.IsDone());
  EXPECT_TRUE(HasFlag("FINISHED"));
}

TEST_F(IntroTest, AVideoWithoutPictureLastsAsLongAsItsSubtitles) {
  dir.Write("video/told.xml", "<subtitles><line name=\"TOLD\" start=\"0\" end=\"1\"/></subtitles>");
  app->SetString("TOLD", "Told");
  Intro video("told", true, false, false, true);
  EXPECT_FALSE(video.HasClip());
  int frames = 0;
  // One second of subtitle takes 1 / 0.65 = 1.54 s, so the sixteenth frame of 0.1 s passes it. A
  // fade-out from full adds about ten more, which gives the limits 15 and 30. The 100 only keeps a
  // video without end from hanging the test.
  while (!video.IsDone() && frames < 100) {
    Frame(video, 10.0f);
    if (frames == 0) {
      EXPECT_EQ(app->GetString("SUBTITLE"), "Told");
    }
    ++frames;
  }
  // The clock without a clip runs at 0.65 of real time: about 1.5 s, then the fade-out.
  EXPECT_GT(frames, 15);
  EXPECT_LT(frames, 30);
  EXPECT_EQ(app->GetString("SUBTITLE"), "");
}

TEST_F(IntroTest, ASceneObjectsVideoWithoutFileStaysAPlaceholder) {
  // Unlike a player's video, one made for a scene object does not end for want of a file. It is
  // still there after 50 frames, five seconds.
  Intro video("absent", false, true, false, false);
  for (int i = 0; i < 50; ++i) Frame(video, 10.0f);
  EXPECT_FALSE(video.IsDone());
  EXPECT_FALSE(video.finishing);
}

struct ProbeRow {
  const char* label;
  std::vector<std::string> files;
  // The path as the clip source gets it, without the ending.
  std::string opened;  // empty: no clip
  bool warns;
};
void PrintTo(const ProbeRow& row, std::ostream* out) { *out << row.label; }

class IntroProbe : public IntroTest, public ::testing::WithParamInterface<ProbeRow> {};

TEST_P(IntroProbe, OpensThePlayableName) {
  const ProbeRow& row = GetParam();
  for (const std::string& file : row.files) dir.Write(file, "not read");
  // The search takes place in the constructor, so the log has to be listening before it.
  EngineTest::ExpectLog log;
  Intro video("Harbour", true, false, false, true);
  // Comparing the whole list also shows that no second name was tried on the clip source once one
  // was chosen.
  EXPECT_EQ(clips.paths, row.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.opened})
      << row.label;
  EXPECT_EQ(video.HasClip(), !row.opened.empty()) << row.label;
  EXPECT_EQ(!log.Messages().empty(), row.warns) << row.label;
}

// A file found only as .mp4 earns a warning, while no file at all is quiet. The plain name comes
// before the one with the underscore.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntroProbe,
    ::testing::Values(ProbeRow{"the plain name", {"video/harbour.ogv"}, "video/harbour", false},
                      ProbeRow{"the alpha-packed name alone", {"video/harbour_.ogv"}, "video/harbour_", false},
                      ProbeRow{
                          "both: the plain one", {"video/harbour.ogv", "video/harbour_.ogv"}, "video/harbour", false},
                      ProbeRow{"an .mp4 cannot be played", {"video/harbour.mp4"}, "", true},
                      ProbeRow{"nothing", {}, "", false}));

TEST_F(IntroTest, BrokenOptionsAreReportedAndTheDefaultsStay) {
  // The SPEED entry itself is readable; the text breaks after it. The whole file is still dropped:
  // at SPEED 200 the fade checked below would be 0.30 and not 0.15.
  WriteVideo("clip", "<settings><int name=\"SPEED\" val=\"200\"></settings");
  EngineTest::ExpectLog log;
  Intro video("clip", true, false, false, true);
  EXPECT_TRUE(log.Contains("video/clip.xml"));
  Frame(video, 15.0f);
  EXPECT_NEAR(video.fade, 0.15f, 1e-4);
}

// ---- the alpha-packed picture ----

TEST(IntroFrames, AlphaPackedLowerHalfGivesTheAlpha) {
  // Two columns, four rows: the picture in rows 0-1, its alpha in rows 2-3.
  const unsigned char rgb[] = {
      10,  20, 30, 40,  50,  60,   //
      70,  80, 90, 100, 110, 120,  //
      255, 0,  0,  0,   9,   9,    // alpha 255 and 0
      128, 7,  7,  64,  1,   1,    // alpha 128 and 64
  };
  // Half as many pixels come out as went in. Each is 0xAARRGGBB, and the alpha is the red byte of
  // the pixel two rows further down: 70, 80, 90 with 128 below gives 0x8046505A. Green and blue of
  // the mask differ from its red, so reading the wrong byte would show. A clear pixel keeps its
  // colour, as packed[1] does.
  uint32_t packed[4] = {};
  ConvertVideoFrame(rgb, 2, 4, true, packed);
  EXPECT_EQ(packed[0], 0xFF0A141Eu);
  EXPECT_EQ(packed[1], 0x0028323Cu);
  EXPECT_EQ(packed[2], 0x8046505Au);
  EXPECT_EQ(packed[3], 0x40646E78u);

  // Without packing the four rows are all picture, the mask rows included, and each pixel is
  // opaque.
  uint32_t plain[8] = {};
  ConvertVideoFrame(rgb, 2, 4, false, plain);
  EXPECT_EQ(plain[0], 0xFF0A141Eu);
  EXPECT_EQ(plain[5], 0xFF000909u);
  EXPECT_EQ(plain[7], 0xFF400101u);
}

// ---- drawing ----

namespace {

// Draws into a real SDL window and reads pixels back. The application, the graphics object and the
// clip source are joined here without a player or a story, so these videos run with neither
// screens nor a scene.
class IntroDrawing : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    // The base class comes first because it provides the renderer, which the application and the
    // graphics object then share.
    EngineTest::SdlWindowTest::SetUp();
    app = std::make_unique<GameApp>();
    app->renderer = renderer;
    g.SetRenderer(renderer);
    g.SetTargetSize(width, height);
    SetClipSource(&clips);
  }
  void TearDown() override {
    SetClipSource(nullptr);
    // The application goes while the window and its renderer still exist.
    app.reset();
    EngineTest::SdlWindowTest::TearDown();
  }

  // A picture with an upper colour and a lower colour.
  void TwoColours(int w, int h, Color top, Color bottom) {
    // Sets up the next clip to be created. A video that is already open has its own copy of the
    // picture and does not change.
    clips.width = w;
    clips.height = h;
    clips.pixels.clear();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Color& c = y < h / 2 ? top : bottom;
        clips.pixels.insert(clips.pixels.end(), {c.red, c.green, c.blue});
      }
  }
  void WriteVideo(const std::string& name, const std::string& ending, const std::string& options) {
    dir.Write("video/" + name + ending, "not read");
    dir.Write("video/" + name + ".xml", options);
  }
  void Clear(Color c) {
    SDL_SetRenderDrawColor(renderer, c.red, c.green, c.blue, 255);
    // Also drops a clip rectangle left over from earlier drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
  }
  void Draw(Intro& video) {
    // One call is 0.1 s of video time. EndFrame closes the frame before a test reads pixels.
    video.Tick(10.0f, nullptr, nullptr);
    video.Render(&g, nullptr);
    g.EndFrame();
  }

  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in{dir.Path()};
  std::unique_ptr<GameApp> app;
  Graphics g;
  FakeClipSource clips;
};

const Color kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kWhite(255, 255, 255), kBlack(0, 0, 0);

}  // namespace

TEST_F(IntroDrawing, FullScreenPictureIsStretchedBetweenItsBlackBars) {
  TwoColours(8, 4, kRed, kGreen);
  WriteVideo("clip", ".ogv", Settings(Int("FADEIN", 0) + Int("BORDER", 100)));
  Intro video("clip", true, false, false, true);
  // White appears in neither the picture nor the bars, so a bar that was not drawn would show it.
  // Rows 50 and 720 lie in the bars; rows 200 and 560 lie in the upper and the lower half of the
  // picture, which reaches both column 200 and column 1200 although it is just 8 pixels wide.
  Clear(kWhite);
  Draw(video);
  EXPECT_TRUE(video.firstFrameShown);
  EXPECT_EQ(PixelAt(683, 50), kBlack);
  EXPECT_EQ(PixelAt(683, 720), kBlack);
  EXPECT_EQ(PixelAt(200, 200), kRed);
  EXPECT_EQ(PixelAt(1200, 560), kGreen);
}

TEST_F(IntroDrawing, EmbeddedPictureSitsAtItsPlaceWithTheOffsets) {
  TwoColours(40, 20, kRed, kRed);
  WriteVideo("clip", ".ogv", Settings(Int("FADEIN", 0) + Int("DX", 10) + Int("DY", 20)));
  Intro video("clip", false, true, false, true);
  // DX and DY are added to this place: the picture of 40 by 20 covers columns 110 to 149 and rows
  // 220 to 239, without scaling. The four pixels lie 5 outside or 5 inside its edges.
  video.x = 100;
  video.y = 200;
  Clear(kWhite);
  Draw(video);
  EXPECT_EQ(PixelAt(105, 225), kWhite);
  EXPECT_EQ(PixelAt(115, 225), kRed);
  EXPECT_EQ(PixelAt(145, 235), kRed);
  EXPECT_EQ(PixelAt(155, 235), kWhite);
}

TEST_F(IntroDrawing, TintAndOpacityOfAnEmbeddedPicture) {
  TwoColours(40, 20, kWhite, kWhite);
  WriteVideo("clip", ".ogv", Settings(Int("FADEIN", 0)));
  Intro video("clip", false, true, false, true);
  video.opacity = 255;
  // The tint scales each colour by itself, so taking away green turns white into magenta.
  video.tint[1] = 0;
  Clear(kBlack);
  Draw(video);
  EXPECT_EQ(PixelAt(10, 10), Color(255, 0, 255));
}

TEST_F(IntroDrawing, AlphaPackedVideoShowsWhatLiesBelowWhereItsMaskIsDark) {
  // Upper half red; lower half: left columns white (opaque), right black (clear).
  clips.width = 40;
  clips.height = 40;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      Color c = y < 20 ? kRed : (x < 20 ? kWhite : kBlack);
      clips.pixels.insert(clips.pixels.end(), {c.red, c.green, c.blue});
    }
  // The clip's file has the underscore, but its settings stand under the plain name clip.xml.
  WriteVideo("clip", "_.ogv", Settings(Int("FADEIN", 0)));
  Intro video("clip", false, true, false, true);
  // Blue is what lies below: it shows where the mask is black, and from row 20 on, because a clip
  // of 40 rows gives a picture of 20.
  Clear(kBlue);
  Draw(video);
  EXPECT_EQ(PixelAt(5, 10), kRed);
  EXPECT_EQ(PixelAt(35, 10), kBlue);
  EXPECT_EQ(PixelAt(5, 30), kBlue) << "the mask half is not drawn";
}

TEST_F(IntroDrawing, ReopeningCrossFadesFromTheOldPicture) {
  TwoColours(8, 4, kRed, kRed);
  WriteVideo("first", ".ogv", Settings(Int("FADEIN", 0)));
  WriteVideo("second", ".ogv", Settings(Int("FADEIN", 0)));
  Intro video("first", true, false, false, true);
  Clear(kBlack);
  Draw(video);
  EXPECT_EQ(PixelAt(683, 384), kRed);
  // The source copies the picture when it creates a clip, so the colour must change before Open;
  // the first clip stays red.
  TwoColours(8, 4, kBlue, kBlue);
  video.Open("second");
  Clear(kBlack);
  Draw(video);
  EXPECT_EQ(PixelAt(683, 384), kRed) << "the old picture over the new one";
  // Six draws, 0.6 s, have passed after these. The window is then cleared, so that the pixel read
  // is a single frame's mix over black and not many laid over one another. Both clips have FADEIN
  // off, so the mix comes from the change of video alone.
  for (int i = 0; i < 5; ++i) Draw(video);
  Clear(kBlack);
  Draw(video);
  Color mixed = PixelAt(683, 384);
  EXPECT_GT(mixed.red, 50);
  EXPECT_LT(mixed.red, 220);
  EXPECT_GT(mixed.blue, 30);
  // With these the change is 1.8 s old and nothing of the old picture may remain.
  for (int i = 0; i < 10; ++i) Draw(video);
  Clear(kBlack);
  Draw(video);
  EXPECT_EQ(PixelAt(683, 384), kBlue);
}
