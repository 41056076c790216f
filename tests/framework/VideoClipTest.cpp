#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "framework/video/VideoManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TestVideoEncoder.h"

using EngineTest::Rgb;
using EngineTest::TestVideo;
using theoraplayer::VideoClip;
using theoraplayer::VideoFrame;
using theoraplayer::VideoManager;

namespace {

const int kWaitMs = 10000;

class VideoClipTest : public ::testing::Test {
 protected:
  void SetUp() override { manager.reset(new VideoManager(1)); }
  void TearDown() override { manager.reset(); }

  // Writes the clip as name + ".ogv" and opens it.
  VideoClip* Open(const TestVideo& video, const std::string& name = "clip", int precached = 0) {
    dir.Write(name + ".ogv", EngineTest::EncodeTestVideo(video));
    return manager->CreateVideoClip(dir.File(name), theoraplayer::OutputMode::Rgb, precached);
  }

  // The frame due now, once the worker has caught up.
  VideoFrame* Next(VideoClip* clip) {
    EXPECT_TRUE(clip->WaitForDecoder(kWaitMs));
    return clip->GetNextFrame();
  }

  EngineTest::TempDir dir;
  std::unique_ptr<VideoManager> manager;
};

Rgb PixelOf(const VideoFrame& frame, int x, int y) {
  const unsigned char* p = frame.GetBuffer() + (static_cast<size_t>(y) * frame.GetWidth() + x) * 3;
  return {p[0], p[1], p[2]};
}

// Theora is lossy and stores colour at half resolution, and saturated colours
// clip on the way back: solid areas come back within a few steps. A swapped
// channel or a misplaced picture is off by far more.
::testing::AssertionResult Near(Rgb got, Rgb want, int x, int y) {
  const int tolerance = 20;
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << got.r << "," << got.g << "," << got.b
                                       << ", expected " << want.r << "," << want.g << "," << want.b;
}

// The top half and the bottom half of the picture, away from their edges.
void ExpectColours(const VideoFrame& frame, Rgb top, Rgb bottom) {
  const int w = frame.GetWidth(), h = frame.GetHeight();
  for (int y = 0; y < h; ++y) {
    if (y == h / 2 - 1 || y == h / 2) continue;  // the edge between the halves
    for (int x = 0; x < w; ++x) {
      ::testing::AssertionResult near = Near(PixelOf(frame, x, y), y < h / 2 ? top : bottom, x, y);
      if (!near) {
        ADD_FAILURE() << near.message() << " in frame " << frame.GetFrameNumber();
        return;
      }
    }
  }
}

}  // namespace

TEST_F(VideoClipTest, PictureSizeAndColoursOfEveryFrame) {
  TestVideo video = EngineTest::SolidColourVideo(8);
  VideoClip* clip = Open(video);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetName(), dir.File("clip") + ".ogv");
  EXPECT_EQ(clip->GetWidth(), 24);
  EXPECT_EQ(clip->GetHeight(), 16);
  EXPECT_EQ(clip->GetFrameCount(), 8);
  EXPECT_FLOAT_EQ(clip->GetDuration(), 0.8f);
  EXPECT_EQ(clip->GetPrecachedFramesCount(), VideoManager::kDefaultPrecachedFrames);
  for (int i = 0; i < 8; ++i) {
    VideoFrame* frame = Next(clip);
    ASSERT_NE(frame, nullptr) << i;
    EXPECT_EQ(frame->GetFrameNumber(), i);
    EXPECT_EQ(frame->GetWidth(), 24);
    EXPECT_EQ(frame->GetHeight(), 16);
    ExpectColours(*frame, video.frames[i].top, video.frames[i].bottom);
    clip->PopFrame();
    clip->Update(0.1f);
  }
}

TEST_F(VideoClipTest, PictureOffsetsAndSizesTable) {
  struct Row {
    int frameW, frameH, x, y, w, h;
  } rows[] = {
      {48, 48, 16, 8, 24, 16},  // more padding below than above
      {32, 32, 0, 0, 32, 32},   // no padding
      {64, 32, 8, 16, 40, 16},  // picture at the bottom
      {48, 48, 16, 8, 22, 14},  // odd sizes are not rounded
  };
  for (const Row& row : rows) {
    TestVideo video = EngineTest::SolidColourVideo(2);
    video.frameWidth = row.frameW;
    video.frameHeight = row.frameH;
    video.picX = row.x;
    video.picY = row.y;
    video.picWidth = row.w;
    video.picHeight = row.h;
    VideoClip* clip = Open(video, "offset");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetWidth(), row.w);
    EXPECT_EQ(clip->GetHeight(), row.h);
    VideoFrame* frame = Next(clip);
    ASSERT_NE(frame, nullptr);
    // No padding colour anywhere: the picture region is cut out exactly,
    // counted from the top.
    ExpectColours(*frame, video.frames[0].top, video.frames[0].bottom);
    manager->DestroyVideoClip(clip);
  }
}

TEST_F(VideoClipTest, LateFramesAreDroppedAndTheNewestDueIsShown) {
  VideoClip* clip = Open(EngineTest::SolidColourVideo(10));
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  EXPECT_EQ(clip->GetReadyFrameCount(), 8);  // the precached frames

  VideoFrame* frame = clip->GetNextFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 0);
  EXPECT_EQ(clip->GetNextFrame(), frame);  // not yet popped
  clip->PopFrame();
  EXPECT_EQ(Next(clip), nullptr);  // frame 1 is due at 0.1 s
  clip->Update(0.05f);
  EXPECT_EQ(Next(clip), nullptr);
  clip->Update(0.05f);
  frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 1);
  EXPECT_DOUBLE_EQ(frame->GetTimeToDisplay(), 0.1);

  clip->Update(0.25f);  // 0.35 s: frames 1 and 2 are late
  frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 3);
  ExpectColours(*frame, EngineTest::Palette(3), EngineTest::Palette(4));
  clip->PopFrame();

  clip->Pause();
  EXPECT_TRUE(clip->IsPaused());
  clip->Update(1.0f);
  EXPECT_FLOAT_EQ(clip->GetTimePosition(), 0.35f);
  EXPECT_EQ(Next(clip), nullptr);
  clip->Play();

  clip->Update(5.0f);  // past the end: the clock stays at the duration
  EXPECT_FLOAT_EQ(clip->GetTimePosition(), 1.0f);
  EXPECT_FALSE(clip->IsDone());  // the last frame is still to be shown
  frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 9);
  EXPECT_FALSE(clip->IsDone());
  clip->PopFrame();
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  EXPECT_TRUE(clip->IsDone());
  EXPECT_EQ(clip->GetNextFrame(), nullptr);
}

TEST_F(VideoClipTest, AutoRestartWrapsTheClockAndTheFrames) {
  VideoClip* clip = Open(EngineTest::SolidColourVideo(5));
  ASSERT_NE(clip, nullptr);
  clip->SetAutoRestart(true);
  float previous = clip->GetTimePosition();
  int wraps = 0;
  for (int step = 0; step < 16; ++step) {
    VideoFrame* frame = Next(clip);
    ASSERT_NE(frame, nullptr) << step;
    EXPECT_EQ(frame->GetFrameNumber(), step % 5) << step;
    ExpectColours(*frame, EngineTest::Palette(step % 5), EngineTest::Palette(step % 5 + 1));
    clip->PopFrame();
    EXPECT_FALSE(clip->IsDone());
    clip->Update(0.1f);
    if (clip->GetTimePosition() < previous) ++wraps;
    previous = clip->GetTimePosition();
  }
  EXPECT_EQ(wraps, 3);

  // Many passes at once: the late frames go, and the decoder catches up with
  // the frame due now.
  clip->Update(1000.25f);
  EXPECT_NEAR(clip->GetTimePosition(), 0.35f, 1e-3);
  int64_t last = -1;
  for (int i = 0; i < 20; ++i) {
    VideoFrame* frame = Next(clip);
    if (!frame) break;
    last = frame->GetFrameNumber();
    clip->PopFrame();
  }
  EXPECT_EQ(last, 3);
  clip->Update(0.1f);
  VideoFrame* frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 4);
}

TEST_F(VideoClipTest, AutoRestartSwitchedOnAtTheEndPlaysOnAndOffEnds) {
  VideoClip* clip = Open(EngineTest::SolidColourVideo(3));
  ASSERT_NE(clip, nullptr);
  clip->Update(1.0f);
  ASSERT_NE(Next(clip), nullptr);
  clip->PopFrame();
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  ASSERT_TRUE(clip->IsDone());

  clip->SetAutoRestart(true);
  EXPECT_FALSE(clip->IsDone());
  clip->Update(0.05f);  // wraps to 0.05 s
  EXPECT_NEAR(clip->GetTimePosition(), 0.05f, 1e-5);
  VideoFrame* frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 0);
  clip->PopFrame();

  clip->SetAutoRestart(false);
  clip->Update(1.0f);
  frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 2);
  clip->PopFrame();
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  EXPECT_TRUE(clip->IsDone());
}

TEST_F(VideoClipTest, StopRewindsAndPausesRestartPlaysFromTheStart) {
  VideoClip* clip = Open(EngineTest::SolidColourVideo(6));
  ASSERT_NE(clip, nullptr);
  clip->Update(0.45f);
  VideoFrame* frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 4);

  clip->Stop();
  EXPECT_TRUE(clip->IsPaused());
  EXPECT_EQ(clip->GetTimePosition(), 0.0f);
  EXPECT_FALSE(clip->IsDone());
  frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 0);
  ExpectColours(*frame, EngineTest::Palette(0), EngineTest::Palette(1));
  clip->PopFrame();
  clip->Update(0.3f);  // paused
  EXPECT_EQ(clip->GetTimePosition(), 0.0f);

  // Played to its end, then restarted.
  clip->Play();
  clip->Update(2.0f);
  ASSERT_NE(Next(clip), nullptr);
  clip->PopFrame();
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  ASSERT_TRUE(clip->IsDone());
  clip->Restart();
  EXPECT_FALSE(clip->IsPaused());
  EXPECT_FALSE(clip->IsDone());
  EXPECT_EQ(clip->GetTimePosition(), 0.0f);
  for (int i = 0; i < 6; ++i) {
    frame = Next(clip);
    ASSERT_NE(frame, nullptr) << i;
    EXPECT_EQ(frame->GetFrameNumber(), i);
    clip->PopFrame();
    clip->Update(0.1f);
  }
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  EXPECT_TRUE(clip->IsDone());
}

TEST_F(VideoClipTest, NoFrameWhileARewindIsPending) {
  VideoClip* clip = Open(EngineTest::SolidColourVideo(4));
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  clip->Restart();
  // Until the worker has rewound, nothing is shown: any frame still queued
  // belongs to the pass before.
  VideoFrame* frame = clip->GetNextFrame();
  if (frame) {
    EXPECT_EQ(frame->GetFrameNumber(), 0);
  }
  frame = Next(clip);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFrameNumber(), 0);
}

TEST_F(VideoClipTest, DamagedPacketIsSkipped) {
  TestVideo video = EngineTest::SolidColourVideo(8);
  video.damagedPacketAfter = 3;
  VideoClip* clip = Open(video);
  ASSERT_NE(clip, nullptr);
  EngineTest::ExpectLog log;
  for (int i = 0; i < 8; ++i) {
    VideoFrame* frame = Next(clip);
    ASSERT_NE(frame, nullptr) << i;
    EXPECT_EQ(frame->GetFrameNumber(), i);
    ExpectColours(*frame, video.frames[i].top, video.frames[i].bottom);
    clip->PopFrame();
    clip->Update(0.1f);
  }
  ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
  EXPECT_TRUE(clip->IsDone());
  EXPECT_TRUE(log.Contains("damaged packet")) << (log.Messages().empty() ? "" : log.Messages()[0]);
}

TEST_F(VideoClipTest, DamagedPagesAreSkippedAndTheClipStillEnds) {
  TestVideo video = EngineTest::SolidColourVideo(40);
  std::string bytes = EngineTest::EncodeTestVideo(video);
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64 && i < bytes.size(); i += 7) bytes[i] ^= 0x5A;
  dir.Write("damaged.ogv", bytes);
  EngineTest::ExpectLog log;
  VideoClip* clip = manager->CreateVideoClip(dir.File("damaged"));
  ASSERT_NE(clip, nullptr);
  int shown = 0;
  for (int step = 0; step < 100 && !clip->IsDone(); ++step) {
    if (Next(clip)) ++shown;
    clip->PopFrame();
    clip->Update(0.1f);
  }
  EXPECT_TRUE(clip->IsDone());
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 40);
  EXPECT_TRUE(log.Contains("damaged data"));
}

TEST_F(VideoClipTest, FilesThatCannotPlay) {
  const std::string good = EngineTest::EncodeTestVideo(EngineTest::SolidColourVideo(3));
  TestVideo onlyOther = EngineTest::SolidColourVideo(1);
  struct Row {
    const char* name;
    std::string bytes;
    const char* reason;
  } rows[] = {
      {"text", "this is not a video", "no Theora video stream"},
      {"empty", "", "no Theora video stream"},
      {"headers cut", good.substr(0, 120), "headers are incomplete"},
  };
  for (const Row& row : rows) {
    dir.Write(std::string(row.name) + ".ogv", row.bytes);
    EngineTest::ExpectLog log;
    EXPECT_EQ(manager->CreateVideoClip(dir.File(row.name)), nullptr) << row.name;
    EXPECT_TRUE(log.Contains(row.reason)) << row.name << ": " << (log.Messages().empty() ? "" : log.Messages()[0]);
  }
  EngineTest::ExpectLog log;
  EXPECT_EQ(manager->CreateVideoClip(dir.File("missing")), nullptr);
  EXPECT_TRUE(log.Contains("cannot be opened"));
  EXPECT_EQ(manager->GetClipCount(), 0);
}

TEST_F(VideoClipTest, NamesGetTheFormatsExtensionAndGoThroughTheFileLayer) {
  ASSERT_EQ(manager->GetFormats().size(), 1u);
  EXPECT_EQ(manager->GetFormats()[0].name, "Theora");
  EXPECT_EQ(manager->GetFormats()[0].extension, ".ogv");
  dir.Write("video/intro.ogv", EngineTest::EncodeTestVideo(EngineTest::SolidColourVideo(2)));
  EngineTest::ScopedChdir in(dir.Path());
  VideoClip* clip = manager->CreateVideoClip("Video/Intro");  // data paths are lower-cased
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetName(), "Video/Intro.ogv");
  VideoClip* again = manager->CreateVideoClip("video/intro.OGV");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetName(), "video/intro.OGV");
  EXPECT_EQ(manager->GetClipCount(), 2);
}

TEST_F(VideoClipTest, ClipDestroyedWhileTheWorkerDecodesIt) {
  TestVideo video = EngineTest::SolidColourVideo(30);
  video.frameWidth = 320;
  video.frameHeight = 240;
  video.picX = 8;
  video.picY = 8;
  video.picWidth = 300;
  video.picHeight = 220;
  dir.Write("big.ogv", EngineTest::EncodeTestVideo(video));
  for (int round = 0; round < 12; ++round) {
    VideoClip* clip = manager->CreateVideoClip(dir.File("big"), theoraplayer::OutputMode::Rgb, 4);
    ASSERT_NE(clip, nullptr);
    VideoClip* other = manager->CreateVideoClip(dir.File("big"));
    ASSERT_NE(other, nullptr);
    if (round % 3 == 1) clip->Update(0.5f), clip->GetNextFrame();
    if (round % 3 == 2) clip->Restart();
    manager->DestroyVideoClip(clip);
    other->Update(0.2f);
    other->GetNextFrame();
    if (round % 2) manager->DestroyVideoClip(other);  // the others go with the manager
  }
  manager->DestroyVideoClip(nullptr);
  EXPECT_EQ(manager->GetClipCount(), 6);
  manager.reset();  // stops the worker in the middle of the remaining clips
}

TEST(VideoManager, InitStartsTheGlobalManagerAndDestroyStopsIt) {
  EXPECT_EQ(theoraplayer::TheVideoManager, nullptr);
  theoraplayer::Init(1);
  ASSERT_NE(theoraplayer::TheVideoManager, nullptr);
  VideoManager* first = theoraplayer::TheVideoManager;
  theoraplayer::Init(1);
  EXPECT_EQ(theoraplayer::TheVideoManager, first);
  EXPECT_EQ(first->GetWorkerThreadCount(), 1);
  EngineTest::TempDir dir;
  dir.Write("a.ogv", EngineTest::EncodeTestVideo(EngineTest::SolidColourVideo(3)));
  ASSERT_NE(theoraplayer::TheVideoManager->CreateVideoClip(dir.File("a")), nullptr);
  theoraplayer::Destroy();
  EXPECT_EQ(theoraplayer::TheVideoManager, nullptr);
  theoraplayer::Destroy();
}

TEST(VideoManager, SeveralWorkersShareTheClips) {
  EngineTest::TempDir dir;
  dir.Write("a.ogv", EngineTest::EncodeTestVideo(EngineTest::SolidColourVideo(12)));
  VideoManager manager(3);
  EXPECT_EQ(manager.GetWorkerThreadCount(), 3);
  std::vector<VideoClip*> clips;
  for (int i = 0; i < 5; ++i) clips.push_back(manager.CreateVideoClip(dir.File("a")));
  for (int step = 0; step < 12; ++step)
    for (VideoClip* clip : clips) {
      ASSERT_NE(clip, nullptr);
      ASSERT_TRUE(clip->WaitForDecoder(kWaitMs));
      VideoFrame* frame = clip->GetNextFrame();
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->GetFrameNumber(), step);
      clip->PopFrame();
      clip->Update(0.1f);
    }
}
