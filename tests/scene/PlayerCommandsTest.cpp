/*
 * Checks the script language of the game, from text to effect. ParseScript splits a text into
 * commands, CommandCode turns each word into a number, BindCommandTargets ties arguments to scene
 * objects, and a run then changes objects, flags, animations, strings or timers. Tables cover
 * parsing, codes, conditions and targets row by row, and single tests cover the rest. Most of them
 * build a screen, run a script and look at its objects. Delayed commands wait in mTimedCommands
 * until Update has counted their time down; Update counts in hundredths of a second, so 1.6 stands
 * for a frame of 0.016 seconds.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/DialogModal.h"
#include "framework/Random.h"
#include "tests/support/PlayerTestSupport.h"

using namespace Engine;
using EngineTest::PlayerTest;

namespace {

// What the parser alone decides about a command. The stop mark is set by a leading '#'.
struct ParsedCommand {
  int code;
  bool stop;
  std::string argument;
};

struct ParseCase {
  const char* text;
  std::vector<ParsedCommand> expected;
};
// googletest finds this overload by the argument's type and uses it to print the row. Tabs and
// line breaks are written as escapes so that a row stays on one line and the separator cases can
// be told apart.
void PrintTo(const ParseCase& row, std::ostream* out) {
  *out << '"';
  for (const char* c = row.text; *c; ++c) *out << (*c == '\t' ? "\\t" : *c == '\n' ? "\\n" : std::string(1, *c));
  *out << '"';
}

class ParseScriptTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseScriptTable, GivesTheCommands) {
  std::vector<ScriptCommand> commands;
  ASSERT_TRUE(Player::ParseScript(GetParam().text, commands));
  const std::vector<ParsedCommand>& expected = GetParam().expected;
  ASSERT_EQ(commands.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(commands[i].code, expected[i].code) << i;
    EXPECT_EQ(commands[i].stop, expected[i].stop) << i;
    EXPECT_EQ(commands[i].argument, expected[i].argument) << i;
    // Parsing does not know the scene: the target stays null until BindCommandTargets fills it in.
    EXPECT_EQ(commands[i].target, nullptr) << i;
  }
}

// A known word keeps only what follows its first '=', so "SET=B=C" gives "B=C". An unknown word
// gets code 0 and keeps its whole text, with "=(null)" added when it has no '='; a lone '#' is
// thus an empty unknown word with the argument "=(null)". Words match in either case but arguments
// keep theirs. Runs of separators give no empty commands.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseScriptTable,
    ::testing::Values(ParseCase{"#HIDE=LAMP;SHOW=KEY  SET=DOOR_OPEN",
                                {{2, true, "LAMP"}, {4, false, "KEY"}, {21, false, "DOOR_OPEN"}}},
                      ParseCase{"hide=lamp", {{2, false, "lamp"}}},
                      ParseCase{"MUSIC=forest", {{0, false, "MUSIC=forest"}}},
                      ParseCase{"MUSIC", {{0, false, "MUSIC=(null)"}}}, ParseCase{"SET=B=C", {{21, false, "B=C"}}},
                      ParseCase{"A=B=C", {{0, false, "A=B=C"}}}, ParseCase{"SHOW", {{4, false, ""}}},
                      ParseCase{"SHOW=", {{4, false, ""}}}, ParseCase{"  ;; ; ", {}}, ParseCase{"", {}},
                      // Only blanks and ';' separate: a tab or a line break stays in the word.
                      ParseCase{"HIDE\tX;SHOW=\nY", {{0, false, "HIDE\tX=(null)"}, {4, false, "\nY"}}},
                      ParseCase{"#", {{0, true, "=(null)"}}},
                      ParseCase{"ELSE DELAY=RND25 BREAK", {{11, false, ""}, {56, false, "RND25"}, {110, false, ""}}}));

TEST(ParseScript, AMissingTextAnswersFalseAndLeavesTheList) {
  std::vector<ScriptCommand> commands(2);
  EXPECT_FALSE(Player::ParseScript(nullptr, commands));
  EXPECT_EQ(commands.size(), 2u);
  // A parsed text replaces the old contents and does not add to them: the two entries become one.
  EXPECT_TRUE(Player::ParseScript("SHOW=A", commands));
  EXPECT_EQ(commands.size(), 1u);
}

struct CodeCase {
  const char* word;
  int code;
};
void PrintTo(const CodeCase& row, std::ostream* out) { *out << row.word << " " << row.code; }

class CommandCodeTable : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CommandCodeTable, IgnoresCase) { EXPECT_EQ(Player::CommandCode(GetParam().word), GetParam().code); }

// The whole word has to match, so one letter more or less than SETALIAS gives 0, the code of
// unknown words. Apply3 and Apply4 share code 1 with APPLY, while Lock1 is a word of its own with
// code 103.
INSTANTIATE_TEST_SUITE_P(Rows, CommandCodeTable,
                         ::testing::Values(CodeCase{"setalias", 109}, CodeCase{"SetAlias", 109},
                                           CodeCase{"SETALIAS", 109}, CodeCase{"SETALIASX", 0}, CodeCase{"SETALIA", 0},
                                           CodeCase{"", 0}, CodeCase{"apply3", 1}, CodeCase{"Apply4", 1},
                                           CodeCase{"click", 7}, CodeCase{"uv_lamp", 94}, CodeCase{"Lock1", 103},
                                           CodeCase{"break", 110}, CodeCase{"IfNotClue", 77}, CodeCase{"spawn", 0},
                                           CodeCase{"solved", 0}));

// The words stand in the order of their codes. As each code must be larger than the one before,
// starting from 0, an unknown or repeated word fails at once. A new word has to be inserted at the
// place its code demands, and the count of 105 raised with it.
TEST(CommandCode, EveryCodeButTheFiveWithoutWordHasOne) {
  // Every word of the vocabulary, by code; the codes 25, 26, 85, 96, 100 have none.
  const char* const words[] = {
      "APPLY",     "HIDE",       "HIDENOW",   "SHOW",       "SHOWNOW",      "INVISIBLE", "CLICK",       "USE",
      "IFVISIBLE", "IFACTIVE",   "ELSE",      "IFRND",      "IFHAVE",       "IFNOTHAVE", "IFHIDDEN",    "IFUSED",
      "IFCOUNT",   "IFSET",      "IFCLEAR",   "GROUP",      "SET",          "CLEAR",     "FREEZE",      "DIALOG",
      "TIP",       "ACH",        "ADD",       "REMOVE",     "DISABLE",      "ENABLE",    "FORCECENTER", "HOSCENE",
      "DARKNESS",  "BLINK",      "STARS",     "ACTION",     "IFDISABLED",   "IFENABLED", "QUAKE",       "TRANSITION",
      "TELEPORT",  "ZPARAM",     "PARALLAX",  "PLAY",       "PAUSE",        "LOOP",      "ONEWAY",      "REVERSE",
      "NOSMOOTH",  "LASTFRAME",  "CYCLE",     "NOLOOP",     "STOP",         "DELAY",     "NAV",         "SFX",
      "SFXSTOP",   "GUI",        "FADE",      "ALPHASPEED", "DELETEACTION", "CURSOR",    "CURSORX",     "CURSORY",
      "CURSORANG", "INDOOR",     "OUTDOOR",   "WATER",      "PARENT",       "TOP",       "CLUE",        "CLUEREMOVE",
      "IFCLUE",    "IFSCENE",    "IFNOTCLUE", "IFSURVEY",   "CLUEREF",      "INTRO",     "OVERLAY",     "HINT",
      "INTROSTOP", "INTROSPEED", "QUIT",      "DIARY",      "CLEANVIDEOS",  "SHUTDOWN",  "PUZZLE",      "CMD",
      "STORY",     "FLASHLIGHT", "UV_LAMP",   "RAIN",       "MCLEAR",       "MSHOW",     "MHIDE",       "HELP",
      "LOCK",      "LOCK1",      "COLOR",     "DX",         "DY",           "FX",        "ALIAS",       "SETALIAS",
      "BREAK"};
  std::set<int> codes;
  int previous = 0;
  for (const char* word : words) {
    int code = Player::CommandCode(word);
    EXPECT_GT(code, previous) << word;
    previous = code;
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 105u);
  for (int none : {25, 26, 85, 96, 100}) EXPECT_EQ(codes.count(none), 0u);
}

}  // namespace

// Objects X and Y start hidden, Z visible; the flags are set before the run.
struct RunnerCase {
  const char* script;
  std::vector<std::string> flags;
  std::set<std::string> visible;
};
void PrintTo(const RunnerCase& row, std::ostream* out) {
  *out << row.script << " with";
  for (const std::string& flag : row.flags) *out << " " << flag;
}

class RunnerTable : public PlayerTest, public ::testing::WithParamInterface<RunnerCase> {};

TEST_P(RunnerTable, LeavesTheseObjectsVisible) {
  int screen = AddScreen("room", {"x", "y", "z"});
  Object(screen, "x")->hidden = true;
  Object(screen, "y")->hidden = true;
  // The flags are written straight into the player's list, so these rows do not depend on the SET
  // command.
  player->SF = GetParam().flags;
  // No object is called INIT, so the item has no object of its own. That is why the row with a
  // bare HIDE hides nothing.
  Player::Item& item = AddItem(screen, "INIT");
  EXPECT_TRUE(Run(GetParam().script, &item, screen));
  std::set<std::string> visible;
  for (const char* name : {"x", "y", "z"})
    if (Shown(Object(screen, name))) visible.insert(name);
  EXPECT_EQ(visible, GetParam().visible) << GetParam().script;
}

// A false condition skips one command, not the rest: without A, "IFSET=A SHOW=X SHOW=Y" skips
// SHOW=X and runs SHOW=Y. One false condition in a chain is enough, even if a later one is true. A
// skipped BREAK or '#' command does not end the list. After "IFSET=A ELSE SHOW=Y HIDE=Z" without
// A, SHOW=Y runs and HIDE=Z is skipped; with A it is the other way round. Flags are
// case-sensitive, and one CLEAR undoes two SETs.
INSTANTIATE_TEST_SUITE_P(
    Rows, RunnerTable,
    ::testing::Values(
        // Consecutive conditions guard the one command after them.
        RunnerCase{"IFSET=A IFSET=B SHOW=X HIDE=Z", {"A", "B"}, {"x"}},
        RunnerCase{"IFSET=A IFSET=B SHOW=X HIDE=Z", {"A"}, {}}, RunnerCase{"IFSET=A IFSET=B SHOW=X HIDE=Z", {"B"}, {}},
        RunnerCase{"IFSET=A SHOW=X SHOW=Y", {}, {"y", "z"}},
        RunnerCase{"IFSET=A SHOW=X ELSE SHOW=Y", {"A"}, {"x", "z"}},
        RunnerCase{"IFSET=A SHOW=X ELSE SHOW=Y", {}, {"y", "z"}},
        // After an ELSE that ran, running stays off for one command.
        RunnerCase{"IFSET=A ELSE SHOW=Y HIDE=Z", {}, {"y", "z"}}, RunnerCase{"IFSET=A ELSE SHOW=Y HIDE=Z", {"A"}, {}},
        RunnerCase{"#SHOW=X HIDE=Z", {}, {"x", "z"}}, RunnerCase{"SHOW=X BREAK HIDE=Z", {}, {"x", "z"}},
        RunnerCase{"IFSET=A BREAK HIDE=Z", {}, {}}, RunnerCase{"IFSET=A #SHOW=X SHOW=Y", {}, {"y", "z"}},
        RunnerCase{"IFSET=A IFENABLED=Z SHOW=X", {}, {"z"}}, RunnerCase{"IFCLEAR=A SHOW=X", {}, {"x", "z"}},
        RunnerCase{"SET=A IFSET=A SHOW=X", {}, {"x", "z"}}, RunnerCase{"SET=A SET=A CLEAR=A IFSET=A SHOW=X", {}, {"z"}},
        RunnerCase{"SET=a IFSET=A SHOW=X", {}, {"z"}}, RunnerCase{"IFSURVEY SHOW=X ELSE SHOW=Y", {}, {"y", "z"}},
        RunnerCase{"IFVISIBLE=Z SHOW=X IFHIDDEN=Z SHOW=Y", {}, {"x", "z"}},
        RunnerCase{"IFVISIBLE=NOSUCH SHOW=X", {}, {"x", "z"}}, RunnerCase{"IFCLUE IFNOTCLUE SHOW=X", {}, {"x", "z"}},
        RunnerCase{"DISABLE=Z IFDISABLED=Z SHOW=X IFACTIVE=Z SHOW=Y", {}, {"x", "z"}},
        RunnerCase{"INVISIBLE=Z IFHIDDEN=Z SHOW=X", {}, {"x"}}, RunnerCase{"HIDE SHOW=X", {}, {"x", "z"}}));

// The answer tells whether there was a list to run, not whether anything in it took effect: the
// second list ends at BREAK before SHOW=X and still answers true.
TEST_F(PlayerTest, AnEmptyListAnswersFalseAndEveryOtherTrue) {
  int screen = AddScreen("room", {"x"});
  EXPECT_FALSE(player->RunCommandList({}, nullptr, true));
  EXPECT_TRUE(Run("IFSET=A", nullptr, screen));
  EXPECT_TRUE(Run("BREAK SHOW=X", nullptr, screen));
  EXPECT_TRUE(Run("#IFSURVEY SHOW=X", nullptr, screen));
}

TEST_F(PlayerTest, TimeValuesStayWithinTheirBounds) {
  EXPECT_FLOAT_EQ(Player::ParseTimeValue("1.5"), 1.5f);
  // Text after the number is ignored, and text without a leading number counts as 0.
  EXPECT_FLOAT_EQ(Player::ParseTimeValue("2.5s"), 2.5f);
  EXPECT_FLOAT_EQ(Player::ParseTimeValue(""), 0.0f);
  EXPECT_FLOAT_EQ(Player::ParseTimeValue("soon"), 0.0f);
  EXPECT_FLOAT_EQ(Player::ParseTimeValue("rnd25"), 0.0f);  // only capitals start a range
  EXPECT_FLOAT_EQ(Player::ParseTimeValue("nan"), 0.0f);
  struct Range {
    const char* text;
    float low, high;
  };
  // Fixed seeds make the random values, and with them the result of the test, repeatable.
  SeedRand(1234);
  // The two characters after RND are the ends of the range, one digit each. A first digit that is
  // 0 or absent counts as 0.5, and a second that is absent or no digit counts as 0. So "RND04"
  // runs from 0.5 to 4 and "RND2x" from 2 down to 0, which is why the checks below sort the two
  // ends.
  for (const Range& range :
       {Range{"RND25", 2.0f, 5.0f}, Range{"RND04", 0.5f, 4.0f}, Range{"RND2x", 0.0f, 2.0f}, Range{"RND", 0.0f, 0.5f}}) {
    // Both start outside every range above, so the first value replaces them. That smallest ends
    // below largest shows that the value really varies.
    float smallest = 100, largest = -100;
    for (int i = 0; i < 300; ++i) {
      float v = Player::ParseTimeValue(range.text);
      smallest = std::min(smallest, v);
      largest = std::max(largest, v);
    }
    EXPECT_GE(smallest, std::min(range.low, range.high)) << range.text;
    EXPECT_LE(largest, std::max(range.low, range.high)) << range.text;
    EXPECT_LT(smallest, largest) << range.text;
  }
  // "RND" runs from 0.5 down towards 0, never reaching it; "RND25" never reaches 5.
  SeedRand(99);
  for (int i = 0; i < 300; ++i) {
    EXPECT_GT(Player::ParseTimeValue("RND"), 0.0f);
    EXPECT_LT(Player::ParseTimeValue("RND25"), 5.0f);
  }
  SeedRand(7);
  float first = Player::ParseTimeValue("RND19");
  SeedRand(7);
  EXPECT_EQ(Player::ParseTimeValue("RND19"), first);
}

// Which object each word changes: self is the item's object "lamp", the
// argument may name "door" (bound), or "nothing" (no such object).
struct TargetCase {
  const char* script;
  bool selfChanged;
  bool doorChanged;
};
void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.script; }

class TargetTable : public PlayerTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTable, ActsOnTheRightObject) {
  int screen = AddScreen("room", {"lamp", "door"});
  Player::Item& lamp = AddItem(screen, "lamp");
  KelObject* self = Object(screen, "lamp");
  KelObject* door = Object(screen, "door");
  // Only these fields are compared. A row for a word that changes some other field would look like
  // no change until the field is added here.
  auto snapshot = [](const KelObject* o) {
    return std::make_tuple(o->hidden, o->state, o->invisible, o->centre, o->blink, o->glint, o->x, o->alphaSpeed,
                           o->tint[0], o->tint[1]);
  };
  auto selfBefore = snapshot(self);
  auto doorBefore = snapshot(door);
  Run(GetParam().script, &lamp, screen);
  EXPECT_EQ(snapshot(self) != selfBefore, GetParam().selfChanged) << GetParam().script;
  EXPECT_EQ(snapshot(door) != doorBefore, GetParam().doorChanged) << GetParam().script;
}

// For words such as HIDE the argument picks the object and a missing one means self, but a name
// without an object changes nothing and does not fall back to self. For ALPHASPEED, BLINK, COLOR
// and DX the argument is a value, so "ALPHASPEED=door" still acts on self. APPLY=door changes both
// objects. An unknown colour changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, TargetTable,
    ::testing::Values(TargetCase{"HIDE", true, false}, TargetCase{"HIDE=door", false, true},
                      TargetCase{"HIDE=nothing", false, false}, TargetCase{"INVISIBLE", true, false},
                      TargetCase{"DISABLE", true, false}, TargetCase{"DISABLE=door", false, true},
                      TargetCase{"DISABLE=nothing", false, false}, TargetCase{"FORCECENTER=door", false, true},
                      TargetCase{"APPLY=door", true, true}, TargetCase{"APPLY2", true, false},
                      TargetCase{"BLINK=3", true, false}, TargetCase{"ALPHASPEED=door", true, false},
                      TargetCase{"STARS=door", false, true}, TargetCase{"STARS=0", false, false},
                      TargetCase{"STARS", true, false}, TargetCase{"COLOR=green", true, false},
                      TargetCase{"COLOR=orange", false, false}, TargetCase{"DX=20", true, false},
                      TargetCase{"MCLEAR=door", false, false}, TargetCase{"CLICK=door", false, false}));

TEST_F(PlayerTest, ConditionsWithoutTheirObjectAnswerTrue) {
  int screen = AddScreen("room", {"door"});
  Object(screen, "door")->hidden = true;
  // With neither argument nor item there is no object to ask, and the command that follows must
  // then still run.
  for (const char* condition : {"IFVISIBLE", "IFHIDDEN", "IFACTIVE", "IFDISABLED", "IFENABLED"})
    EXPECT_TRUE(player->RunCommand(Player::CommandCode(condition), "", nullptr, nullptr, nullptr, true)) << condition;
  Player::Item& door = AddItem(screen, "door");
  // The codes 9 and 15 are IFVISIBLE and IFHIDDEN. With the hidden door as their object they give
  // opposite answers.
  EXPECT_FALSE(player->RunCommand(9, "", door.sceneObject, nullptr, &door, true));
  EXPECT_TRUE(player->RunCommand(15, "", door.sceneObject, nullptr, &door, true));
}

TEST_F(PlayerTest, HideSetsTheItemPositionForTheScripts) {
  int screen = AddScreen("room", {"lamp"});
  KelObject* lamp = Object(screen, "lamp");
  lamp->x = 120.75f;
  lamp->y = -40.5f;
  // The fraction is cut off towards zero, not rounded down: -40.5 becomes -40 and 120.75 becomes
  // 120.
  Run("HIDE=lamp", nullptr, screen);
  EXPECT_TRUE(lamp->hidden);
  EXPECT_EQ(GetScriptNumber("ITEM_X"), 120.0f);
  EXPECT_EQ(GetScriptNumber("ITEM_Y"), -40.0f);
}

TEST_F(PlayerTest, MovesBlinksAndTints) {
  int screen = AddScreen("room", {"lamp"});
  Player::Item& lamp = AddItem(screen, "lamp");
  KelObject* self = lamp.sceneObject;
  self->loadX = 100;
  self->x = 130;
  self->loadY = 50;
  self->y = 50;
  // DX and DY count from the loaded position, not from the current one: x becomes 100 + 20 = 120
  // although it was 130, so repeating the command does not add up. Colour names ignore case.
  Run("DX=20 DY=-5 BLINK=3 ALPHASPEED=4.5 COLOR=Purple", &lamp, screen);
  EXPECT_EQ(self->x, 120);
  EXPECT_EQ(self->y, 45);
  EXPECT_TRUE(self->blink);
  EXPECT_EQ(self->blinkDelay, 3);
  EXPECT_EQ(self->blinkTimer, 5);
  EXPECT_EQ(self->alphaSpeed, 4.5f);
  EXPECT_EQ(self->tint[0], 255);
  EXPECT_EQ(self->tint[1], 0);
  EXPECT_EQ(self->tint[2], 255);
  // Without a value DX and DY return to the loaded position, and BLINK switches blinking off.
  Run("DX DY BLINK", &lamp, screen);
  EXPECT_EQ(self->x, 100);
  EXPECT_EQ(self->y, 50);
  EXPECT_FALSE(self->blink);
}

TEST_F(PlayerTest, AnimationWordsStartStopAndPause) {
  int screen = AddScreen("room", {"door", "chest"});
  Player::Item& door = AddItem(screen, "door");
  // Both objects get the same two animations, so a test can tell whether a word reached self, one
  // named object or every object. "idle" is the one played when no animation is named.
  auto animations = [](KelObject* o) {
    o->animations.resize(2);
    o->animations[0].isDefault = true;
    o->animations[0].name = "idle";
    o->animations[1].name = "open";
  };
  KelObject* doorObject = Object(screen, "door");
  KelObject* chest = Object(screen, "chest");
  animations(doorObject);
  animations(chest);
  Run("PLAY", &door, screen);  // self's default animation, from the start
  EXPECT_TRUE(doorObject->animations[0].playing);
  EXPECT_FALSE(chest->animations[0].playing);
  // A time other than 0 is needed to see that STOP rewinds as well as stops.
  doorObject->animations[0].time = 0.7f;
  Run("STOP", &door, screen);
  EXPECT_FALSE(doorObject->animations[0].playing);
  EXPECT_EQ(doorObject->animations[0].time, 0);
  // A name that is no object's plays that animation on every object that has it.
  Run("PLAY=OPEN", &door, screen);
  EXPECT_TRUE(doorObject->animations[1].playing);
  EXPECT_TRUE(chest->animations[1].playing);
  // Neither animation plays after this list, although the word after PAUSE names no object or
  // animation here. LOOP and REVERSE do not start them again.
  Run("PAUSE=anything LOOP=open REVERSE", &door, screen);
  EXPECT_FALSE(doorObject->animations[1].playing);
  EXPECT_FALSE(chest->animations[1].playing);
  // A name that names an object of the scene visits that object alone.
  Run("PLAY=chest", &door, screen);
  EXPECT_TRUE(chest->animations[0].playing);
  EXPECT_FALSE(doorObject->animations[0].playing);
}

TEST_F(PlayerTest, IfSceneComparesWithTheCurrentScreen) {
  int shore = AddScreen("shore", {});
  AddScreen("tower", {});
  Screens().currentScreen = shore;
  // Code 76 is IFSCENE. The second call is false because the tower is not the current screen. A
  // name without a screen is false as well, unlike an object condition that has no object.
  EXPECT_TRUE(player->RunCommand(76, "shore", nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(player->RunCommand(76, "TOWER", nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(player->RunCommand(76, "nowhere", nullptr, nullptr, nullptr, false));
}

TEST_F(PlayerTest, OtherWordsCallTheScriptsOrFillTheStringTable) {
  // An unknown word first looks for a script function with its name in small letters, so
  // MUSIC=forest calls music('forest') and leaves the string table alone. WEATHER has no function
  // and becomes a string entry, and LONELY gets the "(null)" that the parser gave it.
  ASSERT_TRUE(RunScriptString("heard = '' function music(v) heard = v end"));
  int screen = AddScreen("room", {});
  Run("MUSIC=forest WEATHER=rain LONELY", nullptr, screen);
  EXPECT_TRUE(RunScriptString("assert(heard == 'forest')"));
  EXPECT_EQ(app->GetString("WEATHER"), "rain");
  EXPECT_EQ(app->GetString("LONELY"), "(null)");
  EXPECT_EQ(app->GetString("MUSIC"), "");
  {
    EngineTest::ExpectLog log;
    // A value this long is refused whole and logged. Nothing is cut to fit, so the entry stays
    // empty.
    player->RunCommand(0, "LONG=" + std::string(200, 'x'), nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(log.Contains("too long"));
  }
  EXPECT_EQ(app->GetString("LONG"), "");
}

TEST_F(PlayerTest, AMissingSoundSkipsTheNextCommand) {
  int screen = AddScreen("room", {"x", "y"});
  Object(screen, "x")->hidden = true;
  Object(screen, "y")->hidden = true;
  // A sound that cannot be found acts like a false condition: it takes away the one command after
  // it, so SHOW=X is lost and SHOW=Y runs.
  Run("SFX=nosuchsound SHOW=X SHOW=Y", nullptr, screen, false);
  EXPECT_FALSE(Shown(Object(screen, "x")));
  EXPECT_TRUE(Shown(Object(screen, "y")));
  // In quiet mode no sound plays and nothing is skipped.
  Run("SFX=nosuchsound SHOW=X", nullptr, screen, true);
  EXPECT_TRUE(Shown(Object(screen, "x")));
}

TEST_F(PlayerTest, TimedCommandRunsOnTheFirstFrameItsTimeIsUp) {
  int screen = AddScreen("room", {"x", "y"});
  Object(screen, "x")->hidden = true;
  Object(screen, "y")->hidden = true;
  Player::Item& item = AddItem(screen, "INIT");
  // The delayed command waits; the commands after it run at once.
  Run("DELAY=0.5 SHOW=X SHOW=Y", &item, screen);
  EXPECT_TRUE(Shown(Object(screen, "y")));
  ASSERT_EQ(player->mTimedCommands.size(), 1u);
  // The entry keeps its item and screen as indexes and not as pointers, so they have to be looked
  // up again when its time is up.
  EXPECT_EQ(player->mTimedCommands[0].itemIndex, 0);
  EXPECT_EQ(player->mTimedCommands[0].screenIndex, screen);
  // 31 frames make 31 * 0.016 = 0.496 seconds, just short of 0.5. The 32nd brings it to 0.512.
  for (int frame = 1; frame <= 31; ++frame) player->Update(1.6f);
  EXPECT_FALSE(Shown(Object(screen, "x")));
  player->Update(1.6f);
  EXPECT_TRUE(Shown(Object(screen, "x")));
  EXPECT_TRUE(player->mTimedCommands.empty());
}

TEST_F(PlayerTest, ADelayInATimedCommandIsVisitedInTheSamePass) {
  int screen = AddScreen("room", {"x"});
  Object(screen, "x")->hidden = true;
  Player::Item& item = AddItem(screen, "INIT");
  AddAction(item, "later", "DELAY=0 SHOW=X");
  // The update takes 0.016 seconds off 0.01, so the ACTION runs, and its own DELAY adds an entry
  // while the list is being walked. The walk must therefore cope with a list that grows and may
  // not hold on to its old size or to references into it.
  Run("DELAY=0.01 ACTION=later", &item, screen);
  player->Update(1.6f);
  EXPECT_TRUE(Shown(Object(screen, "x")));
  EXPECT_TRUE(player->mTimedCommands.empty());
  // A DELAY alone (as the last command, as every timed command is) does nothing.
  Run("DELAY=1", &item, screen);
  EXPECT_TRUE(player->mTimedCommands.empty());
}

TEST_F(PlayerTest, ADelayInASkippedStretchStillSchedules) {
  int screen = AddScreen("room", {"x", "y"});
  Object(screen, "x")->hidden = true;
  Player::Item& item = AddItem(screen, "INIT");
  // DELAY takes SHOW=X with it even though the condition is false. The skip is not used up by that
  // and falls on HIDE=Y, so Y stays visible.
  Run("IFSET=A DELAY=2 SHOW=X HIDE=Y", &item, screen);
  EXPECT_TRUE(Shown(Object(screen, "y")));
  // 130 frames make 2.08 seconds, a little more than the delay of 2.
  for (int frame = 0; frame < 130; ++frame) player->Update(1.6f);
  EXPECT_TRUE(Shown(Object(screen, "x")));
}

TEST_F(PlayerTest, TimedCommandsWaitWhileADialogIsOpen) {
  int screen = AddScreen("room", {"x", "y"});
  Object(screen, "x")->hidden = true;
  Object(screen, "y")->hidden = true;
  Player::Item& item = AddItem(screen, "INIT");
  Run("DELAY=0.02 SHOW=X", &item, screen);
  // The count of open dialogs is shared by the whole program, so the test sets it back to 0
  // itself.
  DialogModal::openModalCount = 1;
  // Queued while the dialog is open with no time at all: it waits for the
  // dialog like every other entry instead of being swept away unrun.
  Run("DELAY=0 SHOW=Y", &item, screen);
  for (int frame = 0; frame < 10; ++frame) player->Update(1.6f);
  EXPECT_EQ(player->mTimedCommands.size(), 2u);
  // Ten frames have passed and the time left is unchanged: the dialog stops the clock as well as
  // the running of commands.
  EXPECT_FLOAT_EQ(player->mTimedCommands[0].timeLeft, 0.02f);
  EXPECT_FALSE(Shown(Object(screen, "x")));
  DialogModal::openModalCount = 0;
  // This frame runs the entry with no time left and takes X from 0.02 to 0.004 seconds, so X needs
  // one frame more.
  player->Update(1.6f);
  EXPECT_TRUE(Shown(Object(screen, "y")));
  EXPECT_FALSE(Shown(Object(screen, "x")));
  player->Update(1.6f);
  EXPECT_TRUE(Shown(Object(screen, "x")));
  EXPECT_TRUE(player->mTimedCommands.empty());
}

TEST_F(PlayerTest, ATimedCommandWhoseItemIsGoneRunsWithout) {
  int screen = AddScreen("room", {"x"});
  Object(screen, "x")->hidden = true;
  Player::TimedCommand timed;
  std::vector<ScriptCommand> commands;
  Player::ParseScript("SHOW=X", commands);
  // The target is bound before the entry is queued, which is how SHOW=X still finds its object
  // without an item.
  player->BindCommandTargets(commands, screen);
  timed.command = commands[0];
  // The screen has no items at all, so index 5 points past the end. The update has to check the
  // index before it uses it.
  timed.itemIndex = 5;
  timed.screenIndex = screen;
  player->mTimedCommands.push_back(timed);
  player->Update(1.0f);
  EXPECT_TRUE(Shown(Object(screen, "x")));
}

TEST_F(PlayerTest, HintChargeGrowsOnlyOnAScreenWithoutDialog) {
  int screen = AddScreen("room", {});
  ASSERT_TRUE(RunScriptString("SKIPTIME = 10"));
  player->fHint = 0;
  player->Update(1.6f);
  EXPECT_EQ(player->fHint, 0);  // no current screen yet
  Screens().currentScreen = screen;
  player->Update(1.6f);
  // The charge grows by the frame time over SKIPTIME: 0.016 / 10 = 0.0016.
  EXPECT_NEAR(player->fHint, 0.0016f, 1e-6);
  DialogModal::openModalCount = 1;
  player->Update(1.6f);
  DialogModal::openModalCount = 0;
  EXPECT_NEAR(player->fHint, 0.0016f, 1e-6);
  // Adding 0.0016 would give 1.0015, so the charge is held at 1.
  player->fHint = 0.9999f;
  player->Update(1.6f);
  EXPECT_EQ(player->fHint, 1.0f);
  // A SKIPTIME of 0 fills the charge at once, so it must not end up as a plain division.
  ASSERT_TRUE(RunScriptString("SKIPTIME = 0"));
  player->fHint = 0.2f;
  player->Update(1.6f);
  EXPECT_EQ(player->fHint, 1.0f);
}

TEST_F(PlayerTest, StoryScriptsThatRunThemselvesComeBack) {
  int screen = AddScreen("room", {});
  Player::Item& item = AddItem(screen, "INIT");
  // The flag is set before the action calls itself, so it shows that the body ran. The calls end
  // at a depth limit, which writes the logged message and lets Run return.
  AddAction(item, "again", "SET=RAN ACTION=again");
  EngineTest::ExpectLog log;
  Run("ACTION=again", &item, screen);
  EXPECT_TRUE(HasFlag("RAN"));
  EXPECT_TRUE(log.Contains("deep"));
}
