/*
 * Parses steps files into GalleryStep records and replays them against a running game through the
 * menu's mouse calls. StartGame comes first, then EnterScreen, then Replay; SolvedRuns can be read
 * afterwards. Time here is counted in frames of 16 ms handed to the update, not taken from a
 * clock. Every wait therefore goes through ProgramFrame, which also draws the pixels that an until
 * step reads. The count of SOLVED runs is kept in the player's own flags, set by commands that
 * StartGame puts into the loaded script.
 */
#include "tests/support/GalleryTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "scene/ScriptCommand.h"

namespace EngineTest {

namespace {

// The help button of the sample's panel.
constexpr int kHelpX = 1300, kHelpY = 738;
// How long until waits for its pixel.
constexpr int kUntilMilliseconds = 15000;
constexpr int kFrameMilliseconds = 16;

// The commands put before a board's own SOLVED action: a ladder of flags,
// one more set at every run.
const char* const kSolvedCounter = "IFSET=_SOLVED_2 SET=_SOLVED_3 IFSET=_SOLVED_1 SET=_SOLVED_2 SET=_SOLVED_1";

}  // namespace

std::string GalleryStepsFile(const std::string& word) {
  return std::string(GALLERY_STEPS_DIR) + "/" + Engine::ToLower(word) + ".steps";
}

::testing::AssertionResult ReadGallerySteps(const std::string& path, std::vector<GalleryStep>& steps) {
  // Steps are appended to the vector, and those read before a bad line stay in it when the
  // function fails.
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "no steps file " << path;
  struct Word {
    const char* name;
    GalleryStep::Kind kind;
    int values;
  };
  // The number is how many integers follow the name. The colour of until is not counted, as it is
  // hexadecimal and is read separately.
  const Word words[] = {{"click", GalleryStep::kClick, 2}, {"drag", GalleryStep::kDrag, 5},
                        {"down", GalleryStep::kDown, 2},   {"move", GalleryStep::kMove, 2},
                        {"up", GalleryStep::kUp, 2},       {"wait", GalleryStep::kWait, 1},
                        {"until", GalleryStep::kUntil, 2}, {"skip", GalleryStep::kSkip, 0}};
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    text = text.substr(0, text.find('#'));
    std::istringstream in(text);
    std::string name;
    // Blank and comment lines are skipped but still counted, so the reported numbers match the
    // file.
    if (!(in >> name)) continue;
    const Word* word = std::find_if(std::begin(words), std::end(words), [&](const Word& w) { return name == w.name; });
    if (word == std::end(words)) return ::testing::AssertionFailure() << path << ":" << line << ": no command " << name;
    GalleryStep step{word->kind};
    step.line = line;
    for (int i = 0; i < word->values; ++i)
      if (!(in >> step.values[i]))
        return ::testing::AssertionFailure()
               << path << ":" << line << ": " << name << " takes " << word->values << " numbers";
    // Length and digits are checked first because strtoul would quietly accept a shorter or partly
    // valid word. For example, ff8000 becomes 0xFF8000.
    if (step.kind == GalleryStep::kUntil) {
      std::string colour;
      if (!(in >> colour) || colour.size() != 6 || !std::all_of(colour.begin(), colour.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
          }))
        return ::testing::AssertionFailure() << path << ":" << line << ": until takes a colour rrggbb";
      step.colour = static_cast<uint32_t>(std::strtoul(colour.c_str(), nullptr, 16));
    }
    std::string more;
    if (in >> more) return ::testing::AssertionFailure() << path << ":" << line << ": more than " << name << " takes";
    steps.push_back(step);
  }
  // An empty file fails, or a replay of nothing would count as a success.
  if (steps.empty()) return ::testing::AssertionFailure() << path << " holds no steps";
  return ::testing::AssertionSuccess();
}

void PrintTo(const GalleryBoardRow& row, std::ostream* out) { *out << "gallery_" << Engine::ToLower(row.word); }

// GoogleTest takes letters, digits and underscores in a parameter name, so a-b becomes a_b. Two
// words that differ just in such characters would clash.
std::string GalleryRowName(const ::testing::TestParamInfo<GalleryBoardRow>& info) {
  std::string name = info.param.word;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string SampleGalleryTest::Screen() const { return "GALLERY_" + Engine::ToUpper(GetParam().word); }

// The ASSERT checks leave this function alone; the calling test runs on unless it looks for the
// failure itself.
void GalleryPlayTest::StartGame(const std::string& countedScreen) {
  LoadSharedPictures();
  // The fonts too, so that the boards' texts show as the program shows them.
  Engine::AssignInitResources(app->resourceManager.get());
  MakePlayer();
  player->StartGame(true, false);
  player->RunCommand(83, "", nullptr, nullptr, nullptr, false);  // INTROSTOP: the intro is not watched here
  // The intro goes away during updates, so frames are run until it is gone, 100 at most, which is
  // 1.6 seconds of game time.
  for (int frame = 0; frame < 100 && player->mIntro; ++frame) ProgramFrame();
  ASSERT_EQ(player->mIntro, nullptr);
  ScreenRecord* record = Record(countedScreen);
  ASSERT_NE(record, nullptr) << "res.xml lists no screen " << countedScreen;
  Engine::Player::Item* init = player->FindItem("INIT", record);
  ASSERT_NE(init, nullptr) << countedScreen << " has no INIT item";
  const int solved = init->FindActionByName("SOLVED");
  ASSERT_GE(solved, 0) << countedScreen << " has no SOLVED action";
  std::vector<ScriptCommand>& commands = init->actions[static_cast<size_t>(solved)].commands;
  std::vector<ScriptCommand> counter;
  ASSERT_TRUE(Engine::Player::ParseScript(kSolvedCounter, counter));
  // The counter goes in front so that it runs before the board's own commands. Its highest flag is
  // tested first: on the second run _SOLVED_2 is not yet set, so _SOLVED_3 stays clear, and then
  // _SOLVED_1 lets _SOLVED_2 be set. In the opposite order one run would climb the whole ladder.
  commands.insert(commands.begin(), counter.begin(), counter.end());
}

// The flags fill in order, so the number set is the number of runs; a fourth run still gives 3.
int GalleryPlayTest::SolvedRuns() const {
  int runs = 0;
  for (const char* flag : {"_SOLVED_1", "_SOLVED_2", "_SOLVED_3"}) runs += HasFlag(flag) ? 1 : 0;
  return runs;
}

bool GalleryPlayTest::HasFlag(const std::string& flag) const { return EngineTest::HasFlag(*player, flag); }

void GalleryPlayTest::ProgramFrame() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  // The update takes its time in units of 10 ms, so a frame of 16 ms is passed as 1.6.
  menu->Update(kFrameMilliseconds / 10.0f);
  menu->Draw(*g);
  g->EndFrame();
}

void GalleryPlayTest::Frames(int milliseconds) {
  // Rounds up to whole frames: 100 ms gives 7 frames, 50 ms gives 4, and 0 gives none.
  for (int elapsed = 0; elapsed < milliseconds; elapsed += kFrameMilliseconds) ProgramFrame();
}

void GalleryPlayTest::EnterScreen(const std::string& screen) {
  Engine::ScreenSelect& screens = Screens();
  const int index = screens.screens.IndexOfName(screen);
  ASSERT_GE(index, 0) << screen;
  screens.ChangeScreen(index);
  // The change is over when the new screen is current, none is pending, the black cover is gone
  // and the freeze has run out. The limit of 1000 frames keeps a stuck change from hanging the
  // test.
  for (int frame = 0; frame < 1000 && (screens.currentScreen != index || screens.pendingScreen != -1 ||
                                       screens.blackAlpha != 0 || screens.freezeTime > 0);
       ++frame)
    ProgramFrame();
  ASSERT_EQ(screens.currentScreen, index);
  ProgramFrame();
}

// As the Board passes the mouse on: the script globals first.
void GalleryPlayTest::Move(int x, int y) {
  Engine::SetScriptMouse(x, y, 0);
  menu->MouseMove(x, y);
}
void GalleryPlayTest::Down(int x, int y) {
  Engine::SetScriptMouse(x, y, 1);
  // The pointer is moved to the spot before the press, so the menu has its position even when no
  // move step came before.
  menu->MouseMove(x, y);
  menu->MouseDown(x, y, 1);
}
void GalleryPlayTest::Up(int x, int y) {
  Engine::SetScriptMouse(x, y, 0);
  menu->MouseMove(x, y);
  menu->MouseUp(x, y, 0);
}

::testing::AssertionResult GalleryPlayTest::Replay(const std::vector<GalleryStep>& steps) {
  for (const GalleryStep& step : steps) {
    const int* v = step.values;
    switch (step.kind) {
      case GalleryStep::kClick:
      case GalleryStep::kSkip: {
        const int x = step.kind == GalleryStep::kSkip ? kHelpX : v[0];
        const int y = step.kind == GalleryStep::kSkip ? kHelpY : v[1];
        // The pointer rests a tenth of a second before the press, as the
        // X replay does it.
        Move(x, y);
        Frames(100);
        Down(x, y);
        Frames(50);
        Up(x, y);
        ProgramFrame();
        break;
      }
      case GalleryStep::kDrag: {
        // A count of zero or less still makes one move, so a frame is drawn with the pointer at
        // the end point before the release.
        const int steps = std::max(1, v[4]);
        Move(v[0], v[1]);
        Frames(100);
        Down(v[0], v[1]);
        ProgramFrame();
        for (int i = 1; i <= steps; ++i) {
          // Each point is worked out from the start, multiplying before dividing, so rounding does
          // not add up and the last move lands on the end. From 100 to 200 in 3 moves it gives
          // 133, 166 and 200.
          Move(v[0] + (v[2] - v[0]) * i / steps, v[1] + (v[3] - v[1]) * i / steps);
          ProgramFrame();
        }
        Up(v[2], v[3]);
        ProgramFrame();
        break;
      }
      case GalleryStep::kDown:
        Down(v[0], v[1]);
        ProgramFrame();
        break;
      case GalleryStep::kMove:
        Move(v[0], v[1]);
        ProgramFrame();
        break;
      case GalleryStep::kUp:
        Up(v[0], v[1]);
        ProgramFrame();
        break;
      case GalleryStep::kWait:
        Frames(v[0]);
        break;
      case GalleryStep::kUntil: {
        auto near = [](int a, int b) { return std::abs(a - b) <= 30; };
        Engine::Color seen{};
        bool shown = false;
        // The pixel is looked at before a frame is made, so a colour already showing costs no game
        // time. The last look comes at 14992 ms.
        for (int elapsed = 0; elapsed <= kUntilMilliseconds && !shown; elapsed += kFrameMilliseconds) {
          seen = PixelAt(v[0], v[1]);
          shown = near(seen.red, (step.colour >> 16) & 0xFF) && near(seen.green, (step.colour >> 8) & 0xFF) &&
                  near(seen.blue, step.colour & 0xFF);
          if (!shown) ProgramFrame();
        }
        if (!shown)
          return ::testing::AssertionFailure() << "line " << step.line << ": (" << v[0] << ", " << v[1] << ") showed "
                                               << int(seen.red) << "," << int(seen.green) << "," << int(seen.blue);
        break;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace EngineTest
