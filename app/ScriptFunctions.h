// The engine's functions for the scripts, registered as globals by
// InitScripting in the order of one table. App files only: it names Lua's types.
#pragma once

#include <cstddef>
#include <lua.hpp>

namespace Engine {

struct ScriptFunctionEntry {
  const char* name;
  lua_CFunction function;
};

// In registration order; "cmd" appears twice, both times with one function.
extern const ScriptFunctionEntry kScriptFunctions[];
extern const size_t kScriptFunctionCount;

// Sets every entry of the table as a global of the state.
void RegisterScriptFunctions(lua_State* state);

}  // namespace Engine
