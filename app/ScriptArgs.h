// The conventions every script function follows, kept in one place so that a
// binding body holds only its own logic:
//  - an argument of the wrong type counts as absent and takes the default the
//    function gives (or, for a required one, makes the function do nothing);
//  - an object argument is an index into the current scene's object list, and
//    an index outside it, or anything that is not an integer, means "this";
//  - words are compared without regard to case;
//  - a function that fails answers nothing, which a script sees as nil.
// App files only: it names Lua's types.
#pragma once

#include <lua.hpp>
#include <string>

#include "app/ScriptBridge.h"

namespace Engine {

class KelFile;
class KelObject;

class ScriptArgs {
 public:
  explicit ScriptArgs(lua_State* state) : state_(state) {}

  lua_State* State() const { return state_; }
  int Count() const { return lua_gettop(state_); }

  // A number, or a text that reads as one; NaN counts as absent.
  bool IsNumber(int index) const;
  // A Lua integer (not a float with a whole value, not a text).
  bool IsInteger(int index) const;
  // A string or a number (numbers read as their text).
  bool IsText(int index) const;
  bool IsTable(int index) const { return lua_type(state_, index) == LUA_TTABLE; }
  bool IsNil(int index) const { return lua_isnoneornil(state_, index); }

  double Number(int index, double fallback = 0) const;
  // The whole part of the number, as the x86 conversion the scripts were
  // written against gives it (out of range and NaN: INT_MIN).
  int Int(int index, int fallback = 0) const;
  std::string Text(int index, const std::string& fallback = std::string()) const;
  // True when the argument is a text equal to the word, case ignored.
  bool TextIs(int index, const char* word) const;

  // The object the integer argument indexes in the current scene; null when
  // there is no current scene, the argument is not an integer or it is out
  // of range.
  KelObject* IndexedObject(int index) const;
  // IndexedObject, else the current object (which may be null).
  KelObject* ObjectOrThis(int index) const;

  // Results: each answers the number of values it left for the script.
  int Nothing() const { return 0; }
  int Push(double value) const;
  int PushInteger(lua_Integer value) const;
  int PushText(const std::string& text) const;

 private:
  lua_State* state_;
};

// A result table under construction, left on the stack for the script.
class ScriptTable {
 public:
  explicit ScriptTable(lua_State* state);
  void Set(const char* key, double value);
  void SetInteger(const char* key, lua_Integer value);
  void SetText(const char* key, const std::string& value);
  // The table is the one value the function answers.
  int Result() const { return 1; }

 private:
  lua_State* state_;
};

// Puts the script context back when it goes: what runs in between (events,
// commands, a dialog's frames) sets it for other scenes and objects.
class SavedScriptContext {
 public:
  SavedScriptContext() : scene_(ScriptScene()), object_(ScriptObject()) {}
  ~SavedScriptContext() { SetScriptContext(scene_, object_); }
  SavedScriptContext(const SavedScriptContext&) = delete;
  SavedScriptContext& operator=(const SavedScriptContext&) = delete;

 private:
  KelFile* scene_;
  KelObject* object_;
};

// Walks the string keys of a table argument in the table's traversal order.
// The callback gets the key and the stack index of its value.
template <typename Visit>
void ForEachField(lua_State* state, int tableIndex, Visit visit) {
  tableIndex = lua_absindex(state, tableIndex);
  lua_pushnil(state);
  while (lua_next(state, tableIndex) != 0) {
    // Only true strings: lua_tolstring on a number key would change the key
    // in place and break the traversal.
    if (lua_type(state, -2) == LUA_TSTRING) {
      size_t length = 0;
      const char* key = lua_tolstring(state, -2, &length);
      visit(std::string(key, length), lua_gettop(state));
    }
    lua_pop(state, 1);
  }
}

}  // namespace Engine
