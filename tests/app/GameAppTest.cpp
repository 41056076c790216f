/*
 * Exercises GameApp from construction to shutdown, together with the property store, the sound
 * calls, the scene cache and the font choice. The constructor reads its variables and settings by
 * itself, so a test first writes files into a temporary folder, then makes that folder the working
 * directory and only then builds the application. The sound tests put a sound manager over a
 * recording mixer into the application and judge channel volumes and live chunks instead of
 * hearing anything. The settings tests write through one object and read through another, with the
 * per-user folder moved to one of the test's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/PropertyStore.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "framework/Globals.h"
#include "framework/SDLMixerSoundManager.h"
#include "scene/KelFile.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {
// LOCALE names the folder whose lang.xml is read after this text. Both widths are given but no
// GAMEHEIGHT, and the element called other shows that an entry which is not a string element sets
// no variable.
const char* const kDefault =
    "<variables>\n"
    "  <string name=\"LOCALE\" val=\"de\"/>\n"
    "  <string name=\"GAME_TITLE\" val=\"Sample\"/>\n"
    "  <string name=\"PROD_NAME\" val=\"SampleGame\"/>\n"
    "  <string name=\"GREETING\" val=\"Hello\"/>\n"
    "  <other name=\"IGNORED\" val=\"x\"/>\n"
    "  <string name=\"GAMEWIDTH\" val=\"1280\"/>\n"
    "  <string name=\"GAMEWIDTHNOWIDESCREEN\" val=\"1000\"/>\n"
    "</variables>\n";
const char* const kGerman = "<variables><string name=\"GREETING\" val=\"Hallo\"/></variables>";
}  // namespace

TEST(GameApp, VariablesOverrideInOrderAndSizesDefaultTogether) {
  EngineTest::TempDir dir;
  dir.Write("default.xml", kDefault);
  dir.Write("de/lang.xml", kGerman);
  // The constructor takes no path, so default.xml and de/lang.xml are found relative to the
  // working directory; both files and the folder change have to come before it. The later file
  // wins for a name it repeats, which turns GREETING from Hello into Hallo, while GAME_TITLE,
  // which it does not repeat, keeps its first value.
  EngineTest::ScopedChdir in(dir.Path());
  GameApp app;
  EXPECT_EQ(app.language, "de");
  EXPECT_EQ(app.GetString("GREETING"), "Hallo");
  // A name that was not set reads as an empty string, so this shows that the entry was skipped.
  EXPECT_EQ(app.GetString("IGNORED"), "");
  EXPECT_EQ(app.title, "Sample");
  EXPECT_EQ(app.productName, "SampleGame");
  // GAMEHEIGHT is missing, so all three sizes take their defaults.
  EXPECT_EQ(app.wideWidth, 1366);
  // The 1000 given in the file is dropped just as its 1280 is: a width does not count without the
  // height that belongs to it.
  EXPECT_EQ(app.narrowWidth, 1024);
  EXPECT_EQ(app.gameHeight, 768);
  EXPECT_EQ(app.logicalWidth, 1366);
  EXPECT_EQ(TheGame(), &app);
}

TEST(GameApp, WithoutVariableFilesTheDefaultsHold) {
  EngineTest::TempDir dir;
  // The folder is empty, so no LOCALE is read and the language stays at en.
  EngineTest::ScopedChdir in(dir.Path());
  GameApp app;
  EXPECT_EQ(app.language, "en");
  EXPECT_TRUE(app.customCursors);
  EXPECT_EQ(app.environmentVolume, 0.75f);
  EXPECT_EQ(app.voiceVolume, 0.75f);
}

// What a folder must hold for the program to start a game in it.
TEST(GameApp, TheFilesAGameCannotStartWithoutAreNamed) {
  struct Row {
    std::vector<std::string> files;
    std::vector<std::string> missing;
  };
  // The vectors are compared whole, so the order counts as well: default.xml is named before
  // mainmenu.xml. The third row shows that another file beside the menu, here res.xml, neither
  // helps nor disturbs.
  const Row rows[] = {
      {{}, {"default.xml", "data/xml/mainmenu.xml"}},
      {{"default.xml"}, {"data/xml/mainmenu.xml"}},
      {{"data/xml/mainmenu.xml", "data/xml/res.xml"}, {"default.xml"}},
      {{"default.xml", "data/xml/mainmenu.xml"}, {}},
  };
  for (const Row& row : rows) {
    EngineTest::TempDir dir;
    // Each file gets the same small text, even the menu. The last row still reports nothing
    // missing, so the answer rests on the files being there and not on what a menu file should
    // contain.
    for (const std::string& file : row.files) dir.Write(file, "<variables/>");
    EngineTest::ScopedChdir in(dir.Path());
    EXPECT_EQ(GameApp::MissingStartFiles(), row.missing) << row.files.size() << " files";
  }
}

namespace {
// Scenes that the test builds by hand: "loop" asks for itself while it is
// built, "ping" and "pong" ask for each other.
class SceneCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.reset(new GameApp);
    // Takes the place of loading from disk. The count is kept under the lower-case name, so
    // requests that differ only in case add to one entry. The nested GetScene calls run while the
    // outer scene is still being built and is not yet returned to the cache, which is the
    // situation the recursion test needs.
    app->sceneFactory = [this](const std::string& name) {
      ++built[ToLower(name)];
      auto scene = std::make_unique<KelFile>(app.get(), name, false);
      if (scene->name == "loop") inner = app->GetScene("LOOP");
      if (scene->name == "ping") inner = app->GetScene("pong");
      if (scene->name == "pong") inner = app->GetScene("ping");
      // No file is read here, so the result of loading is set by hand; the name "missing" plays
      // the scene that fails.
      scene->loaded = scene->name != "missing";
      return scene;
    };
  }
  // Members are destroyed in reverse order: the application goes before the working directory is
  // given back and before the folder itself goes. Keep the folder and the folder change above it.
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in{dir.Path()};
  std::unique_ptr<GameApp> app;
  std::map<std::string, int> built;
  KelFile* inner = nullptr;
};
}  // namespace

TEST_F(SceneCacheTest, EachSceneIsLoadedOnceByName) {
  KelFile* a = app->GetScene("Cursors");
  EXPECT_EQ(app->GetScene("cursors"), a);
  EXPECT_EQ(built["cursors"], 1);
  // A failed load does not give the caller the scene the factory made but the shared null scene,
  // which is why both calls return the same pointer although the factory ran twice.
  KelFile* missing = app->GetScene("missing");
  EXPECT_EQ(missing->name, "null");
  EXPECT_FALSE(missing->loaded);
  EXPECT_EQ(app->GetScene("missing"), missing);
  EXPECT_EQ(built["missing"], 2);  // a failed name is tried again
}

TEST_F(SceneCacheTest, SceneAskingForItselfGetsTheNullScene) {
  EngineTest::ExpectLog log;
  // While "loop" is being built it asks for "LOOP". Building it again would recurse without end,
  // so the inner request gets the null scene and a log entry, and the outer one still completes.
  KelFile* loop = app->GetScene("loop");
  EXPECT_EQ(loop->name, "loop");
  EXPECT_EQ(inner, app->GetNullScene());
  EXPECT_TRUE(log.Contains("loop"));
  // The factory for ping asks for pong, whose factory asks for ping again. That innermost request
  // is the one cut off; pong is then finished and cached, and ping after it. So each is built
  // exactly once, as the two counts confirm.
  KelFile* ping = app->GetScene("ping");
  EXPECT_EQ(ping->name, "ping");
  EXPECT_EQ(app->GetScene("pong")->name, "pong");  // cached while ping was built
  EXPECT_EQ(built["ping"], 1);
  EXPECT_EQ(built["pong"], 1);
}

namespace {
class GameAppSound : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("sounds/voiceovers/intro1.wav", EngineTest::WavBytes(2205));
    dir.Write("sounds/click.wav", EngineTest::WavBytes(2205));
    app.reset(new GameApp);
    // The sound manager gets its time from the lambda. None of these tests changes clock, so time
    // stands still for it and nothing depends on how fast the test runs.
    app->soundManager.reset(new SDLMixerSoundManager(mixer, [this] { return clock; }));
  }
  int PlayingChannels() const {
    int n = 0;
    for (const auto& c : mixer.channels) n += c.playing ? 1 : 0;
    return n;
  }
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in{dir.Path()};
  // The sound manager inside the application refers to this mixer and, through the lambda, to
  // clock. Both are declared above app so that they outlive it.
  EngineTest::RecordingMixer mixer;
  uint32_t clock = 1000;
  std::unique_ptr<GameApp> app;
};
}  // namespace

TEST_F(GameAppSound, VoiceVolumeSecondInstanceAndStop) {
  mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  // SDL_mixer counts volume from 0 to 128, so the voice starts at 128 * 0.5 * 0.75 = 48. The voice
  // volume applies here to a name under voiceovers, given in mixed case and kept in lower case.
  app->voiceVolume = 0.5f;
  ASSERT_TRUE(app->PlaySound("Voiceovers/Intro1", 1.0f, 1.0f, false, false));
  ASSERT_EQ(app->playingNames, std::vector<std::string>{"voiceovers/intro1"});
  EXPECT_EQ(PlayingChannels(), 1);
  EXPECT_EQ(mixer.channels[0].volume, 48);  // base 0.5 under the current sound volume 0.75
  ASSERT_TRUE(app->PlaySound("voiceovers/intro1", 1.0f, 1.0f, false, false));
  EXPECT_EQ(PlayingChannels(), 2);  // still playing: a second instance
  EXPECT_EQ(app->playingNames.size(), 1u);
  // The fourth argument asks for a stop. One call ends both instances, since playingNames holds
  // the name once however many channels play it.
  ASSERT_TRUE(app->PlaySound("VOICEOVERS/INTRO1", 0, 0, true, false));
  EXPECT_EQ(PlayingChannels(), 0);
  EXPECT_TRUE(app->playingNames.empty());
  EXPECT_TRUE(app->PlaySound("never/played", 0, 0, true, false));  // nothing to stop
  // Starting a sound that has no file fails, unlike the stop above, which has nothing to do and
  // still answers true.
  EXPECT_FALSE(app->PlaySound("missing", 1, 1, false, false));
  EXPECT_EQ(app->GetSfxVolume(), app->currentSoundVolume);  // the master is put back
}

TEST_F(GameAppSound, ANewSoundNeverRaisesThePlayingOnes) {
  mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  // Both values are set because PlaySound puts the master back to currentSoundVolume; with only
  // one of them changed, the volume would move at the first call.
  app->SetSfxVolume(0.25f);
  app->currentSoundVolume = 0.25f;
  ASSERT_TRUE(app->PlaySound("click", 1.0f, 1.0f, false, true));
  EXPECT_EQ(mixer.channels[0].volume, 32);
  // The mark is reset after the first sound has started, so the limits below judge just what the
  // second call did. A short rise above 128 * 0.25 = 32 on either channel would be caught even if
  // the final volume were right again.
  for (auto& channel : mixer.channels) channel.loudest = -1;
  ASSERT_TRUE(app->PlaySound("click", 1.0f, 1.0f, false, false));
  EXPECT_LE(mixer.channels[0].loudest, 32);
  EXPECT_LE(mixer.channels[1].loudest, 32);
  EXPECT_EQ(mixer.channels[1].volume, 32);
  EXPECT_EQ(app->GetSfxVolume(), 0.25f);
}

TEST_F(GameAppSound, AKnownSoundWithoutAFreeChannelStillAnswersTrue) {
  mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  // SDL_mixer opens with eight channels by default, so eight sounds fill the mixer and the ninth
  // call finds none free.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(app->PlaySound("click", 1.0f, 1.0f, false, true));
  ASSERT_EQ(PlayingChannels(), 8);
  EXPECT_TRUE(app->PlaySound("click", 1.0f, 1.0f, false, false));
  EXPECT_EQ(PlayingChannels(), 8);
}

// A new sound while every channel is busy is loaded once and kept: it plays
// when a channel is free again, and many such calls do not use up the sounds.
TEST_F(GameAppSound, ANewSoundWithoutAFreeChannelIsKeptForTheNextTime) {
  dir.Write("sounds/bell.wav", EngineTest::WavBytes(2205));
  mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(app->PlaySound("click", 1.0f, 1.0f, false, true));
  // The first request for a new sound reports failure when it gets no channel, but its chunk stays
  // loaded. That makes the answer differ from the calls that follow.
  EXPECT_FALSE(app->PlaySound("bell", 1.0f, 1.0f, false, false));
  // From then on it is a known sound, which answers true without a channel.
  for (int i = 0; i < 300; ++i) EXPECT_TRUE(app->PlaySound("bell", 1.0f, 1.0f, false, false)) << i;
  EXPECT_EQ(mixer.liveChunks, 2);  // the click and the bell, each once
  EXPECT_EQ(app->playingNames, (std::vector<std::string>{"click", "bell"}));
  // Ending channel 3 frees just that one, so the bell must appear there, played from the chunk
  // already in memory: the count of live chunks stays at two.
  mixer.Finish(3);
  EXPECT_TRUE(app->PlaySound("bell", 1.0f, 1.0f, false, false));
  EXPECT_TRUE(mixer.channels[3].playing);
  EXPECT_EQ(mixer.liveChunks, 2);
  app->StopAllSounds();
  EXPECT_EQ(mixer.liveChunks, 0);
}

TEST_F(GameAppSound, VolumeRangeAndStopAll) {
  mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  // The two numbers are the lowest and highest volume of the play, and the value used lies between
  // them. Six plays give six samples. On the scale of 128 the limits are 128 * 0.75 * 0.5 = 48 and
  // 128 * 0.75 * 0.998 = 95.8, cut to 95.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(app->PlaySound("click", 0.5f, 1.0f, false, false));
  for (int c = 0; c < 6; ++c) {
    EXPECT_GE(mixer.channels[c].volume, 48) << c;  // 0.5 .. 0.998 under a master of 0.75
    EXPECT_LE(mixer.channels[c].volume, 95) << c;
  }
  app->StopAllSounds();
  EXPECT_EQ(PlayingChannels(), 0);
  EXPECT_TRUE(app->playingIds.empty());
  EXPECT_EQ(mixer.liveChunks, 0);
}

// An empty value selects the standard font for the size, while a named font ignores the size. The
// ru folder is used for the language ru1 alone; plain ru gets the common path.
TEST(GameResources, FontsByLanguageAndStringTable) {
  struct Row {
    const char *value, *language;
    int size;
    const char* path;
  } rows[] = {
      {"", "en", 20, "data/fonts/philosopher20bold.txt"}, {"", "en", 30, "data/fonts/philosopher30bold.txt"},
      {"fancy", "de", 25, "data/fonts/fancy.txt"},        {"", "ru1", 25, "ru/data/fonts/philosopher25bold.txt"},
      {"fancy", "ru1", 30, "ru/data/fonts/fancy.txt"},    {"", "ru", 20, "data/fonts/philosopher20bold.txt"},
  };
  for (const Row& r : rows) EXPECT_EQ(GameFontPath(r.value, r.size, r.language), r.path);
}

TEST(GameResources, NamedBigFontIsTheMediumFontOutsideRu1) {
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in(dir.Path());
  EngineTest::ExpectLog log;  // no font files here
  // Each application lives for one pass of the loop. The font globals are therefore assigned anew
  // for each language, and after the last pass they must be null again.
  for (const char* language : {"en", "ru1"}) {
    GameApp app;
    app.language = language;
    // With a name in BIG_FONT, en shares the medium font for big text, while ru1 gets a big font
    // of its own. DefaultFont is set in both cases although no font file exists.
    app.SetString("BIG_FONT", "headline");
    AssignInitResources(app.resourceManager.get());
    ASSERT_NE(DefaultFont, nullptr);
    EXPECT_NE(DefaultFont, MediumFont);
    EXPECT_EQ(BigFont == MediumFont, std::string(language) == "en") << language;
  }
  EXPECT_EQ(DefaultFont, nullptr);  // released with the application
}

namespace {
// A per-user folder of the test's own (SDL finds it through XDG_DATA_HOME).
class UserFolderTest : public ::testing::Test {
 protected:
  // The tests build their applications in their own bodies, after this has run, so PROD_NAME is
  // known when the name of the per-user folder is formed.
  void SetUp() override {
    game.Write("default.xml", "<variables><string name=\"PROD_NAME\" val=\"Settings Test\"/></variables>");
  }
  EngineTest::ScopedUserFolder home;
  EngineTest::TempDir game;
  EngineTest::ScopedChdir in{game.Path()};
};
}  // namespace

TEST_F(UserFolderTest, SettingsRoundTrip) {
  {
    GameApp first;
    EXPECT_FALSE(first.windowed);  // a first start runs full screen
    EXPECT_NE(first.GetUserFolder().find("Settings Test"), std::string::npos);
    first.windowed = true;
    // Zero is the telling value: it has to come back as silence and not as the default volume of
    // 1.
    first.SetMusicVolume(0.0f);
    first.SetSfxVolume(0.5f);
    first.voiceVolume = 0.25f;
    first.customCursors = false;
    ASSERT_TRUE(first.SaveSettings());
  }
  GameApp second;
  EXPECT_TRUE(second.windowed);  // FULLSCREEN absent
  EXPECT_EQ(second.GetMusicVolume(), 0.0f);
  EXPECT_EQ(second.GetSfxVolume(), 0.5f);
  EXPECT_EQ(second.voiceVolume, 0.25f);
  EXPECT_EQ(second.environmentVolume, 0.75f);
  EXPECT_FALSE(second.customCursors);
  EXPECT_TRUE(second.widescreen);
}

TEST_F(UserFolderTest, ShutdownSavesOnceAndSetsQuit) {
  GameApp app;
  app.Shutdown();
  EXPECT_TRUE(app.quit);
  PropertyStore store;
  ASSERT_TRUE(store.Load("settings"));
  EXPECT_EQ(store.GetNumber("FULLSCREEN"), 1.0f);
  // This would change FULLSCREEN if the second Shutdown saved again, so the unchanged 1 read below
  // proves that it did not.
  app.windowed = true;
  app.Shutdown();  // the quit path runs it again: nothing more happens
  ASSERT_TRUE(store.Load("settings"));
  EXPECT_EQ(store.GetNumber("FULLSCREEN"), 1.0f);
}

namespace {
struct SettingsSeen {
  float music, sfx, environment, voice;
  bool wide, cursors, fullScreen;
};

// Turns windowed round, so that the value matches the sense of the FULLSCREEN key.
SettingsSeen SeenBy(const GameApp& app) {
  return {app.GetMusicVolume(), app.GetSfxVolume(), app.environmentVolume, app.voiceVolume,
          app.widescreen,       app.customCursors,  !app.windowed};
}

// The settings as SaveSettings writes them, with these values.
std::string SettingsBytes(float music, float sfx, float environment, float voice, bool wide, bool cursors,
                          bool fullScreen) {
  PropertyStore store;
  store.SetFloat("MUSIC", music);
  store.SetFloat("SFX", sfx);
  store.SetFloat("ENVIRONMENT", environment);
  store.SetFloat("VOICE", voice);
  store.SetBool("WIDESCREEN", wide);
  store.SetBool("CUSTOMCURSORS", cursors);
  store.SetBool("FULLSCREEN", fullScreen);
  return store.Serialize();
}
}  // namespace

TEST_F(UserFolderTest, DamagedSettingsKeepTheDefaultsOfWhatTheyLost) {
  const float nan = std::nanf("");
  const float infinity = std::numeric_limits<float>::infinity();
  const std::string plain = SettingsBytes(0.5f, 0.25f, 0.5f, 0.5f, false, true, true);
  // Cut inside the SFX record: MUSIC came through, the rest was lost.
  const std::string cut = plain.substr(0, 4 + 4 + 1 + 5 + 4 + 3);
  // Each setting is judged by itself. A value that is not finite or lies outside 0 to 1 is
  // replaced by its default and not moved to the nearest limit: an SFX of -0.5 becomes 1, not 0.
  // The readable flags of the same file are kept. In the cut file an absent flag takes its
  // default, so WIDESCREEN is true there although the whole file had it false.
  struct Row {
    const char* what;
    std::string bytes;
    bool warns;
    SettingsSeen seen;
  } rows[] = {
      {"whole", plain, false, {0.5f, 0.25f, 0.5f, 0.5f, false, true, true}},
      // A whole file's absent keys are saved zeros: silent and windowed.
      {"whole with zeros", SettingsBytes(0, 0, 0, 0, false, false, false), false, {0, 0, 0, 0, false, false, false}},
      {"cut short", cut, true, {0.5f, 1.0f, 0.75f, 0.75f, true, true, true}},
      {"not numbers",
       SettingsBytes(nan, infinity, -infinity, nan, true, true, true),
       true,
       {1.0f, 1.0f, 0.75f, 0.75f, true, true, true}},
      {"out of range",
       SettingsBytes(7, -0.5f, 1.01f, 100, true, false, false),
       true,
       {1.0f, 1.0f, 0.75f, 0.75f, true, false, false}},
  };
  std::string folder;
  {
    GameApp probe;
    folder = probe.GetUserFolder();
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the application below reads them.
    std::ofstream(folder + "settings", std::ios::binary | std::ios::trunc) << row.bytes;
    // The settings are read in the constructor, so the log has to be listening before the
    // application is made.
    EngineTest::ExpectLog log;
    GameApp app;
    const SettingsSeen seen = SeenBy(app);
    EXPECT_EQ(seen.music, row.seen.music);
    EXPECT_EQ(seen.sfx, row.seen.sfx);
    EXPECT_EQ(seen.environment, row.seen.environment);
    EXPECT_EQ(seen.voice, row.seen.voice);
    EXPECT_EQ(seen.wide, row.seen.wide);
    EXPECT_EQ(seen.cursors, row.seen.cursors);
    EXPECT_EQ(seen.fullScreen, row.seen.fullScreen);
    EXPECT_EQ(!log.Messages().empty(), row.warns);
    // What is saved back is what the game ran with.
    ASSERT_TRUE(app.SaveSettings());
    PropertyStore saved;
    ASSERT_TRUE(saved.Load("settings"));
    EXPECT_EQ(saved.GetNumber("SFX"), row.seen.sfx);
    EXPECT_EQ(saved.GetNumber("VOICE"), row.seen.voice);
  }
}

TEST_F(UserFolderTest, WithoutAPerUserFolderNothingIsWrittenAnywhere) {
  // A file where the folder should be made: SDL cannot make the per-user folder.
  home.Write("blocked", "");
  // The variable now names a regular file, under which no folder can be made. Four uses of the
  // per-user folder follow, the constructor's among them, and the count of one message below shows
  // that the failure is reported once.
  setenv("XDG_DATA_HOME", home.File("blocked").c_str(), 1);
  EngineTest::ExpectLog log;
  GameApp app;
  EXPECT_FALSE(app.SaveSettings());
  PropertyStore store;
  store.SetString("PROFILE_NAME", "Bob");
  EXPECT_FALSE(store.Save("0.profile"));
  EXPECT_FALSE(store.Load("settings"));
  EXPECT_EQ(log.Messages().size(), 1u);
  EXPECT_TRUE(log.Contains("per-user folder"));
  // The working directory must not serve as a substitute: it still holds just the file that SetUp
  // wrote.
  EXPECT_EQ(game.Files(), std::vector<std::string>{"default.xml"});
}

TEST(GameApp, VariablesFilesThatDoNotParseAreLogged) {
  struct Row {
    const char* defaultXml;  // null: no such file
    const char* langXml;
    const char* named;  // the file the one warning names; null: no warning
  } rows[] = {
      {"<variables><string name=\"A\" val=\"1\"/></variables>", nullptr, nullptr}, {nullptr, nullptr, nullptr},
      {"<variables><string name=\"A\" val=\"1\"/>", nullptr, "default.xml"},       {"", nullptr, "default.xml"},
      {"<variables/>", "<variables><string name=</variables>", "en/lang.xml"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.defaultXml ? row.defaultXml : "(none)");
    EngineTest::TempDir dir;
    if (row.defaultXml) dir.Write("default.xml", row.defaultXml);
    if (row.langXml) dir.Write("en/lang.xml", row.langXml);
    EngineTest::ScopedChdir in(dir.Path());
    EngineTest::ExpectLog log;
    GameApp app;
    if (!row.named) {
      EXPECT_TRUE(log.Messages().empty());
      continue;
    }
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains(row.named)) << log.Messages()[0];
  }
}
