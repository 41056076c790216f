#include "app/ScriptFunctions.h"

#include <cmath>
#include <string>

#include "app/ScriptBridge.h"

namespace Engine {

namespace {

// The bodies of these arrive with the scene, data, drawing and dialog
// functions; until then each answers nothing and changes nothing.
int ScriptWrite(lua_State*) { return 0; }
int ScriptRead(lua_State*) { return 0; }
int ScriptWriteString(lua_State*) { return 0; }
int ScriptReadString(lua_State*) { return 0; }
int ScriptGetItem(lua_State*) { return 0; }
int ScriptGetParam(lua_State*) { return 0; }
int ScriptGetObject(lua_State*) { return 0; }
int ScriptSetObject(lua_State*) { return 0; }
int ScriptAddAction(lua_State*) { return 0; }
int ScriptGetRect(lua_State*) { return 0; }
int ScriptSetRect(lua_State*) { return 0; }
int ScriptGetRectUV(lua_State*) { return 0; }
int ScriptSetRectUV(lua_State*) { return 0; }
int ScriptFindObject(lua_State*) { return 0; }
int ScriptXmlOpen(lua_State*) { return 0; }
int ScriptXmlClose(lua_State*) { return 0; }
int ScriptXmlFirst(lua_State*) { return 0; }
int ScriptXmlValue(lua_State*) { return 0; }
int ScriptXmlNext(lua_State*) { return 0; }
int ScriptXmlAttribute(lua_State*) { return 0; }
int ScriptSetKel(lua_State*) { return 0; }
int ScriptMakeKel(lua_State*) { return 0; }
int ScriptCursor(lua_State*) { return 0; }
int ScriptDoModal(lua_State*) { return 0; }
int ScriptEndModal(lua_State*) { return 0; }
int ScriptFindObjectAt(lua_State*) { return 0; }
int ScriptGetObjectAlpha(lua_State*) { return 0; }
int ScriptDraw(lua_State*) { return 0; }
int ScriptDrawImage(lua_State*) { return 0; }
int ScriptDrawImageF(lua_State*) { return 0; }
int ScriptGetImageData(lua_State*) { return 0; }
int ScriptGetImageSize(lua_State*) { return 0; }
int ScriptBatchDraw(lua_State*) { return 0; }
int ScriptUpdate(lua_State*) { return 0; }
int ScriptStringWidth(lua_State*) { return 0; }
int ScriptCmd(lua_State*) { return 0; }
int ScriptExecuteCmd(lua_State*) { return 0; }
int ScriptAction(lua_State*) { return 0; }
int ScriptConsole(lua_State*) { return 0; }
int ScriptPrint(lua_State*) { return 0; }
int ScriptCopyFile(lua_State*) { return 0; }
int ScriptSetString(lua_State*) { return 0; }
int ScriptGetString(lua_State*) { return 0; }

// delay(seconds, code): queues the code with the current scene and object.
// Seconds that are not a number count as 0; without code nothing is queued.
int ScriptDelay(lua_State* state) {
  int isNumber = 0;
  double seconds = lua_tonumberx(state, 1, &isNumber);
  if (!isNumber || std::isnan(seconds)) seconds = 0;
  int codeType = lua_type(state, 2);
  if (codeType != LUA_TSTRING && codeType != LUA_TNUMBER) return 0;
  size_t length = 0;
  const char* code = lua_tolstring(state, 2, &length);
  QueueDelayedCommand(static_cast<float>(seconds), ScriptScene(), ScriptObject(), std::string(code, length));
  return 0;
}

}  // namespace

const ScriptFunctionEntry kScriptFunctions[] = {
    {"write", ScriptWrite},
    {"read", ScriptRead},
    {"writes", ScriptWriteString},
    {"reads", ScriptReadString},
    {"getitem", ScriptGetItem},
    {"getparam", ScriptGetParam},
    {"getobject", ScriptGetObject},
    {"setobject", ScriptSetObject},
    {"addaction", ScriptAddAction},
    {"getrect", ScriptGetRect},
    {"setrect", ScriptSetRect},
    {"getrectuv", ScriptGetRectUV},
    {"setrectuv", ScriptSetRectUV},
    {"findobject", ScriptFindObject},
    {"xmlopen", ScriptXmlOpen},
    {"xmlclose", ScriptXmlClose},
    {"xmlfirst", ScriptXmlFirst},
    {"xmlvalue", ScriptXmlValue},
    {"xmlnext", ScriptXmlNext},
    {"xmlattribute", ScriptXmlAttribute},
    {"setkel", ScriptSetKel},
    {"makekel", ScriptMakeKel},
    {"cursor", ScriptCursor},
    {"domodal", ScriptDoModal},
    {"endmodal", ScriptEndModal},
    {"findobjectat", ScriptFindObjectAt},
    {"getobjectalpha", ScriptGetObjectAlpha},
    {"draw", ScriptDraw},
    {"drawimage", ScriptDrawImage},
    {"drawimagef", ScriptDrawImageF},
    {"getimagedata", ScriptGetImageData},
    {"getimagesize", ScriptGetImageSize},
    {"batchdraw", ScriptBatchDraw},
    {"update", ScriptUpdate},
    {"stringwidth", ScriptStringWidth},
    {"cmd", ScriptCmd},
    {"executecmd", ScriptExecuteCmd},
    {"action", ScriptAction},
    {"console", ScriptConsole},
    {"delay", ScriptDelay},
    {"cmd", ScriptCmd},
    {"print", ScriptPrint},
    {"copyfile", ScriptCopyFile},
    {"setstring", ScriptSetString},
    {"getstring", ScriptGetString},
};

const size_t kScriptFunctionCount = sizeof kScriptFunctions / sizeof kScriptFunctions[0];

void RegisterScriptFunctions(lua_State* state) {
  for (size_t i = 0; i < kScriptFunctionCount; ++i) {
    lua_pushcclosure(state, kScriptFunctions[i].function, 0);
    lua_setglobal(state, kScriptFunctions[i].name);
  }
}

}  // namespace Engine
