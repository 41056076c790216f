// The script functions for scenes and objects: reading and changing objects
// and their quads, lookups by name and by pixel, actions and events, delayed
// code, choosing or building the scene later calls work on, and drawing
// objects from a script.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptArgs.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "scene/KelFile.h"
#include "scene/KelFx.h"
#include "scene/KelObject.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

constexpr lua_Integer kModeAll = -1000;  // the scripts' ALL
constexpr lua_Integer kModePos = -2000;  // the scripts' POS
constexpr int kCommandAction = 38;       // ACTION of the Player's command words
constexpr int kCommandFx = 107;          // FX

// A scene's update or drawing started by a script function. A scene whose
// "_update" (or "_draw") calls update() (or draw()) on itself would otherwise
// recurse until the stack runs out; the inner call does nothing instead.
// Another scene may still be updated or drawn from inside.
class SceneReentryGuard {
 public:
  SceneReentryGuard(std::set<const KelFile*>& busy, const KelFile* scene)
      : busy_(busy), scene_(scene), entered_(busy.insert(scene).second) {}
  ~SceneReentryGuard() {
    if (entered_) busy_.erase(scene_);
  }
  SceneReentryGuard(const SceneReentryGuard&) = delete;
  SceneReentryGuard& operator=(const SceneReentryGuard&) = delete;
  bool Entered() const { return entered_; }

 private:
  std::set<const KelFile*>& busy_;
  const KelFile* scene_;
  bool entered_;
};

std::set<const KelFile*> scenesUpdating;
std::set<const KelFile*> scenesDrawing;

// The objects batched by batchdraw, drawn together with the scene's atlas.
constexpr int kBatchTriangles = 4096;
struct TriangleBatch {
  TriangleVertex vertices[kBatchTriangles * 3];
  int count = 0;
};

TriangleBatch& Batch() {
  static TriangleBatch batch;
  return batch;
}

// The object's drawn size: its scene answers for the objects of its own list.
int ObjectWidth(const KelObject& object) {
  const KelFile* scene = object.scene;
  if (!scene || object.index < 0 || object.index >= static_cast<int>(scene->objects.size()) ||
      scene->objects[static_cast<size_t>(object.index)].get() != &object)
    return 0;
  return scene->GetObjectWidth(object.index);
}

int ObjectHeight(const KelObject& object) {
  const KelFile* scene = object.scene;
  if (!scene || object.index < 0 || object.index >= static_cast<int>(scene->objects.size()) ||
      scene->objects[static_cast<size_t>(object.index)].get() != &object)
    return 0;
  return scene->GetObjectHeight(object.index);
}

// --- setobject -------------------------------------------------------------

struct PropertyValue {
  double number;  // 0 when the value is not a number
  std::string text;
};

// "%d,%d,%d,%d" as the C library reads it: each number may follow blanks and
// a sign; reading stops at the first thing that does not fit, and the numbers
// not read keep 255.
void ParseColor(const std::string& text, int out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = 255;
  const char* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (*p != ',') return;
      ++p;
    }
    char* end = nullptr;
    long value = std::strtol(p, &end, 10);
    if (end == p) return;
    out[i] = static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
    p = end;
  }
}

// Grid drawing calls the object's "_grid" for every cell and "_project"
// after projecting; the marks say the events exist.
void MakeGridObject(KelObject& object) {
  object.specialDraw = true;
  object.eventMemo[KelObject::kMemoGrid] = 1;
  object.eventMemo[KelObject::kMemoProject] = 1;
}

void SetTint(KelObject& object, int red, int green, int blue) {
  object.tint[0] = red;
  object.tint[1] = green;
  object.tint[2] = blue;
}

void ApplyCommandWord(KelObject& object, const std::string& word) {
  if (EqualsIgnoreCase(word, "hide") == 0)
    object.Hide(true);
  else if (EqualsIgnoreCase(word, "show") == 0)
    object.Show(true);
  else if (EqualsIgnoreCase(word, "blue") == 0)
    SetTint(object, 100, 100, 255);
  else if (EqualsIgnoreCase(word, "black") == 0)
    SetTint(object, 0, 0, 0);
  else if (EqualsIgnoreCase(word, "white") == 0)
    SetTint(object, 255, 255, 255);
  if (object.fx) object.fx->SetParam(word);
}

void ApplyEffect(KelObject& object, const std::string& effectName) {
  if (Player* player = ScriptPlayer()) {
    SavedScriptContext saved;
    player->RunCommand(kCommandFx, effectName, &object, nullptr, nullptr, false);
    return;
  }
  object.fx.reset();
  object.fx = CreateFx(&object, effectName);
}

struct PropertyRule {
  const char* key;
  void (*apply)(KelObject& object, const PropertyValue& value);
};

float AsFloat(const PropertyValue& value) { return static_cast<float>(value.number); }

const PropertyRule kPropertyRules[] = {
    {"x",
     [](KelObject& o, const PropertyValue& v) {
       // The scenes' foreground strip keeps its place, whatever a script asks.
       if (o.name != "front") o.x = AsFloat(v);
     }},
    {"y", [](KelObject& o, const PropertyValue& v) { o.y = AsFloat(v); }},
    {"scale", [](KelObject& o, const PropertyValue& v) { o.scale = AsFloat(v); }},
    {"scaley",
     [](KelObject& o, const PropertyValue& v) {
       o.verticalScale = AsFloat(v);
       o.uniformScale = false;
     }},
    {"rotation", [](KelObject& o, const PropertyValue& v) { o.angle = AsFloat(v); }},
    {"alpha", [](KelObject& o, const PropertyValue& v) { o.alpha = AsFloat(v); }},
    {"invisible", [](KelObject& o, const PropertyValue& v) { o.invisible = v.number > 0; }},
    {"hidden", [](KelObject& o, const PropertyValue& v) { o.hidden = v.number > 0; }},
    {"additive", [](KelObject& o, const PropertyValue& v) { o.additive = TruncateToInt(v.number) > 0; }},
    {"rows",
     [](KelObject& o, const PropertyValue& v) {
       o.rows = TruncateToInt(v.number);
       MakeGridObject(o);
     }},
    {"columns",
     [](KelObject& o, const PropertyValue& v) {
       o.columns = TruncateToInt(v.number);
       MakeGridObject(o);
     }},
    {"locked",
     [](KelObject& o, const PropertyValue& v) {
       if (v.number != 0)
         o.state |= KelObject::kDisabled;
       else
         o.state &= ~KelObject::kDisabled;
     }},
    {"cmd", [](KelObject& o, const PropertyValue& v) { ApplyCommandWord(o, v.text); }},
    {"play", [](KelObject& o, const PropertyValue& v) { SetObjectState(&o, v.text, AnimationMode::Play); }},
    {"stop", [](KelObject& o, const PropertyValue& v) { SetObjectState(&o, v.text, AnimationMode::Stop); }},
    {"hint",
     [](KelObject& o, const PropertyValue& v) {
       o.hint = v.number > 0;
       o.hintTimer = 0;
     }},
    {"fx", [](KelObject& o, const PropertyValue& v) { ApplyEffect(o, v.text); }},
    {"selectbyrect", [](KelObject& o, const PropertyValue& v) { o.selectByRect = TruncateToInt(v.number) > 0; }},
    {"alphaspeed", [](KelObject& o, const PropertyValue& v) { o.alphaSpeed = AsFloat(v); }},
    {"offsetx",
     [](KelObject& o, const PropertyValue& v) {
       if (o.scene) o.scene->offsetX = AsFloat(v);
     }},
    {"offsety",
     [](KelObject& o, const PropertyValue& v) {
       if (o.scene) o.scene->offsetY = AsFloat(v);
     }},
    {"trail", [](KelObject& o, const PropertyValue& v) { o.trail = v.number > 0; }},
    {"before", [](KelObject& o, const PropertyValue& v) { o.effectBefore = v.number > 0; }},
    {"save",
     [](KelObject& o, const PropertyValue& v) {
       if (o.scene) o.scene->saveStateFlag = v.number > 0;
     }},
    {"color",
     [](KelObject& o, const PropertyValue& v) {
       int rgba[4];
       ParseColor(v.text, rgba);
       SetTint(o, rgba[0], rgba[1], rgba[2]);
       o.alpha = static_cast<float>(rgba[3]);
     }},
    {"frame",
     [](KelObject& o, const PropertyValue& v) {
       if (o.scene) o.frame = o.scene->GetObjectFrame(o.number, TruncateToInt(v.number));
     }},
    // Written by the game's scripts, meaning nothing here.
    {"z", [](KelObject&, const PropertyValue&) {}},
    {"rotationy", [](KelObject&, const PropertyValue&) {}},
    {"rotationz", [](KelObject&, const PropertyValue&) {}},
};

void ApplyProperty(KelObject& object, const std::string& key, const PropertyValue& value) {
  for (const PropertyRule& rule : kPropertyRules) {
    if (EqualsIgnoreCase(key, rule.key) == 0) {
      rule.apply(object, value);
      return;
    }
  }
}

// --- quads -----------------------------------------------------------------

// The four corners of an object's quad and the vertices that carry each:
// corner 1 and 3 are shared by the two triangles.
struct CornerVertices {
  int first, second;  // second is -1 for a corner of one vertex
};
const CornerVertices kCorners[4] = {{0, 3}, {1, -1}, {2, 4}, {5, -1}};

// "x1" .. "y4": the corner (0 to 3) and whether it is the y coordinate.
bool ParseCornerKey(const std::string& key, int& corner, bool& isY) {
  if (key.size() != 2 || (key[0] != 'x' && key[0] != 'y') || key[1] < '1' || key[1] > '4') return false;
  corner = key[1] - '1';
  isY = key[0] == 'y';
  return true;
}

void SetCornerCoordinate(KelObject& object, int corner, bool isY, float value, bool texture) {
  for (int vertex : {kCorners[corner].first, kCorners[corner].second}) {
    if (vertex < 0) continue;
    TriangleVertex& v = object.quad[vertex];
    if (texture)
      (isY ? v.v : v.u) = value;
    else
      (isY ? v.y : v.x) = value;
  }
}

// Where a texture coordinate lies inside the frame's bounds, 0 to 1; 0 for
// bounds that have no extent (nothing to divide by).
double BoundsFraction(float value, float low, float high) {
  return high != low ? (static_cast<double>(value) - low) / (static_cast<double>(high) - low) : 0.0;
}

// The object's texture bounds: u from [0] to [1], v from [2] to [3].
float BoundsPoint(const KelObject& object, bool isY, double fraction) {
  const float low = object.textureBounds[isY ? 2 : 0];
  const float high = object.textureBounds[isY ? 3 : 1];
  double value = low + (static_cast<double>(high) - low) * fraction;
  return static_cast<float>(
      std::clamp(value, static_cast<double>(std::min(low, high)), static_cast<double>(std::max(low, high))));
}

// --- makekel ---------------------------------------------------------------

// A scene built by makekel: a grid of cells cut from one picture. The class
// only marks what makekel built (so that a second call rebuilds it) and keeps
// the cells a smaller grid no longer needs: delayed commands and running
// events may still point at them.
class GridScene : public KelFile {
 public:
  explicit GridScene(GameApp* application) : KelFile(application, "NULL", false) { loaded = false; }

  std::vector<std::unique_ptr<KelObject>> retiredCells;
};

// The frame count of a scene is a 16-bit number, and so are the frame
// rectangles' coordinates.
constexpr long long kMaxCells = 32766;
constexpr int kMaxPictureSide = 32767;

// Makes the cell fresh where it stands, so that whatever still points at it
// sees a new cell and never freed memory.
void RenewCell(KelObject& cell, KelFile* scene) {
  cell.~KelObject();
  new (&cell) KelObject(scene);
}

void BuildCells(GridScene& scene, int columns, int rows, int margin) {
  const int cellCount = columns * rows;
  const int cellWidth = scene.atlas->GetWidth() / columns;
  const int cellHeight = scene.atlas->GetHeight() / rows;

  while (static_cast<int>(scene.objects.size()) > cellCount) {
    scene.retiredCells.push_back(std::move(scene.objects.back()));
    scene.objects.pop_back();
  }
  // A larger grid takes the retired cells back first, so rebuilding to and
  // fro does not pile them up.
  while (static_cast<int>(scene.objects.size()) < cellCount && !scene.retiredCells.empty()) {
    scene.objects.push_back(std::move(scene.retiredCells.back()));
    scene.retiredCells.pop_back();
  }
  for (auto& cell : scene.objects) RenewCell(*cell, &scene);
  while (static_cast<int>(scene.objects.size()) < cellCount)
    scene.objects.push_back(std::make_unique<KelObject>(&scene));

  // One more rectangle and name than cells, as the scene tables of a loaded
  // description end.
  scene.frameRects.assign(static_cast<size_t>(cellCount) + 1, FrameRect());
  scene.nameTable.assign(static_cast<size_t>(cellCount) + 1, std::string());
  scene.frameIndex.clear();
  scene.firstFrame.clear();
  scene.nameMap.clear();
  int k = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++k) {
      FrameRect& rect = scene.frameRects[static_cast<size_t>(k)];
      rect.x1 = static_cast<int16_t>(c * cellWidth + margin);
      rect.y1 = static_cast<int16_t>(r * cellHeight + margin);
      rect.x2 = static_cast<int16_t>((c + 1) * cellWidth - margin);
      rect.y2 = static_cast<int16_t>((r + 1) * cellHeight - margin);
      // Every cell is its own one-frame object, so frame lookups find it.
      scene.firstFrame.push_back(static_cast<int16_t>(k));
      scene.frameIndex.push_back(static_cast<int16_t>(k));

      KelObject& cell = *scene.objects[static_cast<size_t>(k)];
      cell.frame = static_cast<int16_t>(k);
      cell.number = static_cast<int16_t>(k);
      cell.index = k;
      cell.x = cell.y = 0;
      cell.loadX = cell.loadY = 0;
      cell.scale = 100;
      cell.angle = 0;
      cell.state = 0;
      cell.name = std::to_string(k + 1);
      cell.StorePose();
      scene.nameTable[static_cast<size_t>(k)] = cell.name;
      scene.nameMap[cell.name] = &cell;
    }
  }
}

// Why a grid cannot be cut from the picture; null when it can.
const char* GridRefusal(long long columns, long long rows, long long margin, int width, int height) {
  if (columns < 1 || rows < 1) return "needs at least one column and one row";
  if (columns * rows > kMaxCells) return "has more cells than a scene can number";
  if (width <= 0 || height <= 0) return "has a picture that does not load";
  if (width > kMaxPictureSide || height > kMaxPictureSide) return "has a picture too large for frame rectangles";
  if (width / columns < 1 || height / rows < 1) return "would have cells narrower than a pixel";
  const long long cellWidth = width / columns, cellHeight = height / rows;
  if (margin < 0 || 2 * margin >= cellWidth || 2 * margin >= cellHeight)
    return "has a margin outside 0 to below half a cell";
  return nullptr;
}

// --- the functions ---------------------------------------------------------

// findobject(name) -> index
int FindObject(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  if (!scene || !args.IsText(1)) return args.Nothing();
  int index = scene->FindObjectIndex(args.Text(1));
  return index < 0 ? args.Nothing() : args.PushInteger(index);
}

// The default point of findobjectat, getobjectalpha and the mouse events of
// action: the script globals mx and my, which a script may have set itself
// (a point it computed, a scaled one); the last mouse event's while a global
// does not read as a number.
int MouseGlobal(const char* name, int lastEvent) {
  double value = 0;
  return ReadScriptNumber(name, value) ? TruncateToInt(value) : lastEvent;
}

// findobjectat(x = mx, y = my, unscaled) -> index
int FindObjectAt(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  if (!scene) return args.Nothing();
  // While dialogs are open only the top one is clicked.
  const ScriptDialogOperations& dialogs = ScriptDialogs();
  if (KelFile* top = dialogs.topScene ? dialogs.topScene() : nullptr)
    if (top != scene) return args.Nothing();
  const int x = args.IsNumber(1) ? args.Int(1) : MouseGlobal("mx", ScriptMouseX());
  const int y = args.IsNumber(2) ? args.Int(2) : MouseGlobal("my", ScriptMouseY());
  const bool unscaled = args.Number(3) > 0;
  ScopedViewTransform view(ViewZoomEnabled && !unscaled, ViewZoom, ViewPanX, ViewPanY);
  int index = scene->FindObjectAt(x, y, 0, 0);
  return index < 0 ? args.Nothing() : args.PushInteger(index);
}

// getobjectalpha(object, x = mx, y = my) -> alpha
int GetObjectAlpha(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  KelObject* object = args.IndexedObject(1);
  if (!scene || !object) return args.Nothing();
  const int x = args.IsNumber(2) ? args.Int(2) : MouseGlobal("mx", ScriptMouseX());
  const int y = args.IsNumber(3) ? args.Int(3) : MouseGlobal("my", ScriptMouseY());
  // Not only once the object has been drawn: a scene without an atlas
  // loads the object's own picture for the test, as hit tests do.
  return args.PushInteger(object->PixelAt(x, y, scene->PictureOf(*object), scene, false));
}

// getobject(object or ALL or POS, mode) -> table
int GetObject(lua_State* L) {
  ScriptArgs args(L);
  if (!ScriptScene() || !args.IsInteger(1)) return args.Nothing();
  KelObject* object = args.IndexedObject(1);
  lua_Integer mode = kModeAll;
  if (!object) {
    const lua_Integer marker = lua_tointeger(L, 1);
    if (marker != kModeAll && marker != kModePos) return args.Nothing();
    object = ScriptObject();
    mode = marker;
  }
  if (!object) return args.Nothing();
  if (args.IsInteger(2)) mode = lua_tointeger(L, 2);

  ScriptTable table(L);
  table.Set("x", object->x);
  table.Set("y", object->y);
  table.Set("rotation", object->angle);
  table.Set("scale", object->scale);
  table.Set("width", ObjectWidth(*object));
  table.Set("height", ObjectHeight(*object));
  if (mode == kModeAll) {
    table.SetInteger("ox", TruncateToInt(object->loadX));
    table.SetInteger("oy", TruncateToInt(object->loadY));
    table.Set("alpha", object->alpha);
    table.SetInteger("invisible", object->invisible ? 1 : 0);
    table.SetInteger("hidden", object->hidden ? 1 : 0);
    table.SetInteger("locked", object->IsDisabled() ? 1 : 0);
    table.SetInteger("id", object->index);
    table.SetText("name", object->name);
  }
  return table.Result();
}

// setobject(object, properties): object is an index, a name, or left out for "this".
int SetObject(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  const int last = args.Count();
  if (!scene || last < 1 || !args.IsTable(last)) return args.Nothing();
  KelObject* object = nullptr;
  if (last == 1)
    object = ScriptObject();
  else if (args.IsNil(1))
    return args.Nothing();
  else if (lua_type(L, 1) == LUA_TSTRING)
    object = scene->FindObject(args.Text(1));
  else
    object = args.ObjectOrThis(1);
  if (!object) return args.Nothing();
  ForEachField(L, last, [&](const std::string& key, int valueIndex) {
    PropertyValue value{args.Number(valueIndex, 0), args.Text(valueIndex)};
    ApplyProperty(*object, key, value);
  });
  return args.Nothing();
}

// addaction(object, event, code, replace)
int AddAction(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  if (!scene || !args.IsText(2)) return args.Nothing();
  const std::string event = ToLower(args.Text(2));
  const std::string code = args.Text(3);
  const bool replace = args.Int(4) > 0;
  // Not "this" here: anything but a valid index means the scene's own list.
  KelObject* object = args.IndexedObject(1);
  std::unique_ptr<ActionList>& list = object ? object->actions : scene->sceneActions;
  if (!list) list = std::make_unique<ActionList>();
  if (ActionEntry* entry = list->Find(event)) {
    entry->script = replace ? code : entry->script + " " + code;
  } else {
    ActionEntry added;
    added.name = event;
    added.script = code;
    added.scriptCopy = code;
    list->entries.push_back(std::move(added));
  }
  return args.Nothing();
}

// getrect(object) -> x1, y1 .. x4, y4
int GetRect(lua_State* L) {
  ScriptArgs args(L);
  KelObject* object = args.IndexedObject(1);
  if (!object) return args.Nothing();
  ScriptTable table(L);
  static const char* const kKeys[4][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}, {"x4", "y4"}};
  for (int corner = 0; corner < 4; ++corner) {
    const TriangleVertex& v = object->quad[kCorners[corner].first];
    table.Set(kKeys[corner][0], v.x);
    table.Set(kKeys[corner][1], v.y);
  }
  return table.Result();
}

// getrectuv(object) -> x1, y1 .. x4, y4 inside the frame's texture, 0 to 1
int GetRectUV(lua_State* L) {
  ScriptArgs args(L);
  KelObject* object = args.IndexedObject(1);
  if (!object) return args.Nothing();
  ScriptTable table(L);
  static const char* const kKeys[4][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}, {"x4", "y4"}};
  const float* bounds = object->textureBounds;
  for (int corner = 0; corner < 4; ++corner) {
    const TriangleVertex& v = object->quad[kCorners[corner].first];
    table.Set(kKeys[corner][0], BoundsFraction(v.u, bounds[0], bounds[1]));
    table.Set(kKeys[corner][1], BoundsFraction(v.v, bounds[2], bounds[3]));
  }
  return table.Result();
}

// The body of setrect and setrectuv: keys x1 .. y4 (exact), numbers only.
int SetCorners(lua_State* L, bool texture) {
  ScriptArgs args(L);
  const int last = args.Count();
  if (!ScriptScene() || last < 1 || !args.IsTable(last)) return args.Nothing();
  KelObject* object = last > 1 ? args.ObjectOrThis(1) : ScriptObject();
  if (!object) return args.Nothing();
  ForEachField(L, last, [&](const std::string& key, int valueIndex) {
    int corner = 0;
    bool isY = false;
    if (!ParseCornerKey(key, corner, isY) || !args.IsNumber(valueIndex)) return;
    const double value = args.Number(valueIndex);
    SetCornerCoordinate(*object, corner, isY, texture ? BoundsPoint(*object, isY, value) : static_cast<float>(value),
                        texture);
  });
  object->specialDraw = true;
  return args.Nothing();
}

int SetRect(lua_State* L) { return SetCorners(L, false); }
int SetRectUV(lua_State* L) { return SetCorners(L, true); }

// action(object, event) or action(event)
int Action(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  KelObject* object = nullptr;
  int eventArgument = 1;
  if (scene && args.IsInteger(1)) {
    object = args.ObjectOrThis(1);
    eventArgument = 2;
  } else {
    object = ScriptObject();
  }
  if (!args.IsText(eventArgument)) return args.Nothing();
  const std::string event = ToLower(args.Text(eventArgument));

  if (scene && !event.empty() && event[0] == '_') {
    if (event == "_mouseup") {
      scene->MouseUp(MouseGlobal("mx", ScriptMouseX()), MouseGlobal("my", ScriptMouseY()));
      return args.Nothing();
    }
    if (event == "_mousedown") {
      scene->MouseDown(MouseGlobal("mx", ScriptMouseX()), MouseGlobal("my", ScriptMouseY()));
      return args.Nothing();
    }
    scene->CallEvent(event, nullptr, false, KelObject::kMemoNone);
    if (object) scene->CallEvent(event, object, false, KelObject::kMemoNone);
  } else if (Player* player = ScriptPlayer()) {
    SavedScriptContext saved;
    player->RunCommand(kCommandAction, event, object, nullptr, nullptr, false);
  }
  SendScriptSoundEvent(args.Text(1), args.Text(2));
  return args.Nothing();
}

// delay(seconds, code): seconds that are not a number count as 0; without
// code nothing is queued.
int Delay(lua_State* L) {
  ScriptArgs args(L);
  if (!args.IsText(2)) return args.Nothing();
  QueueDelayedCommand(static_cast<float>(args.Number(1, 0)), ScriptScene(), ScriptObject(), args.Text(2));
  return args.Nothing();
}

// update(): the current scene's update, which does not count as its update
// of this frame.
int Update(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  if (!scene) return args.Nothing();
  SceneReentryGuard guard(scenesUpdating, scene);
  if (!guard.Entered()) return args.Nothing();
  scene->Update(LastFrameTime());
  scene->updatedThisFrame = false;
  return args.Nothing();
}

// draw(object) or draw()
int Draw(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  Graphics* g = ScriptGraphics();
  if (!scene || !g) return args.Nothing();
  SceneReentryGuard guard(scenesDrawing, scene);
  if (!guard.Entered()) return args.Nothing();
  if (args.IsInteger(1)) {
    KelObject* object = args.ObjectOrThis(1);
    if (!object) return args.Nothing();
    scene->LoadImages();
    object->Draw(*g, nullptr, nullptr);
    if (object->fx) object->fx->Draw(*g);
  } else {
    scene->Draw(g, 0);
    scene->Draw(g, 1);
  }
  return args.Nothing();
}

// batchdraw(object) appends the object's quad; batchdraw() draws the batch.
int BatchDraw(lua_State* L) {
  ScriptArgs args(L);
  KelFile* scene = ScriptScene();
  Graphics* g = ScriptGraphics();
  if (!scene || !g) return args.Nothing();
  TriangleBatch& batch = Batch();
  if (args.IsInteger(1)) {
    KelObject* object = args.ObjectOrThis(1);
    if (!object) return args.Nothing();
    scene->LoadImages();
    // The batch is drawn with the atlas; without one there is nothing to project onto.
    if (!scene->atlas) return args.Nothing();
    object->Project(scene->atlas.get(), scene);
    for (int triangle = 0; triangle < 2 && batch.count < kBatchTriangles; ++triangle) {
      std::copy(object->quad + triangle * 3, object->quad + triangle * 3 + 3, batch.vertices + batch.count * 3);
      ++batch.count;
    }
    return args.Nothing();
  }
  if (batch.count == 0) return args.Nothing();
  scene->LoadImages();
  if (!scene->atlas) return args.Nothing();
  g->SetColorizeImages(false);
  // The drawing context takes a limited number of triangles per call: the
  // batch goes in pieces that it draws back to back.
  for (int start = 0; start < batch.count; start += Graphics::kMaxBatchTriangles) {
    const int count = std::min(batch.count - start, Graphics::kMaxBatchTriangles);
    g->AddTriangles(scene->atlas.get(), batch.vertices + start * 3, count);
  }
  batch.count = 0;
  g->SetColor(Color(255, 255, 255, 255));
  return args.Nothing();
}

// setkel(name): the scene the following calls work on.
int SetKel(lua_State* L) {
  ScriptArgs args(L);
  if (!args.IsText(1)) return args.Nothing();
  const std::string name = args.Text(1);
  GameApp* app = TheGame();
  Player* player = ScriptPlayer();
  ScreenSelect* screens = player ? player->mScreenSelect.get() : nullptr;
  KelFile* target = ScriptScene();
  if (player && EqualsIgnoreCase(name, "current") == 0) {
    ScreenRecord* record = screens ? screens->CurrentRecord() : nullptr;
    target = record ? record->scene.get() : nullptr;
  } else {
    KelFile* found = nullptr;
    if (app) {
      for (KelFile* scene : app->sceneCache) {
        if (scene->name == name) {
          scene->LoadImages();
          found = scene;
          break;
        }
      }
    }
    if (!found && screens) {
      ScreenRecord* record = screens->screens.At(screens->screens.IndexOfName(ToUpper(name)));
      if (record && record->scene) found = record->scene.get();
    }
    if (!found && app) found = app->GetScene(name);
    if (found) target = found;
  }
  SetScriptContext(target, nullptr);
  return args.Nothing();
}

// makekel(name, columns = 1, rows = 1, margin = 0): selects the loaded scene
// of that name, or builds (or rebuilds) a grid scene from "data/shared/<name>".
int MakeKel(lua_State* L) {
  ScriptArgs args(L);
  GameApp* app = TheGame();
  if (!app || !args.IsText(1)) return args.Nothing();
  const std::string name = args.Text(1);
  KelFile* existing = nullptr;
  {
    // A miss builds the scene to try it, and its events move the context;
    // a refused grid must leave the context as it was.
    SavedScriptContext saved;
    existing = app->GetScene(name);
  }
  if (existing && existing->loaded) {
    SetScriptContext(existing, nullptr);
    return args.Nothing();
  }

  const double columns = args.IsNumber(2) ? std::trunc(args.Number(2)) : 1;
  const double rows = args.IsNumber(3) ? std::trunc(args.Number(3)) : 1;
  const lua_Integer margin = args.IsInteger(4) ? lua_tointeger(L, 4) : 0;
  // Whole numbers from here on; the bounds keep the products in range.
  const long long c = columns >= 1 && columns <= kMaxCells ? static_cast<long long>(columns) : 0;
  const long long r = rows >= 1 && rows <= kMaxCells ? static_cast<long long>(rows) : 0;
  if (c == 0 || r == 0 || c * r > kMaxCells) {
    LogWarning("makekel %s: a grid of %g by %g cells cannot be built", name.c_str(), columns, rows);
    return args.Nothing();
  }
  std::unique_ptr<Image> picture(static_cast<AppBase*>(app)->GetImage("data/shared/" + name));
  if (!picture) {
    LogWarning("makekel %s: no picture data/shared/%s", name.c_str(), name.c_str());
    return args.Nothing();
  }
  const int width = picture->GetWidth(), height = picture->GetHeight();
  const long long m = std::clamp<lua_Integer>(margin, -kMaxPictureSide, kMaxPictureSide);
  if (const char* refusal = GridRefusal(c, r, m, width, height)) {
    LogWarning("makekel %s: the grid of %lld by %lld cells with margin %lld %s", name.c_str(), c, r,
               static_cast<long long>(margin), refusal);
    return args.Nothing();
  }

  // A scene built earlier by this function is rebuilt where it is, so the
  // cache holds one scene per name and pointers to the scene stay good.
  GridScene* grid = dynamic_cast<GridScene*>(existing);
  if (!grid) {
    auto created = std::make_unique<GridScene>(app);
    grid = created.get();
    app->sceneCache.push_back(created.release());
  }
  grid->name = ToLower(name);
  grid->atlas = std::move(picture);
  grid->imagesPending = false;
  BuildCells(*grid, static_cast<int>(c), static_cast<int>(r), static_cast<int>(m));
  SetScriptContext(grid, nullptr);
  return args.Nothing();
}

}  // namespace

void ResetSceneScriptFunctions() {
  Batch().count = 0;
  scenesUpdating.clear();
  scenesDrawing.clear();
}

const ScriptFunctionEntry kSceneScriptFunctions[] = {
    {"getobject", GetObject},
    {"setobject", SetObject},
    {"addaction", AddAction},
    {"getrect", GetRect},
    {"setrect", SetRect},
    {"getrectuv", GetRectUV},
    {"setrectuv", SetRectUV},
    {"findobject", FindObject},
    {"findobjectat", FindObjectAt},
    {"getobjectalpha", GetObjectAlpha},
    {"setkel", SetKel},
    {"makekel", MakeKel},
    {"draw", Draw},
    {"batchdraw", BatchDraw},
    {"update", Update},
    {"action", Action},
    {"delay", Delay},
};

const size_t kSceneScriptFunctionCount = sizeof kSceneScriptFunctions / sizeof kSceneScriptFunctions[0];

}  // namespace Engine
