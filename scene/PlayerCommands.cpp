// The command vocabulary, the list runner, and the commands that act on scene
// objects, test conditions, keep the script flags and drive animations.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "scene/CommandValues.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

struct CommandWord {
  const char* word;
  int code;
};

// Codes 25, 26, 85, 96 and 100 have no word.
constexpr CommandWord kCommandWords[] = {
    {"APPLY", 1},       {"APPLY1", 1},     {"APPLY2", 1},     {"APPLY3", 1},       {"APPLY4", 1},
    {"HIDE", 2},        {"HIDENOW", 3},    {"SHOW", 4},       {"SHOWNOW", 5},      {"INVISIBLE", 6},
    {"CLICK", 7},       {"USE", 8},        {"IFVISIBLE", 9},  {"IFACTIVE", 10},    {"ELSE", 11},
    {"IFRND", 12},      {"IFHAVE", 13},    {"IFNOTHAVE", 14}, {"IFHIDDEN", 15},    {"IFUSED", 16},
    {"IFCOUNT", 17},    {"IFSET", 18},     {"IFCLEAR", 19},   {"GROUP", 20},       {"SET", 21},
    {"CLEAR", 22},      {"FREEZE", 23},    {"DIALOG", 24},    {"TIP", 27},         {"ACH", 28},
    {"ADD", 29},        {"REMOVE", 30},    {"DISABLE", 31},   {"ENABLE", 32},      {"FORCECENTER", 33},
    {"HOSCENE", 34},    {"DARKNESS", 35},  {"BLINK", 36},     {"STARS", 37},       {"ACTION", 38},
    {"IFDISABLED", 39}, {"IFENABLED", 40}, {"QUAKE", 41},     {"TRANSITION", 42},  {"TELEPORT", 43},
    {"ZPARAM", 44},     {"PARALLAX", 45},  {"PLAY", 46},      {"PAUSE", 47},       {"LOOP", 48},
    {"ONEWAY", 49},     {"REVERSE", 50},   {"NOSMOOTH", 51},  {"LASTFRAME", 52},   {"CYCLE", 53},
    {"NOLOOP", 54},     {"STOP", 55},      {"DELAY", 56},     {"NAV", 57},         {"SFX", 58},
    {"SFXSTOP", 59},    {"GUI", 60},       {"FADE", 61},      {"ALPHASPEED", 62},  {"DELETEACTION", 63},
    {"CURSOR", 64},     {"CURSORX", 65},   {"CURSORY", 66},   {"CURSORANG", 67},   {"INDOOR", 68},
    {"OUTDOOR", 69},    {"WATER", 70},     {"PARENT", 71},    {"TOP", 72},         {"CLUE", 73},
    {"CLUEREMOVE", 74}, {"IFCLUE", 75},    {"IFSCENE", 76},   {"IFNOTCLUE", 77},   {"IFSURVEY", 78},
    {"CLUEREF", 79},    {"INTRO", 80},     {"OVERLAY", 81},   {"HINT", 82},        {"INTROSTOP", 83},
    {"INTROSPEED", 84}, {"QUIT", 86},      {"DIARY", 87},     {"CLEANVIDEOS", 88}, {"SHUTDOWN", 89},
    {"PUZZLE", 90},     {"CMD", 91},       {"STORY", 92},     {"FLASHLIGHT", 93},  {"UV_LAMP", 94},
    {"RAIN", 95},       {"MCLEAR", 97},    {"MSHOW", 98},     {"MHIDE", 99},       {"HELP", 101},
    {"LOCK", 102},      {"LOCK1", 103},    {"COLOR", 104},    {"DX", 105},         {"DY", 106},
    {"FX", 107},        {"ALIAS", 108},    {"SETALIAS", 109}, {"BREAK", 110},
};

constexpr int kElse = 11;
constexpr int kDelay = 56;
constexpr int kBreak = 110;

// Tells the list runner which commands do not end a skipped stretch: after a failed test, further
// tests are passed over without being run, and the first other command is dropped.
bool IsCondition(int code) {
  return code == 9 || code == 10 || (code >= 12 && code <= 19) || code == 39 || code == 40 ||
         (code >= 75 && code <= 78);
}

// Story scripts can run actions that run actions; a story that runs itself
// would otherwise never come back.
constexpr int kMaxListDepth = 64;

bool IsVisible(const KelObject& object) { return !object.hidden && !object.invisible; }

// Not the exact opposite of IsVisible: an object that is fading out, but not yet hidden or
// invisible, satisfies both, so IFVISIBLE and IFHIDDEN both hold for it.
bool IsHiddenOrFading(const KelObject& object) {
  return object.hidden || (object.state & KelObject::kFadingOut) != 0 || object.invisible;
}

}  // namespace

int Player::CommandCode(const std::string& word) {
  for (const CommandWord& entry : kCommandWords)
    if (EqualsIgnoreCase(word, entry.word) == 0) return entry.code;
  return 0;
}

// Reads a plain number, or RND followed by two digits for a random value between them. RND25 with
// a remainder of 51 gives 2 + 0.2 * 3 = 2.6. A missing digit counts as 0, and a low bound of 0
// becomes 0.5.
float Player::ParseTimeValue(const std::string& text) {
  float value = FloatValue(text);
  if (text.compare(0, 3, "RND") == 0) {
    auto digit = [&text](size_t at) {
      return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) ? text[at] - '0' : 0;
    };
    float low = static_cast<float>(digit(3));
    float high = static_cast<float>(digit(4));
    if (low == 0) low = 0.5f;
    value = low + (static_cast<float>(Rand() % 255) / 255.0f) * (high - low);
  }
  return value;
}

// Walks the list as a small state machine. A failed test clears running, which drops the next
// command that is not itself a test, so tests in a row must all hold; skipped remembers the drop
// for an ELSE right after it. For IFSET a, SHOW x, ELSE, HIDE y: with a set, SHOW runs and HIDE is
// passed over; with a clear, SHOW is dropped and HIDE runs. The answer is false only for an empty
// list.
bool Player::RunCommandList(const std::vector<ScriptCommand>& commands, Item* item, bool quiet) {
  if (commands.empty()) return false;
  if (listDepth_ >= kMaxListDepth) {
    LogWarning("story commands call each other more than %d deep; the innermost list is not run", kMaxListDepth);
    return true;
  }
  // Must be matched by the decrement after the loop, so leave the loop with break, not with
  // return; otherwise the depth would creep up until every list is refused.
  ++listDepth_;
  // A copy: a command may delete the action that holds this list (DELETEACTION),
  // or add to the list's item.
  const std::vector<ScriptCommand> list = commands;
  KelObject* self = item ? item->sceneObject : nullptr;
  bool running = true;
  bool skipped = false;
  bool elsePending = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const ScriptCommand& c = list[i];
    if (c.code == kElse) {
      elsePending = true;
      continue;
    }
    // DELAY takes just the next command with it: in DELAY 2, SHOW x, HIDE y the SHOW waits two
    // seconds while the HIDE runs at once.
    if (c.code == kDelay && i + 1 < list.size()) {
      TimedCommand timed;
      timed.command = list[i + 1];
      timed.timeLeft = ParseTimeValue(c.argument);
      ScreenRecord* owner = OwnerRecord(item);
      // The item is kept as a list index and a screen number, not as a pointer, because its screen
      // may be gone when the delay ends; Update looks it up again. An index of -1 runs the command
      // without an item.
      timed.itemIndex = item ? IndexOfItem(item, owner) : -1;
      timed.screenIndex = item ? item->ownerScreen : -1;
      mTimedCommands.push_back(std::move(timed));
      ++i;
      continue;
    }
    if (elsePending) {
      elsePending = false;
      if (skipped) {
        skipped = false;
        RunCommand(c.code, c.argument, self, c.target, item, quiet);
      }
      continue;
    }
    if (running) {
      if (c.code == kBreak) break;
      if (RunCommand(c.code, c.argument, self, c.target, item, quiet)) {
        skipped = false;
      } else {
        running = false;
        skipped = true;
      }
      if (c.stop) break;
    } else if (!IsCondition(c.code)) {
      running = true;
    }
  }
  --listDepth_;
  return true;
}

// A false answer makes the list runner drop the command that follows. The three handlers are tried
// in turn, and the first to set handled decides the answer; a code that none of them takes answers
// true, so the list goes on.
bool Player::RunCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item,
                        bool quiet) {
  if (code == 0) {
    RunScriptWord(argument, self);
    return true;
  }
  if (code > 109) return true;
  bool handled = false;
  bool answer = RunObjectCommand(code, argument, self, target, item, quiet, handled);
  if (handled) return answer;
  answer = RunItemCommand(code, argument, self, target, item, quiet, handled);
  if (handled) return answer;
  answer = RunScreenCommand(code, argument, self, target, item, quiet, handled);
  if (handled) return answer;
  // Words without an effect of their own (CLICK, ACH, CLUE, ...), and the
  // words only the list runner handles.
  return true;
}

// Splits key=value at the first equals sign, so a=b=c gives key a and value b=c. The lower-cased
// key is tried as a script function first; when that call answers false, the value is stored as an
// application string under the key as written. Text without an equals sign does nothing.
void Player::RunScriptWord(const std::string& argument, KelObject* self) {
  size_t equals = argument.find('=');
  if (argument.empty() || equals == std::string::npos) return;
  if (argument.size() > 127) {
    LogWarning("story command too long (%zu characters), not run: %.40s...", argument.size(), argument.c_str());
    return;
  }
  const std::string key = argument.substr(0, equals);
  const std::string value = argument.substr(equals + 1);
  if (!CallScriptFunction(ToLower(key), self ? self->scene : nullptr, self, value.c_str()) && mApp)
    mApp->SetString(key, value);
}

bool Player::RunObjectCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item,
                              bool quiet, bool& handled) {
  // Only the default case takes this back, so a new case needs no assignment of its own. In the
  // tests on an object, a missing object counts as passed.
  handled = true;
  // HIDE, SHOW and their kin: the named object, or self for an empty argument.
  KelObject* named = argument.empty() ? self : target;
  // DISABLE, conditions on visibility: self only for an empty argument.
  KelObject* selfFirst = self && argument.empty() ? self : target;
  switch (code) {
    case 1:
      if (self) self->state |= KelObject::kDisabled;
      if (target) target->state |= KelObject::kDisabled;
      return true;
    case 2:
    case 3:
      if (named) {
        // A quiet run makes HIDE behave as HIDENOW, just as it makes SHOW behave as SHOWNOW below.
        named->Hide(code == 2 && !quiet);
        SetScriptItemPos(std::trunc(named->x), std::trunc(named->y));
      }
      return true;
    case 4:
    case 5:
      if (named) named->Show(code == 4 && !quiet);
      return true;
    case 6:
      if (named) {
        named->invisible = true;
        if (named->shadow) named->shadow->invisible = true;
      }
      return true;
    case 9:
      return !selfFirst || IsVisible(*selfFirst);
    case 10:
      return !target || (!target->IsDisabled() && !target->hidden && (target->state & KelObject::kFadingOut) == 0);
    case 12: {
      int r = Rand() % 100;
      return argument.empty() ? r > 50 : r > 100 - IntValue(argument);
    }
    case 15:
      return !selfFirst || IsHiddenOrFading(*selfFirst);
    case 18:
      return std::find(SF.begin(), SF.end(), argument) != SF.end();
    case 19:
      return std::find(SF.begin(), SF.end(), argument) == SF.end();
    // Flags match by exact text, case included. SET adds a flag only when it is absent, so CLEAR
    // erases just one entry.
    case 21:
      if (std::find(SF.begin(), SF.end(), argument) == SF.end()) SF.push_back(argument);
      return true;
    case 22: {
      auto found = std::find(SF.begin(), SF.end(), argument);
      if (found != SF.end()) SF.erase(found);
      return true;
    }
    case 31:
      if (selfFirst) {
        selfFirst->state |= KelObject::kDisabled;
        if (item) item->backNavigation = false;
      }
      return true;
    case 32:
      if (selfFirst) selfFirst->state &= ~KelObject::kDisabled;
      return true;
    case 33:
      if (selfFirst) selfFirst->centre = true;
      return true;
    case 36:
      if (self) {
        if (argument.empty()) {
          self->blink = false;
        } else {
          int n = IntValue(argument);
          self->blink = n > 0;
          self->blinkDelay = static_cast<float>(n);
          self->blinkTimer = static_cast<float>(n) + 2.0f;
        }
      }
      return true;
    case 37:
      if (target)
        target->glint = true;
      else if (self)
        self->glint = argument.empty() || IntValue(argument) > 0;
      return true;
    case 39:
      return !target || target->IsDisabled();
    case 40:
      return !target || !target->IsDisabled();
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
      RunAnimationCommand(code, argument, self, target, item);
      return true;
    case 62:
      if (self) {
        self->alphaSpeed = FloatValue(argument);
        if (self->shadow) self->shadow->alphaSpeed = self->alphaSpeed;
      }
      return true;
    case 76:
      return mScreenSelect && mScreenSelect->currentScreen == mScreenSelect->screens.IndexOfName(ToUpper(argument));
    // IFSURVEY never holds, so the command after it is dropped and an ELSE branch runs.
    case 78:
      return false;
    case 104: {
      struct NamedColour {
        const char* name;
        int red, green, blue;
      };
      static constexpr NamedColour kColours[] = {{"RED", 255, 0, 0},      {"GREEN", 0, 255, 0},    {"BLUE", 0, 0, 255},
                                                 {"PURPLE", 255, 0, 255}, {"YELLOW", 255, 255, 0}, {"BLACK", 0, 0, 0}};
      if (self)
        for (const NamedColour& colour : kColours)
          if (EqualsIgnoreCase(argument, colour.name) == 0) {
            self->tint[0] = colour.red;
            self->tint[1] = colour.green;
            self->tint[2] = colour.blue;
          }
      return true;
    }
    // The offset counts from the loaded position, not the current one, so repeating it does not
    // add up: with loadX 200, DX 30 gives 230 however often it runs.
    case 105:
      if (self) self->x = self->loadX + static_cast<float>(IntValue(argument));
      return true;
    case 106:
      if (self) self->y = self->loadY + static_cast<float>(IntValue(argument));
      return true;
    default:
      handled = false;
      return true;
  }
}

// Works in up to two passes, first on the item's own scene and then on a sub-scene of self or
// target. In the first pass a target is the only object visited; without one, an argument names an
// animation to look for on every object of the scene, and an empty argument means self. In the
// second pass a non-empty argument searches the whole sub-scene.
void Player::RunAnimationCommand(int code, const std::string& argument, KelObject* self, KelObject* target,
                                 Item* item) {
  constexpr int kPlay = 46, kPause = 47, kCycle = 53, kStop = 55;
  KelFile* ownScene = OwnerScene(item);
  // Global items, and commands run without an item, have no scene of their own, so the current
  // screen's is used.
  if (!ownScene) {
    ScreenRecord* current = CurrentRecord();
    ownScene = current ? current->scene.get() : nullptr;
  }
  KelFile* subScene = self && self->subScene ? self->subScene : (target ? target->subScene : nullptr);
  KelFile* passes[2] = {ownScene, subScene};
  for (int pass = 0; pass < 2; ++pass) {
    KelFile* scene = passes[pass];
    if (pass == 1 && !scene) break;
    std::vector<KelObject*> visited;
    if (target && pass == 0) {
      visited.push_back(target);
    } else if (argument.empty()) {
      if (KelObject* one = target ? target : self) visited.push_back(one);
    } else if (scene) {
      for (const std::unique_ptr<KelObject>& object : scene->objects) visited.push_back(object.get());
    }
    for (KelObject* object : visited) {
      ObjectAnimation* playing = nullptr;
      ObjectAnimation* fallback = nullptr;
      ObjectAnimation* named = nullptr;
      for (ObjectAnimation& animation : object->animations) {
        if (animation.playing) playing = &animation;
        // The default animation stands in only when there is a target or no argument. In a search
        // by name without a target it would otherwise act on every object that lacks the name.
        if (animation.isDefault && (target || argument.empty())) fallback = &animation;
        if (EqualsIgnoreCase(animation.name, argument) == 0) named = &animation;
      }
      // STOP and PAUSE reach the running animation even when the argument names another. PAUSE
      // keeps the play position, STOP rewinds it.
      if (playing) {
        if (code == kStop) {
          playing->time = 0;
          playing->playing = false;
        } else if (code == kPause) {
          playing->playing = false;
        }
      }
      ObjectAnimation* chosen = named ? named : fallback;
      if (!chosen) continue;
      if (code == kStop) {
        chosen->playing = false;
        chosen->time = 0;
      } else if (code == kPlay) {
        // Clearing them all first keeps at most one animation playing per object. It rewinds the
        // chosen one too, so PLAY starts from the beginning even after PAUSE.
        for (ObjectAnimation& animation : object->animations) {
          animation.playing = false;
          animation.time = 0;
        }
        chosen->playing = true;
      }
    }
    if (target && target->videoFlag == 1) {
      // The video is made on first use, and again after STOP has deleted it; the test that follows
      // covers a creation that gave none.
      if (!target->video) CreateObjectVideo(*target);
      if (target->video) {
        if (code == kPlay)
          target->video->PlayClip();
        else if (code == kCycle)
          target->video->RestartClip();
        else if (code == kStop)
          target->video.reset();
      }
    }
  }
}

}  // namespace Engine
