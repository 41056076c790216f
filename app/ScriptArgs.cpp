/*
 * Turns the stack slots of a running script function into checked C++ values and pushes its
 * results back. The readers leave the stack as they found it, so indices stay valid between reads.
 * Each Push adds one value and answers 1, the count the binding returns to Lua. ScriptTable
 * instead keeps its table on top while fields are added.
 */
#include "app/ScriptArgs.h"

#include <cmath>

#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"

namespace Engine {

bool ScriptArgs::IsNumber(int index) const {
  int isNumber = 0;
  double value = lua_tonumberx(state_, index, &isNumber);
  return isNumber && !std::isnan(value);
}

bool ScriptArgs::IsInteger(int index) const { return lua_isinteger(state_, index) != 0; }

bool ScriptArgs::IsText(int index) const {
  int type = lua_type(state_, index);
  return type == LUA_TSTRING || type == LUA_TNUMBER;
}

double ScriptArgs::Number(int index, double fallback) const {
  int isNumber = 0;
  double value = lua_tonumberx(state_, index, &isNumber);
  return isNumber && !std::isnan(value) ? value : fallback;
}

int ScriptArgs::Int(int index, int fallback) const { return IsNumber(index) ? TruncateToInt(Number(index)) : fallback; }

std::string ScriptArgs::Text(int index, const std::string& fallback) const {
  if (!IsText(index)) return fallback;
  // A number argument is converted on a copy: lua_tolstring changes the
  // value in place, which the caller may still read as a number.
  lua_pushvalue(state_, index);
  size_t length = 0;
  // The pointer belongs to the copy on the stack, so the bytes are taken before the pop; the
  // explicit length keeps embedded zeros.
  const char* text = lua_tolstring(state_, -1, &length);
  std::string result(text, length);
  lua_pop(state_, 1);
  return result;
}

bool ScriptArgs::TextIs(int index, const char* word) const {
  return IsText(index) && EqualsIgnoreCase(Text(index), word) == 0;
}

KelObject* ScriptArgs::IndexedObject(int index) const {
  KelFile* scene = ScriptScene();
  if (!scene || !IsInteger(index)) return nullptr;
  lua_Integer i = lua_tointeger(state_, index);
  // Compared at full width, before any narrowing: with 3 objects, 0 to 2 pass, while 3 and
  // 4294967296 give null instead of wrapping.
  if (i < 0 || i >= static_cast<lua_Integer>(scene->objects.size())) return nullptr;
  return scene->objects[static_cast<size_t>(i)].get();
}

KelObject* ScriptArgs::ObjectOrThis(int index) const {
  KelObject* object = IndexedObject(index);
  return object ? object : ScriptObject();
}

int ScriptArgs::Push(double value) const {
  lua_pushnumber(state_, value);
  return 1;
}

// Keeps Lua's integer subtype, so a script can hand the value back as an object index; 3.0 from
// Push would fail IsInteger.
int ScriptArgs::PushInteger(lua_Integer value) const {
  lua_pushinteger(state_, value);
  return 1;
}

int ScriptArgs::PushText(const std::string& text) const {
  lua_pushlstring(state_, text.data(), text.size());
  return 1;
}

ScriptTable::ScriptTable(lua_State* state) : state_(state) { lua_newtable(state_); }

void ScriptTable::Set(const char* key, double value) {
  lua_pushnumber(state_, value);
  // The pushed value puts the table at -2, and lua_setfield pops that value again. Anything else
  // left above the table would break this.
  lua_setfield(state_, -2, key);
}

void ScriptTable::SetInteger(const char* key, lua_Integer value) {
  lua_pushinteger(state_, value);
  lua_setfield(state_, -2, key);
}

void ScriptTable::SetText(const char* key, const std::string& value) {
  lua_pushlstring(state_, value.data(), value.size());
  lua_setfield(state_, -2, key);
}

}  // namespace Engine
