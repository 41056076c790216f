// The help button: hints on the current screen, on a close-up of it, on an
// inventory item's own close-up, along the route of navigation clicks (with
// the teleport offer), and the skip of a mini-game with its meter.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <ostream>

#include "app/ScriptBridge.h"
#include "scene/KelFile.h"
#include "tests/support/ScreenTestSupport.h"

using namespace Engine;
using EngineTest::ScreenTest;

namespace {

// teleport_text() answers the application string TELEPORT; with an argument
// it sets it, as the panel's script does to decline the offer.
int TeleportText(lua_State* state) {
  GameApp* game = TheGame();
  if (!game) return 0;
  if (lua_gettop(state) >= 1) game->SetString("TELEPORT", lua_tostring(state, 1) ? lua_tostring(state, 1) : "");
  lua_pushstring(state, game->GetString("TELEPORT").c_str());
  return 1;
}

class HintTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScene("gui_panel", "");
    WriteScript("gui_panel", R"(class_gui_panel = {}
      function class_gui_panel._teleport()
        log("teleport " .. teleport_text())
        if decline_teleport then teleport_text("") end
      end)");
    WriteScene("cursors", R"(<object><properties name="arrow"/><frame w="8" h="8"/></object>
      <object><properties name="down"/><frame w="8" h="8"/></object>)");
    dir.Write("data/xml/main.xml", "<items/>");
  }

  // Screen i of a chain: "next" leads to screen i + 1, the back navigation
  // to i - 1, and "spot" is where the scripts mark something to do.
  void WriteChainScreen(int i, int last, bool hint, const std::string& extra = "") {
    std::string body = "<init>" + std::string(hint ? "<action name=\"HINT\" script=\"HINT=spot\"/>" : "") + "</init>";
    body += R"(<object><properties name="spot" x="100" y="100"/><frame w="10" h="10"/></object>)";
    if (i < last)
      body +=
          "<object><properties name=\"next\" x=\"200\" y=\"100\"/><frame w=\"10\" h=\"10\"/>"
          "<script script=\"CURSOR=arrow\"><action name=\"CLICK\" script=\"NAV=s" +
          std::to_string(i + 1) + "\"/></script></object>";
    if (i > 0)
      body += "<object><properties name=\"nav_back\" dummy=\"1\"/><script><action name=\"CLICK\" script=\"NAV=s" +
              std::to_string(i - 1) + "\"/></script></object>";
    WriteScene("s" + std::to_string(i), body + extra);
  }

  void StartGame() {
    Start();
    lua_register(ScriptState(), "teleport_text", TeleportText);
    player->mDataFolder = "xml";
    player->LoadItems("main", -1);
  }

  // Screens s0 .. s<last> of the chain, entered on the first.
  void StartChain(int last, int hintAt) {
    for (int i = 0; i <= last; ++i) WriteChainScreen(i, last, i == hintAt);
    StartGame();
    for (int i = 0; i <= last; ++i) AddScreen("s" + std::to_string(i));
  }

  KelObject* Object(int screen, const std::string& name) { return SceneOf(screen).FindObject(name); }
};

struct RouteCase {
  const char* name;
  int last;            // the chain s0 .. s<last>
  int hintAt;          // the screen whose HINT action marks something (-1: none)
  bool closeUp;        // the mark is in a close-up of the hint screen instead
  int start;           // the screen the help is asked on
  bool decline;        // the panel declines the teleport offer
  const char* marked;  // object of the start screen marked as the way, "" for none
  bool backNavigationHint;
  const char* events;
  const char* tip;
};
void PrintTo(const RouteCase& row, std::ostream* out) { *out << row.name; }

class RouteTable : public HintTest, public ::testing::WithParamInterface<RouteCase> {};

// The tests follow a depth limit of eight navigation steps: a mark eight
// steps away is found, nine is not.
TEST_P(RouteTable, PointsTheFirstStepOfTheShortestRoute) {
  const RouteCase& row = GetParam();
  for (int i = 0; i <= row.last; ++i) {
    std::string extra;
    if (row.closeUp && i == row.hintAt)
      extra = R"(<object><properties name="opener" x="300" y="100"/><frame w="10" h="10"/>
        <script script="CURSOR=arrow"><action name="CLICK" script="NAV=drawer"/></script></object>)";
    WriteChainScreen(i, row.last, i == row.hintAt && !row.closeUp, extra);
  }
  if (row.closeUp)
    WriteScene("drawer", "<init script=\"PARENT=s" + std::to_string(row.hintAt) +
                             R"("><action name="HINT" script="HINT=spot"/></init>
      <object><properties name="spot" x="100" y="100"/><frame w="10" h="10"/></object>)");
  StartGame();
  for (int i = 0; i <= row.last; ++i) AddScreen("s" + std::to_string(i));
  if (row.closeUp) AddScreen("drawer");
  if (row.decline) RunScriptString("decline_teleport = true");
  Screens().ChangeScreen(row.start);
  ClearEvents();

  Screens().HandleCommand("hint", "");
  EXPECT_EQ(Events(), row.events);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), row.tip);
  const int start = row.start;
  for (const std::unique_ptr<KelObject>& object : SceneOf(start).objects)
    EXPECT_EQ(object->hint, object->name == row.marked) << object->name;
  EXPECT_EQ(SceneOf(start).backNavigationHint, row.backNavigationHint);
  const bool pointed = *row.marked || row.backNavigationHint;
  EXPECT_EQ(player->fHint, pointed ? 0.0f : 1.0f);
  EXPECT_EQ(player->mUsedHints, 0);  // neither pointing the way nor a teleport counts
  // The probes leave no marks behind on the screens they looked at.
  for (int i = 0; i < Screens().screens.Count(); ++i) {
    if (i == start) continue;
    for (const std::unique_ptr<KelObject>& object : SceneOf(i).objects) EXPECT_FALSE(object->hint) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RouteTable,
    ::testing::Values(RouteCase{"one_step", 3, 1, false, 0, true, "next", false, "teleport S1", ""},
                      RouteCase{"two_steps", 3, 2, false, 0, true, "next", false, "teleport S2", ""},
                      RouteCase{"eight_steps", 9, 8, false, 0, true, "next", false, "teleport S8", ""},
                      RouteCase{"nine_steps", 9, 9, false, 0, true, "", false, "", "NOTHINGTODO"},
                      RouteCase{"nothing_anywhere", 3, -1, false, 0, true, "", false, "", "NOTHINGTODO"},
                      // The teleport offer names the screen the close-up belongs to.
                      RouteCase{"close_up", 3, 2, true, 0, true, "next", false, "teleport S2", ""},
                      RouteCase{"back_navigation", 3, 0, false, 2, true, "", true, "teleport S0", ""},
                      RouteCase{"teleport_taken", 3, 2, false, 0, false, "", false, "teleport S2", ""}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(HintTest, TheRouteSearchStopsAtItsDepthLimit) {
  StartChain(9, 8);
  for (int i = 0; i < Screens().screens.Count(); ++i) Record(i).visited = false;
  int item = -1, found = -1;
  EXPECT_EQ(Screens().FindHintPath(0, 0, &item, &found, 0), 8);
  EXPECT_EQ(found, 8);
  EXPECT_EQ(Record(0).items[static_cast<size_t>(item)].name, "next");
  for (int i = 0; i < Screens().screens.Count(); ++i) Record(i).visited = false;
  item = -1;
  found = -1;
  EXPECT_EQ(Screens().FindHintPath(1, 0, &item, &found, 1), 7);
  // Started one screen further back, the same mark lies beyond the limit.
  for (int i = 0; i < Screens().screens.Count(); ++i) Record(i).visited = false;
  item = -1;
  EXPECT_EQ(Screens().FindHintPath(0, 1, &item, nullptr, 0), ScreenSelect::kNoRoute);
  EXPECT_EQ(item, -1);
}

TEST_F(HintTest, AMarkOnTheScreenItselfStaysAsTheHint) {
  WriteSound("gui/hint");
  StartChain(1, 0);
  Screens().ChangeScreen(0);
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Object(0, "spot")->hint);
  EXPECT_EQ(player->fHint, 0.0f);
  EXPECT_EQ(player->mUsedHints, 1);
  EXPECT_TRUE(Playing("gui/hint"));
  EXPECT_TRUE(Screens().hintMarker);
  // The meter is empty now.
  Screens().HandleCommand("hint", "");
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "HINT_RELOAD");
  EXPECT_EQ(player->mUsedHints, 1);
  // The next press on the screen takes the mark away.
  Screens().MouseDown(900, 700, 1);
  EXPECT_FALSE(Object(0, "spot")->hint);
}

TEST_F(HintTest, AHintInACloseUpMarksWhatOpensIt) {
  WriteSound("gui/hint");
  WriteScene("s0", R"(<object><properties name="opener" x="300" y="100"/><frame w="10" h="10"/>
      <script script="CURSOR=arrow"><action name="CLICK" script="NAV=s0_drawer"/></script></object>)");
  WriteScene("s0_drawer", R"(<init script="PARENT=s0"><action name="HINT" script="HINT=spot"/></init>
      <object><properties name="spot" x="100" y="100"/><frame w="10" h="10"/></object>)");
  StartGame();
  const int room = AddScreen("s0");
  const int drawer = AddScreen("s0_drawer");
  Screens().ChangeScreen(room);
  EXPECT_TRUE(Screens().ChooseHint(room, false));
  EXPECT_FALSE(Object(room, "opener")->hint);  // a probe marks nothing
  EXPECT_FALSE(Playing("gui/hint"));
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Object(room, "opener")->hint);
  EXPECT_FALSE(Object(drawer, "spot")->hint);
  EXPECT_TRUE(Playing("gui/hint"));
  EXPECT_EQ(player->mUsedHints, 1);
}

TEST_F(HintTest, AnInventoryItemWhoseCloseUpHasSomethingToDoIsMarked) {
  WriteScene("items", R"(<object><properties name="_lantern" x="40" y="40"/><frame w="20" h="20"/></object>
      <object><properties name="lantern" x="40" y="40"/><frame w="20" h="20"/></object>)");
  WriteScene("lantern_zoom", R"(<init><action name="HINT" script="HINT=wick"/></init>
      <object><properties name="wick" x="100" y="100"/><frame w="10" h="10"/></object>)");
  WriteChainScreen(0, 0, false);
  StartGame();
  const int room = AddScreen("s0");
  const int zoom = AddScreen("lantern_zoom");
  player->AddToInventory("lantern");
  player->mItems.back().zoomScreen = zoom;
  Screens().ChangeScreen(room);
  // The inventory markers are refreshed with every screen change and press.
  EXPECT_TRUE(player->mItems.back().plus);
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Screens().inventoryScene->FindObject("_lantern")->hint);
  EXPECT_EQ(player->fHint, 0.0f);
  EXPECT_EQ(player->mUsedHints, 1);
}

// A mini-game that can be skipped; Skip answers as told.
struct SkippablePuzzle : CEventListener {
  explicit SkippablePuzzle(bool handled) : CEventListener(kBare, nullptr), handled(handled) {}
  bool CanSkip() override { return true; }
  bool Skip() override {
    ++skips;
    return handled;
  }
  bool handled;
  int skips = 0;
};

TEST_F(HintTest, TheSkipMeterFillsAtOnceWithoutASkipTime) {
  WriteSound("gui/hint_ready");
  StartChain(0, -1);
  auto owned = std::make_unique<SkippablePuzzle>(true);
  SkippablePuzzle* puzzle = owned.get();
  Record(0).puzzle = std::move(owned);
  Screens().ChangeScreen(0);
  Screens().HandleCommand("hint", "");
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "SKIP_RELOAD");
  SetScriptNumber("SKIPTIME", 0);
  Screens().Update(1.0f);
  EXPECT_EQ(puzzle->skipMeter, 1.0f);
  EXPECT_TRUE(Playing("gui/hint_ready"));
  EXPECT_EQ(GetScriptNumber("SKIP_VALUE"), 0);
  ForgetSounds();
  Screens().Update(1.0f);
  EXPECT_FALSE(Playing("gui/hint_ready"));  // it sounds once, when the meter fills
  EXPECT_EQ(GetScriptNumber("SKIP_VALUE"), 1);
  // With ten seconds to fill, one second of frames gives a tenth.
  puzzle->skipMeter = 0;
  SetScriptNumber("SKIPTIME", 10);
  for (int i = 0; i < 100; ++i) Screens().Update(1.0f);
  EXPECT_NEAR(puzzle->skipMeter, 0.1f, 1e-4);
  // A modal dialog stops the meter.
  DialogModal::openModalCount = 1;
  Screens().Update(100.0f);
  EXPECT_NEAR(puzzle->skipMeter, 0.1f, 1e-4);
}

TEST_F(HintTest, SkippingAMiniGameRunsItsScreensSolvedAndSkip) {
  WriteScene("board", R"(<init><action name="SOLVED" script="log=solved_board NAV=s0"/>
      <action name="SKIP" script="log=skip_board"/></init>)");
  WriteScene("s0", R"(<init><action name="SKIP" script="log=skip_s0"/></init>)");
  StartGame();
  const int room = AddScreen("s0");
  const int board = AddScreen("board");
  Record(room).fade = false;  // SOLVED's navigation happens at once
  for (bool handled : {true, false}) {
    auto owned = std::make_unique<SkippablePuzzle>(handled);
    SkippablePuzzle* puzzle = owned.get();
    Record(board).puzzle = std::move(owned);
    Screens().ChangeScreen(board);
    ClearEvents();
    puzzle->skipMeter = 1.0f;
    const int skips = player->mUsedSkips, hints = player->mUsedHints;
    Screens().HandleCommand("hint", "");
    EXPECT_EQ(puzzle->skips, 1);
    EXPECT_EQ(puzzle->skipMeter, 0.0f);
    EXPECT_EQ(player->mUsedSkips, skips + 1);
    EXPECT_EQ(player->mUsedHints, hints + 1);
    // SOLVED leaves the board; SKIP is still the board's.
    EXPECT_EQ(Events(), handled ? "" : "solved_board, skip_board");
    EXPECT_EQ(Screens().currentScreen, handled ? board : room);
  }
}

}  // namespace
