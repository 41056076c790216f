// Scripts and scene descriptions: an event fired on an object through the
// scene's dispatch against the bare Lua call it comes down to, and a large
// scene loaded by the engine against TinyXML and Lua doing what it does.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdio>
#include <filesystem>
#include <lua.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "bench/BenchSupport.h"
#include "scene/KelFile.h"

namespace Bench {
namespace {

// The door of the keeper's room knocks on "_mousedown": an action of the
// scene description, which its first press turns into the function
// class_lighthouse._mousedown_door. Both sides run that function; the
// handler is small, so what is measured is the way to it.
Engine::KelObject* KnockedDoor(Engine::KelFile* room) {
  Engine::KelObject* door = room->FindObject("door");
  if (!door || !room->CallEvent("_mousedown", door, false, Engine::KelObject::kMemoNone)) return nullptr;
  return door;
}

void ScriptEventEngine(benchmark::State& state) {
  Engine::KelFile* room = Env().app->GetScene("lighthouse");
  Engine::KelObject* door = KnockedDoor(room);
  if (!door) return state.SkipWithError("the door does not knock");
  Measure(state, "ScriptEvent/engine",
          [&] { room->CallEvent("_mousedown", door, false, Engine::KelObject::kMemoNone); });
}

void ScriptEventRaw(benchmark::State& state) {
  Engine::KelFile* room = Env().app->GetScene("lighthouse");
  lua_State* L = Engine::ScriptState();
  if (!L || !KnockedDoor(room)) return state.SkipWithError("no script state or the door does not knock");
  Measure(state, "ScriptEvent/raw", [&] {
    lua_getglobal(L, "CheckGlobal");
    lua_pushstring(L, "class_lighthouse");
    lua_pushstring(L, "_mousedown_door");
    lua_pcall(L, 2, 1, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  });
}

// A scene of 300 objects as the game's scenes have them: each with its
// properties and a frame of the atlas, some animated, some with actions (which
// go into the listing), some with a shadow, and a script with "_init" handlers.
const char* const kCrowd = "crowd";
const char* const kCrowdDescription = "data/xml/crowd.xml";
const char* const kCrowdScript = "data/lua/crowd.lua";
const char* const kCrowdListing = "data/lua_auto/crowd.lua";
constexpr int kCrowdObjects = 300;

bool WriteCrowd() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource>\n  <init script=\"\">\n"
      "    <action name=\"_enter\" script=\"crowd_entered = 1\"/>\n  </init>\n";
  std::string lua = "class_crowd = {}\nfunction class_crowd._init() crowd_ready = 0 end\n";
  for (int i = 0; i < kCrowdObjects; ++i) {
    bool shadow = i % 10 == 9;  // the shadow of the object before it
    std::string name = shadow ? "thing_" + std::to_string(i - 1) + "_shadow" : "thing_" + std::to_string(i);
    char properties[200];
    std::snprintf(properties, sizeof properties, "    <properties name=\"%s\" x=\"%d\" y=\"%d\"%s/>\n", name.c_str(),
                  20 + (i * 37) % 1320, 20 + (i * 53) % 720, i % 6 == 0 ? " sx=\"90\" a=\"5\"" : "");
    xml += "  <object>\n";
    xml += properties;
    char frame[120];
    std::snprintf(frame, sizeof frame, "    <frame x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"/>\n", (i * 48) % 464,
                  (i * 32) % 224, 24 + i % 24, 16 + i % 16);
    xml += frame;
    if (i % 8 == 0) {
      xml += "    <frame x=\"0\" y=\"0\" w=\"48\" h=\"48\"/>\n";
      xml +=
          "    <animation preset=\"bob\" default=\"1\" loop=\"1\">\n"
          "      <y curve=\"1\"><key frame=\"0\">100</key><key frame=\"12\">96</key><key frame=\"24\">100</key></y>\n"
          "      <f><key frame=\"0\">0</key><key frame=\"12\">1</key></f>\n"
          "    </animation>\n";
    }
    if (i % 5 == 0) {
      xml +=
          "    <script>\n      <action name=\"_mousedown\" script=\"clicked = (clicked or 0) + 1\"/>\n"
          "      <action name=\"CLICK\" script=\"TIP=TIP_NOTHING\"/>\n    </script>\n";
    }
    xml += "  </object>\n";
    if (i % 20 == 0) lua += "function class_crowd._init_" + name + "() crowd_ready = crowd_ready + 1 end\n";
  }
  xml += "</resource>\n";
  std::error_code error;
  std::filesystem::create_directories("data/lua_auto", error);  // the listing is written when its folder exists
  FILE* file = std::fopen(kCrowdDescription, "wb");
  if (!file) return false;
  bool written = std::fwrite(xml.data(), 1, xml.size(), file) == xml.size();
  written = std::fclose(file) == 0 && written;
  file = std::fopen(kCrowdScript, "wb");
  if (!file) return false;
  written = std::fwrite(lua.data(), 1, lua.size(), file) == lua.size() && written;
  return std::fclose(file) == 0 && written;
}

bool CrowdWritten() {
  Env();
  static const bool written = WriteCrowd();
  return written;
}

void SceneLoadEngine(benchmark::State& state) {
  if (!CrowdWritten()) return state.SkipWithError("cannot write the scene");
  Engine::GameApp* app = Env().app.get();
  {
    Engine::KelFile scene(app, kCrowd, false);
    if (!scene.loaded || scene.objects.size() != kCrowdObjects) return state.SkipWithError("the scene does not load");
  }
  Measure(state, "SceneLoad/engine", [&] {
    Engine::KelFile scene(app, kCrowd, false);
    benchmark::DoNotOptimize(scene.objects.data());
  });
}

// A whole file; empty when it cannot be read.
std::string ReadWhole(const char* path) {
  std::string contents;
  FILE* file = std::fopen(path, "rb");
  if (!file) return contents;
  char buffer[16384];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) contents.append(buffer, got);
  std::fclose(file);
  return contents;
}

// The event dispatch a load comes down to: pcall CheckGlobal(class, handler).
void CallHandler(lua_State* L, const char* className, const std::string& handler) {
  lua_getglobal(L, "CheckGlobal");
  lua_pushstring(L, className);
  lua_pushstring(L, handler.c_str());
  lua_pcall(L, 2, 1, 0);
  lua_pop(L, 1);
}

// Everything the engine's load does with the libraries, done by them alone:
// the description parsed, the scene's Lua chunk run, the listing of its
// actions written, the scene's and every object's "_init" handler asked for
// by name, "_postinit", and "_destroy" when the scene goes.
void SceneLoadRaw(benchmark::State& state) {
  if (!CrowdWritten()) return state.SkipWithError("cannot write the scene");
  lua_State* L = Engine::ScriptState();
  if (!L) return state.SkipWithError("no script state");
  // The listing as the engine writes it, from a load of its own.
  { Engine::KelFile scene(Env().app.get(), kCrowd, false); }
  const std::string listing = ReadWhole(kCrowdListing);
  if (listing.empty()) return state.SkipWithError("the engine wrote no listing");
  Measure(state, "SceneLoad/raw", [&] {
    TiXmlDocument document;
    document.LoadFile(kCrowdDescription);
    const std::string chunk = ReadWhole(kCrowdScript);
    luaL_dostring(L, chunk.c_str());
    if (FILE* file = std::fopen(kCrowdListing, "wb")) {
      std::fwrite(listing.data(), 1, listing.size(), file);
      std::fclose(file);
    }
    CallHandler(L, "class_crowd", "_init");
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* object = root ? root->FirstChildElement("object") : nullptr; object;
         object = object->NextSiblingElement("object")) {
      const TiXmlElement* properties = object->FirstChildElement("properties");
      const char* name = properties ? properties->Attribute("name") : nullptr;
      CallHandler(L, "class_crowd", std::string("_init_") + (name ? name : ""));
    }
    CallHandler(L, "class_crowd", "_postinit");
    CallHandler(L, "class_crowd", "_destroy");
  });
}

}  // namespace

BENCHMARK(ScriptEventEngine)->Name("ScriptEvent/engine")->Unit(benchmark::kNanosecond);
BENCHMARK(ScriptEventRaw)->Name("ScriptEvent/raw")->Unit(benchmark::kNanosecond);
BENCHMARK(SceneLoadEngine)->Name("SceneLoad/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneLoadRaw)->Name("SceneLoad/raw")->Unit(benchmark::kMicrosecond);

}  // namespace Bench
