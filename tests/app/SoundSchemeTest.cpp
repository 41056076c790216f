// The music and ambience scheme over a recording mixer: events and their
// playlists, the frame cycle of draws and fades, the title screen, muted
// videos, the ambience's own volume, and loads retried when something happens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/GameLink.h"
#include "app/ScriptFunctions.h"
#include "app/Intro.h"
#include "app/SoundScheme.h"
#include "framework/AudioMixer.h"
#include "framework/Random.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "framework/WidgetManager.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Each entry sets up one case: two entries share "cove", one has another tag, one spells its event
// "Enter", "vault" names music that SetUp never writes, and "cellar" names an ambience that only
// some tests write.
const char* const kScheme = R"(<?xml version="1.0"?>
<scheme>
  <entry event="enter" name="cove" music="a"/>
  <entry event="enter" name="cove" music="b" ambient="waves"/>
  <place event="enter" name="cellar" ambient="drips"/>
  <entry event="Enter" name="attic" music="a"/>
  <entry event="enter" name="vault" music="missing"/>
  <entry event="finish" name="harbour" music="b"/>
</scheme>
)";

// Stands in for the running game. A test sets the plain fields, and the scheme sees the new
// answers on its next Update.
struct FakeGame : GameLink {
  bool OnTitleScreen() override { return title; }
  bool GameInProgress() override { return game; }
  Intro* PlayerVideo() override { return video; }
  bool title = false, game = false;
  Intro* video = nullptr;
};

class SoundSchemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* song : {"menu", "a", "b"})
      dir.Write(std::string("sounds/music/") + song + ".ogg", EngineTest::OggVorbisBytes(4410));
    dir.Write("sounds/ambient/waves.wav", EngineTest::WavBytes(2205));
    dir.Write("sounds/ambient/menu_ambient.wav", EngineTest::WavBytes(2205));
    dir.Write("sounds/scheme.xml", kScheme);
    app = std::make_unique<GameApp>();
    // The music interface and the sound manager share this one mixer, so a test reads the effects
    // of both from a single recording.
    mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    app->musicInterface.reset(new SDLMixerMusicInterface(0, mixer));
    // The sound manager reads the time through the fixture's clock, which no test here moves, so
    // nothing depends on real time.
    app->soundManager.reset(new SDLMixerSoundManager(mixer, [this] { return clock; }));
    app->CreateBoard();
    SetGameLink(&game);
  }
  void TearDown() override {
    // The link points at a member of the fixture, so it is cleared before anything goes. The
    // scheme then goes ahead of the application it was built against.
    SetGameLink(nullptr);
    scheme.reset();
    app.reset();
  }

  // Built on first use rather than in SetUp, because the constructor reads sounds/scheme.xml; a
  // test can change the files or the game's state before its first call.
  SoundScheme& Scheme() {
    if (!scheme) scheme = std::make_unique<SoundScheme>();
    return *scheme;
  }

  // Compares the whole recorded text, so "fadeout 250" does not count a "fadeout 200".
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : mixer.calls) n += c == call;
    return n;
  }
  // Gives the mixer's song handles in the order they were faded in. From "fadein song1 loops=1
  // ms=200 pos=0" it takes the text between position 7 and the next space, "song1". Handles are
  // numbered by load order: "menu" is loaded with the scheme and is song1, and the first track
  // loaded after it is song2, whatever its name.
  std::vector<std::string> FadeIns() const {
    std::vector<std::string> songs;
    for (const std::string& c : mixer.calls)
      if (c.rfind("fadein ", 0) == 0) songs.push_back(c.substr(7, c.find(' ', 7) - 7));
    return songs;
  }
  // The channel the ambience plays on, -1 when none plays.
  int AmbienceChannel() const { return scheme && scheme->ambientInstance ? scheme->ambientInstance.Channel() : -1; }

  EngineTest::TempDir dir;
  // Declared after dir, so it is destroyed first and the working directory is restored before the
  // temporary folder goes.
  EngineTest::ScopedChdir in{dir.Path()};
  EngineTest::RecordingMixer mixer;
  uint32_t clock = 1000;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<SoundScheme> scheme;
  FakeGame game;
};

}  // namespace

TEST_F(SoundSchemeTest, ReadsEveryEntryOfTheFileWhateverItsTag) {
  SoundScheme& s = Scheme();
  ASSERT_EQ(s.entries.size(), 6u);
  EXPECT_EQ(s.entries[2].event, "enter");
  EXPECT_EQ(s.entries[2].name, "cellar");
  EXPECT_EQ(s.entries[2].music, "");
  EXPECT_EQ(s.entries[2].ambient, "drips");
  // Only the title music is loaded up front; the songs the entries name wait for their events.
  // Track names are matched with their case, and -1 means not loaded.
  ASSERT_EQ(s.tracks.size(), 1u);
  EXPECT_EQ(s.FindTrack("menu"), 0);
  EXPECT_EQ(s.FindTrack("Menu"), -1);
}

TEST_F(SoundSchemeTest, ABrokenFileGivesNoEntries) {
  dir.Write("sounds/scheme.xml", "<scheme><entry event=\"enter\"</scheme>");
  // The log must be listening before Scheme() is called, since the file is parsed during
  // construction.
  EngineTest::ExpectLog log;
  EXPECT_TRUE(Scheme().entries.empty());
  EXPECT_TRUE(log.Contains("sounds/scheme.xml"));
}

// One event and the state it must leave. "before" is played first to build up a playlist, and
// drawsAgain means that no track is chosen after the event, so the next Update has to draw one.
struct EventRow {
  const char* label;
  std::vector<std::pair<std::string, std::string>> before;
  std::pair<std::string, std::string> event;
  std::vector<std::string> playlist;
  int fadeOuts;
  std::string ambient;
  bool drawsAgain;
  bool warns;
};
void PrintTo(const EventRow& row, std::ostream* out) { *out << row.label; }

class SchemeEvents : public SoundSchemeTest, public ::testing::WithParamInterface<EventRow> {};

TEST_P(SchemeEvents, PlaylistAndAmbience) {
  const EventRow& row = GetParam();
  SoundScheme& s = Scheme();
  for (const auto& e : row.before) s.OnEvent(e.first, e.second);
  s.Update(1.0f);  // a draw stands now
  // Drops what the preparation recorded, so the fade-outs counted below come from the event alone.
  mixer.calls.clear();
  EngineTest::ExpectLog log;
  s.OnEvent(row.event.first, row.event.second);
  EXPECT_EQ(s.playlist, row.playlist) << row.label;
  EXPECT_EQ(Count("fadeout 250"), row.fadeOuts) << row.label;
  EXPECT_EQ(s.ambientName, row.ambient) << row.label;
  EXPECT_EQ(!log.Messages().empty(), row.warns) << row.label;
  EXPECT_EQ(s.currentIndex == -1, row.drawsAgain) << row.label;
}

// The built-in events "music" and "reset" ignore case, while an entry's event must match exactly.
// Matching entries add up: "cove" gives both songs, and its ambience comes from the second entry.
// Music that fails to load still takes a place in the playlist, as an empty name, and logs a
// warning.
INSTANTIATE_TEST_SUITE_P(
    Rows, SchemeEvents,
    ::testing::Values(
        EventRow{"music into an empty playlist", {}, {"music", "a"}, {"a"}, 0, "", true, false},
        EventRow{"the same music again", {{"music", "a"}}, {"MUSIC", "a"}, {"a"}, 0, "", false, false},
        EventRow{"other music fades the old out", {{"music", "a"}}, {"music", "b"}, {"b"}, 1, "", true, false},
        EventRow{"music without a name", {{"music", "a"}}, {"music", ""}, {"a"}, 0, "", false, false},
        EventRow{"reset", {{"enter", "cove"}}, {"Reset", ""}, {}, 1, "", true, false},
        EventRow{"two matching entries", {}, {"enter", "cove"}, {"a", "b"}, 0, "waves", true, false},
        EventRow{"an ambience alone leaves the music",
                 {{"music", "a"}},
                 {"enter", "cellar"},
                 {"a"},
                 0,
                 "drips",
                 false,
                 false},
        EventRow{"event names count their case", {{"music", "b"}}, {"enter", "attic"}, {"b"}, 0, "", false, false},
        EventRow{"a track that does not load", {}, {"enter", "vault"}, {""}, 0, "", true, true},
        EventRow{"no event", {{"music", "a"}}, {"", "cove"}, {"a"}, 0, "", false, false}));

TEST_F(SoundSchemeTest, MusicOfAScriptIsLoadedWhenAskedFor) {
  SoundScheme& s = Scheme();
  s.OnEvent("music", "b");
  // Index 1 because "menu" holds 0, and song2 below for the same reason, although "b" is written
  // after "a" in SetUp.
  EXPECT_EQ(s.FindTrack("b"), 1);
  s.Update(1.0f);
  EXPECT_EQ(FadeIns(), std::vector<std::string>{"song2"});
  EXPECT_EQ(s.tracks[1].name, "b");
}

TEST_F(SoundSchemeTest, TitleScreenPlaysItsMusicAndAmbienceAgainWhenTheyEnd) {
  game.title = true;
  // The two volumes differ so that the channel shows which one was used: 0.5 of the mixer's full
  // 128 is 64, while 0.2 would give about 25.
  app->SetSfxVolume(0.2f);
  app->environmentVolume = 0.5f;
  SoundScheme& s = Scheme();
  s.Update(1.0f);
  EXPECT_EQ(s.playlist, std::vector<std::string>{"menu"});
  EXPECT_EQ(s.ambientName, "menu_ambient");
  EXPECT_EQ(FadeIns(), std::vector<std::string>{"song1"});
  EXPECT_EQ(Count("fadein song1 loops=1 ms=200 pos=0"), 1);
  const int channel = AmbienceChannel();
  ASSERT_GE(channel, 0);
  // The ambience at the environment volume: the master sound volume stays
  // as the player set it and is left out of the ambience's channel.
  EXPECT_EQ(mixer.channels[channel].volume, 64);
  EXPECT_FLOAT_EQ(app->soundManager->GetVolume(), 0.2f);
  app->SetSfxVolume(0.9f);
  EXPECT_EQ(mixer.channels[channel].volume, 64);

  for (int i = 0; i < 5; ++i) s.Update(1.0f);
  EXPECT_EQ(FadeIns().size(), 1u) << "forced every frame, faded in once";
  EXPECT_EQ(mixer.channels[channel].starts, 1);

  // Both sounds end between two frames. The title music is back within the next Update, but the
  // ambience needs one Update to notice its end and another to start.
  mixer.musicPlaying = false;
  mixer.Finish(channel);
  s.Update(1.0f);
  EXPECT_EQ(FadeIns().size(), 2u) << "the title music again from its start";
  s.Update(1.0f);
  // Summed over every channel, because the second start may land on a different channel from the
  // first.
  int starts = 0;
  for (const auto& c : mixer.channels) starts += c.starts;
  EXPECT_EQ(starts, 2) << "the ambience again, a frame later";
}

TEST_F(SoundSchemeTest, EachEndDrawsAgainFromThePlaylist) {
  game.game = true;
  SoundScheme& s = Scheme();
  s.OnEvent("enter", "cove");  // a and b: song2 and song3
  // Seeded after the event, so the first number drawn belongs to the first Update of the loop.
  SeedRand(7);
  for (int i = 0; i < 6; ++i) {
    s.Update(1.0f);  // draws (and fades in what does not play)
    mixer.musicPlaying = false;
    s.Update(1.0f);  // notices the end: the next frame draws again
  }
  std::vector<std::string> fadeIns = FadeIns();
  ASSERT_EQ(fadeIns.size(), 6u);
  // Replays the same sequence to predict the draws: one number per draw, modulo the two playlist
  // places, 0 for "a" and 1 for "b". Any extra use of Rand() during the frames would shift the
  // sequence and fail here.
  SeedRand(7);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fadeIns[i], Rand() % 2 == 0 ? "song2" : "song3") << i;
}

TEST_F(SoundSchemeTest, AMutedPlayerVideoKeepsTheMusicQuiet) {
  game.game = true;
  SoundScheme& s = Scheme();
  s.OnEvent("music", "a");
  s.Update(1.0f);
  mixer.calls.clear();
  Intro video("none", true, false, false, true);
  ASSERT_TRUE(video.mute);
  game.video = &video;
  s.Update(1.0f);
  s.Update(1.0f);
  // The fade-out is asked for on each frame the muted video is up, and the exact list also shows
  // that no song is faded in meanwhile.
  EXPECT_EQ(mixer.calls, (std::vector<std::string>{"fadeout 250", "fadeout 250"}));
  video.mute = false;
  mixer.calls.clear();
  s.Update(1.0f);
  EXPECT_EQ(Count("fadeout 250"), 0);
  game.video = nullptr;
  game.game = false;
  video.mute = true;
  s.Update(1.0f);
  EXPECT_EQ(Count("fadeout 250"), 0) << "only while a game runs";
}

TEST_F(SoundSchemeTest, AnEntryWithAmbienceStopsTheOldOneAtOnce) {
  game.game = true;
  dir.Write("sounds/ambient/drips.wav", EngineTest::WavBytes(2205));
  SoundScheme& s = Scheme();
  s.OnEvent("enter", "cove");
  s.Update(1.0f);
  const int waves = AmbienceChannel();
  ASSERT_GE(waves, 0);
  // "cellar" has no music, so only the ambience changes. The event itself stops the old channel;
  // the new sound waits for the next Update.
  s.OnEvent("enter", "cellar");
  EXPECT_FALSE(mixer.channels[waves].playing);
  EXPECT_FALSE(s.ambientInstance);
  s.Update(1.0f);
  EXPECT_GE(AmbienceChannel(), 0);
  EXPECT_EQ(s.ambientCache.size(), 2u);
  // After "reset" the ambience plays out and is not started again.
  s.OnEvent("reset", "");
  const int drips = AmbienceChannel();
  mixer.Finish(drips);
  // Two frames, since a restart would come only on the frame after the end is noticed.
  s.Update(1.0f);
  s.Update(1.0f);
  EXPECT_EQ(AmbienceChannel(), -1);
}

TEST_F(SoundSchemeTest, PausingForgetsTheAmbienceWhichStartsAgainAfterwards) {
  game.title = true;
  SoundScheme& s = Scheme();
  app->board->SetSoundScheme(&s);
  s.Update(1.0f);
  const int channel = AmbienceChannel();
  ASSERT_GE(channel, 0);
  app->LostFocus();  // every channel is released, and the Board pauses
  EXPECT_FALSE(s.ambientInstance);
  app->GotFocus();
  s.Update(1.0f);
  EXPECT_GE(AmbienceChannel(), 0);
  // The restart may reuse the old channel, whose count then reaches 2, or take another one, where
  // it is the first start.
  EXPECT_EQ(mixer.channels[AmbienceChannel()].starts, AmbienceChannel() == channel ? 2 : 1);
  // The Board outlives the scheme in TearDown, so it must not keep the pointer.
  app->board->SetSoundScheme(nullptr);
}

TEST_F(SoundSchemeTest, ScriptsAskForMusicThroughTheirAction) {
  SoundScheme& s = Scheme();
  // The call names no scheme: constructing one is enough to make it the receiver, and destroying
  // it ends that.
  SendScriptSoundEvent("music", "b");
  EXPECT_EQ(s.playlist, std::vector<std::string>{"b"});
  scheme.reset();
  SendScriptSoundEvent("music", "a");  // nobody listens any more
}

TEST_F(SoundSchemeTest, FailedLoadsAreTriedAgainWhenSomethingHappens) {
  game.game = true;
  SoundScheme& s = Scheme();
  // An ambience whose file is not there: not tried again frame after frame.
  s.OnEvent("enter", "cellar");
  for (int i = 0; i < 5; ++i) s.Update(1.0f);
  EXPECT_EQ(AmbienceChannel(), -1);
  dir.Write("sounds/ambient/drips.wav", EngineTest::WavBytes(2205));
  s.Update(1.0f);
  EXPECT_EQ(AmbienceChannel(), -1);
  // No entry matches "leave", yet the event still allows another try at the ambience that failed.
  s.OnEvent("leave", "cellar");
  s.Update(1.0f);
  EXPECT_GE(AmbienceChannel(), 0);

  // A script's music that is not there yet: silent until asked again.
  {
    EngineTest::ExpectLog log;
    s.OnEvent("music", "late");
    EXPECT_TRUE(log.Contains("late"));
  }
  s.Update(1.0f);
  s.Update(1.0f);
  EXPECT_TRUE(FadeIns().empty());
  dir.Write("sounds/music/late.ogg", EngineTest::OggVorbisBytes(4410));
  s.Update(1.0f);
  EXPECT_TRUE(FadeIns().empty());
  // The same name again is not ignored here, because the failed load left an empty name in the
  // playlist. The track now loads as song2, the first after the title music.
  s.OnEvent("music", "late");
  s.Update(1.0f);
  s.Update(1.0f);
  EXPECT_EQ(FadeIns(), std::vector<std::string>{"song2"});
}

TEST_F(SoundSchemeTest, NothingWithoutTheBoard) {
  SoundScheme& s = Scheme();
  s.OnEvent("music", "a");
  // As the application's shutdown does, before the scheme goes.
  Board* board = app->board;
  app->board = nullptr;
  // Taken out of the widget manager before the delete, so the manager is not left with a dangling
  // pointer.
  app->widgetManager->RemoveWidget(board);
  delete board;
  s.Update(1.0f);
  EXPECT_TRUE(FadeIns().empty());
}

TEST_F(SoundSchemeTest, ANewDrawFadesThePlayingTrackOutAndTheNewOneIn) {
  game.game = true;
  SoundScheme& s = Scheme();
  s.OnEvent("music", "a");
  s.Update(1.0f);
  mixer.calls.clear();
  s.OnEvent("finish", "harbour");  // as a video's end reports it
  EXPECT_EQ(s.playlist, std::vector<std::string>{"b"});
  s.Update(1.0f);
  // An entry's new playlist makes no mixer call by itself, unlike a "music" event with its 250 ms
  // fade-out. The change happens at the draw: the old track goes out over 200 ms before the new
  // one is faded in.
  EXPECT_EQ(mixer.calls,
            (std::vector<std::string>{"volume 128", "fadeout 200", "volume 128", "fadein song3 loops=1 ms=200 pos=0"}));
  // Tracks sit in load order: "menu" 0, "a" 1, "b" 2.
  EXPECT_TRUE(s.tracks[1].fading);
  EXPECT_FALSE(s.tracks[2].fading);
}
