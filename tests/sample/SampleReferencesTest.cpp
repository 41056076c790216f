// Every name the sample game's data refers to exists in the built game
// folder: the pictures, sounds, music, videos, scenes and screens, string
// keys, inventory items and scene objects that its story commands, scene
// descriptions, sound scheme, video options, resource list, particle effects
// and scripts name. The data is walked as a whole, file by file, whatever
// screens it holds, so that the sample stays whole as it grows. Most of
// these names fail silently in the game (a sound that does not play, a NAV
// that goes nowhere), which is why they are looked for here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Xml.h"
#include "framework/particles/EffectsLibrary.h"
#include "scene/KelEffectsLibrary.h"
#include "scene/KelFile.h"
#include "scene/KelFx.h"
#include "scene/KelImage.h"
#include "scene/KelObject.h"
#include "scene/Player.h"
#include "scene/ScriptCommand.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

enum class Kind {
  Picture,   // through the image lookup
  Sound,     // sounds/<name>, with the sound manager's extensions
  Music,     // sounds/music/<name>.ogg
  Ambience,  // sounds/ambient/<name>, with the sound manager's extensions
  Video,     // video/<name>.ogv or _.ogv
  File,      // a data file read by a script
  Scene,     // data/xml/<name>.xml, a scene that loads
  Screen,    // a screen of the story list
  String,    // a key of the string table, or one a script or the engine sets
  Object,    // an object of the scene `scene`
  Animated,  // an object of the scene, or an animation preset of one of them
  Item,      // an inventory item
  Cursor,    // an object of the cursors scene, or an object of the scene taken onto the cursor
  Effect,    // "object,effect": a visual effect or a particle effect on an object of the scene
  Particle,  // a particle effect
  Action,    // an action of a story item, or an event function of the scene's script
};

const char* KindName(Kind kind) {
  static const char* const kNames[] = {"picture", "sound",  "music",           "ambience", "video",  "file",
                                       "scene",   "screen", "string",          "object",   "object", "item",
                                       "cursor",  "effect", "particle effect", "action"};
  return kNames[static_cast<int>(kind)];
}

struct Reference {
  Kind kind;
  std::string name;
  std::string scene;  // for objects and actions: the scene they belong to; empty for the global items
  std::string where;  // the file and what in it names the thing
};

// The story commands whose argument is one name.
struct CommandRow {
  const char* word;
  Kind kind;
};
const CommandRow kCommandRows[] = {
    {"HIDE", Kind::Object},       {"HIDENOW", Kind::Object},     {"SHOW", Kind::Object},
    {"SHOWNOW", Kind::Object},    {"INVISIBLE", Kind::Object},   {"IFVISIBLE", Kind::Object},
    {"IFACTIVE", Kind::Object},   {"IFHIDDEN", Kind::Object},    {"DISABLE", Kind::Object},
    {"ENABLE", Kind::Object},     {"FORCECENTER", Kind::Object}, {"IFDISABLED", Kind::Object},
    {"IFENABLED", Kind::Object},  {"PLAY", Kind::Animated},      {"PAUSE", Kind::Animated},
    {"LOOP", Kind::Animated},     {"ONEWAY", Kind::Animated},    {"REVERSE", Kind::Animated},
    {"NOSMOOTH", Kind::Animated}, {"LASTFRAME", Kind::Animated}, {"CYCLE", Kind::Animated},
    {"NOLOOP", Kind::Animated},   {"STOP", Kind::Animated},      {"IFHAVE", Kind::Item},
    {"IFNOTHAVE", Kind::Item},    {"IFUSED", Kind::Item},        {"REMOVE", Kind::Item},
    {"TIP", Kind::String},        {"SFXSTOP", Kind::Sound},      {"INTRO", Kind::Video},
    {"OVERLAY", Kind::Video},     {"PARENT", Kind::Screen},      {"IFSCENE", Kind::Screen},
    {"ACTION", Kind::Action},
};

std::string BeforeComma(const std::string& text) { return text.substr(0, text.find(',')); }

// The names one story command refers to. Commands of the global items
// (scene empty) name no scene objects.
std::vector<Reference> CommandReferences(const ScriptCommand& command, const std::string& scene,
                                         const std::string& where) {
  std::vector<Reference> found;
  const std::string& argument = command.argument;
  auto add = [&](Kind kind, const std::string& name) {
    if (name.empty()) return;
    if ((kind == Kind::Object || kind == Kind::Animated) && scene.empty()) return;
    found.push_back({kind, name, scene, where});
  };
  for (const CommandRow& row : kCommandRows)
    if (Player::CommandCode(row.word) == command.code)
      add(row.kind, row.kind == Kind::Screen ? ToUpper(argument) : argument);
  switch (command.code) {
    case 29:  // ADD, "!" holding the item back for a dialog
      add(Kind::Item, argument.substr(argument.compare(0, 1, "!") == 0 ? 1 : 0));
      break;
    case 57:  // NAV
      if (ToUpper(argument) != "PARENT" && ToUpper(argument) != "PREV") add(Kind::Screen, ToUpper(argument));
      break;
    case 58:  // SFX, "!" looping it
      add(Kind::Sound, argument.substr(argument.compare(0, 1, "!") == 0 ? 1 : 0));
      break;
    case 82: {  // HINT: a list of objects (a ';' would end the command)
      std::stringstream names(argument);
      for (std::string name; std::getline(names, name, ',');) add(Kind::Object, name);
      break;
    }
    case 64:  // CURSOR
      add(Kind::Cursor, argument);
      break;
    case 91:  // CMD: "object,parameter", or a word for the title screen and the mini-game
      if (argument.find(',') != std::string::npos) add(Kind::Object, BeforeComma(argument));
      break;
    case 107:  // FX: "object,effect", an effect of the command's own object, or a word of its own
      if (argument.find(',') != std::string::npos) {
        add(Kind::Object, BeforeComma(argument));
        const std::string effect = argument.substr(argument.find(',') + 1);
        if (EqualsIgnoreCase(effect, "NULL") != 0 && !scene.empty()) add(Kind::Effect, argument);
      }
      break;
    default:
      break;
  }
  return found;
}

std::vector<Reference> ScriptReferences(const std::string& text, const std::string& scene, const std::string& where) {
  std::vector<ScriptCommand> commands;
  Player::ParseScript(text.c_str(), commands);
  std::vector<Reference> found;
  for (const ScriptCommand& command : commands)
    for (Reference& reference : CommandReferences(command, scene, where)) found.push_back(std::move(reference));
  return found;
}

std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

class SampleReferences : public EngineTest::SampleGameTest {
 protected:
  // The story files and the scene descriptions of data/xml: their commands,
  // the targets of their actions, their pictures, texts, effects and
  // sub-scenes.
  void WalkStoryAndScenes() {
    for (const std::string& path : FilesIn("data/xml", ".xml")) {
      const std::string file = "data/xml/" + Stem(path) + ".xml";
      XmlDocument document;
      ASSERT_TRUE(document.LoadFile(file)) << file;
      if (const TiXmlElement* root = document.FirstChildElement("scripts")) {
        for (const TiXmlElement* e = root->FirstChildElement("script"); e; e = e->NextSiblingElement("script")) {
          const std::string name = XmlAttribute(e, "name");
          if (EqualsIgnoreCase(name, "main") == 0) continue;
          screens.insert(ToUpper(name));
          Add(Kind::Scene, name, "", file + ", the story list");
        }
      } else if (const TiXmlElement* items = document.FirstChildElement("items")) {
        WalkItems(items, "", file);
      } else if (const TiXmlElement* scene = document.FirstChildElement("resource")) {
        WalkScene(scene, Stem(path), file);
      } else {
        ADD_FAILURE() << file << " is neither a story list, a story file nor a scene description";
      }
    }
  }

  void WalkItems(const TiXmlElement* root, const std::string& scene, const std::string& file) {
    for (const TiXmlElement* e = root->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
      const std::string item = XmlAttribute(e, "name");
      globalItems.insert(ToLower(item));
      WalkActions(e, item, scene, file);
    }
  }

  // An item's own script and its actions; actions named with '_' hold the
  // scene's script code, not story commands.
  void WalkActions(const TiXmlElement* e, const std::string& item, const std::string& scene, const std::string& file) {
    const std::string where = file + ", " + item;
    AddAll(ScriptReferences(XmlAttribute(e, "script"), scene, where));
    for (const TiXmlElement* a = e->FirstChildElement("action"); a; a = a->NextSiblingElement("action")) {
      const std::string action = XmlAttribute(a, "name");
      if (action.empty() || action[0] == '_') continue;
      actions.insert(ToLower(action));
      const std::string in = where + ", action " + action;
      AddAll(ScriptReferences(XmlAttribute(a, "script"), scene, in));
      const std::string target = XmlAttribute(a, "target");
      if (!target.empty()) Add(Kind::Object, target, scene, in + ", its target");
      // Applying a held item runs the action of the scene's item of the same name.
      if (Player::CommandCode(action) == 1 && !scene.empty()) Add(Kind::Item, item, "", in);
    }
  }

  void WalkScene(const TiXmlElement* root, const std::string& scene, const std::string& file) {
    scenes.insert(scene);
    if (const TiXmlElement* init = root->FirstChildElement("init")) WalkActions(init, "INIT", scene, file);
    bool pictures = false;
    for (const TiXmlElement* o = root->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
      const TiXmlElement* properties = o->FirstChildElement("properties");
      const std::string name = XmlAttribute(properties, "name");
      const std::string where = file + ", object " + name;
      if (!name.empty() && name[0] == '#') {
        // A text: "#1", "#2", "#3" choose the font, else the key starts at once.
        const bool font = name.size() > 1 && name[1] >= '1' && name[1] <= '3';
        Add(Kind::String, ToUpper(name.substr(font ? 2 : 1)), "", where);
      } else if (o->FirstChildElement("frame")) {
        pictures = true;
      }
      if (ToLower(name).compare(0, 3, "kel") == 0) subSceneObjects.push_back({Kind::Object, name, scene, where});
      const std::string effect = XmlAttribute(properties, "effect");
      if (!effect.empty()) Add(Kind::Particle, effect, "", where);
      if (ToLower(name).compare(0, 6, "video_") == 0) Add(Kind::Video, name.substr(6), "", where);
      if (const TiXmlElement* script = o->FirstChildElement("script")) WalkActions(script, name, scene, file);
    }
    if (pictures) Add(Kind::Picture, "data/" + scene + "/" + scene, "", file + ", its atlas");
  }

  // The sound scheme, the videos' options, the resource list and the
  // particle effects.
  void WalkSoundsVideosAndPictures() {
    XmlDocument scheme;
    ASSERT_TRUE(scheme.LoadFile("sounds/scheme.xml"));
    const TiXmlElement* root = scheme.FirstChildElement("scheme");
    ASSERT_NE(root, nullptr);
    for (const TiXmlElement* e = root->FirstChildElement("entry"); e; e = e->NextSiblingElement("entry")) {
      const std::string event = XmlAttribute(e, "event"), name = XmlAttribute(e, "name");
      const std::string where = "sounds/scheme.xml, " + event + " " + name;
      Add(event == "finish" ? Kind::Video : Kind::Scene, name, "", where);
      Add(Kind::Music, XmlAttribute(e, "music"), "", where);
      Add(Kind::Ambience, XmlAttribute(e, "ambient"), "", where);
    }

    for (const std::string& path : FilesIn("video", ".xml")) {
      const std::string file = "video/" + Stem(path) + ".xml";
      Add(Kind::Video, Stem(path), "", file);
      XmlDocument options;
      ASSERT_TRUE(options.LoadFile(file)) << file;
      const TiXmlElement* subtitles = options.FirstChildElement("subtitles");
      for (const TiXmlElement* e = subtitles ? subtitles->FirstChildElement("line") : nullptr; e;
           e = e->NextSiblingElement("line"))
        Add(Kind::String, XmlAttribute(e, "name"), "", file + ", a subtitle");
    }

    XmlDocument resources;
    ASSERT_TRUE(resources.LoadFile("properties/resources.xml"));
    for (const TiXmlElement* e = resources.RootElement()->FirstChildElement("Image"); e;
         e = e->NextSiblingElement("Image"))
      Add(Kind::Picture, "data/images/" + XmlAttribute(e, "path"), "", "properties/resources.xml");

    XmlDocument effects;
    ASSERT_TRUE(effects.LoadFile(KelEffectsLibrary::kEffectsFile));
    WalkParticlePictures(effects.RootElement());
  }

  void WalkParticlePictures(const TiXmlElement* element) {
    for (const TiXmlElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
      if (std::string(e->Value()) == "picture")
        Add(Kind::Picture, KelImage::PicturePath(XmlAttribute(e, "file")), "", KelEffectsLibrary::kEffectsFile);
      WalkParticlePictures(e);
    }
  }

  // The scripts' calls with names written out in them. A scene's script is
  // the file of its name; the objects it names are its scene's, or those of
  // a scene it switches to with setkel. Runs after the walk of the scenes.
  void WalkScripts() {
    // A call, its first argument if it is written out (group 3 tells whether
    // more is joined to it), and its second one if that is written out too.
    const std::regex call(R"re(\b(\w+)\s*\(\s*"([^"]*)"(\s*\.\.)?(\s*,\s*"([^"]*)")?)re");
    for (const std::string& path : FilesIn("data/lua", ".lua")) {
      const std::string file = "data/lua/" + Stem(path) + ".lua";
      std::string text;
      std::stringstream lines(EngineTest::ReadFileBytes(path));
      for (std::string line; std::getline(lines, line);) text += line.substr(0, line.find("--")) + "\n";
      // A shared script (common.lua) runs in every scene.
      std::vector<std::string> ownScenes = {Stem(path)};
      if (!scenes.count(Stem(path))) ownScenes.assign(scenes.begin(), scenes.end());
      std::vector<std::smatch> calls;
      for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        calls.push_back(*it);
        if ((*it)[1] == "setkel") ownScenes.push_back((*it)[2]);
      }
      for (const std::smatch& c : calls) {
        const std::string function = c[1], first = c[2], second = c[5];
        const std::string where = file + ", " + function + "(\"" + first + "\")";
        if (function == "setstring") (c[3].matched ? scriptStringPrefixes : scriptStrings).insert(first);
        if (c[3].matched) continue;
        if (function == "getstring") Add(Kind::String, first, "", where);
        if (function == "cmd" && first == "play") Add(Kind::Animated, second, Stem(path), where);
        if (function == "drawimage" || function == "drawimagef" || function == "getimagesize" ||
            function == "getimagedata")
          Add(Kind::Picture, first, "", where);
        if (function == "domodal" || function == "endmodal" || function == "setkel") Add(Kind::Scene, first, "", where);
        if (function == "xmlopen") Add(Kind::File, first, "", where);
        if (function == "action" && first == "music") Add(Kind::Music, second, "", where);
        if (function == "executecmd")
          AddAll(ScriptReferences(first + (second.empty() ? "" : "=" + second), Stem(path), where));
        if (function == "findobject" || function == "setobject") {
          bool inOne = false;
          for (const std::string& scene : ownScenes) inOne = inOne || ObjectExists(scene, first);
          objectsOfScripts.push_back({Kind::Object, first, Stem(path), where});
          if (!inOne) missingScriptObjects.push_back(where);
        }
      }
    }
  }

  // What the engine itself asks the game for.
  void AddEngineNames() {
    for (const char* scene : {"mainmenu", "loading", "cursors", "items", "gui_panel", "frame_big", "introgui"})
      Add(Kind::Scene, scene, "", "the engine");
    Add(Kind::Music, "menu", "", "the engine's title music");
    Add(Kind::Ambience, "menu_ambient", "", "the engine's title ambience");
    Add(Kind::Picture, "data/images/splash", "", "the engine's first splash picture");
  }

  bool ObjectExists(const std::string& scene, std::string name) {
    for (char& c : name)
      if (c == ' ' || c == '-') c = '_';
    KelFile* loaded = app->GetScene(scene);
    return loaded->loaded && loaded->FindObject(name);
  }

  static bool FileWithExtensions(const std::string& base) {
    for (const char* extension : {"", ".wav", ".ogg", ".mp3"})
      if (std::filesystem::is_regular_file(ToLower(base + extension))) return true;
    return false;
  }

  bool ScriptFunction(const std::string& table, const std::string& function) {
    lua_State* L = ScriptState();
    lua_getglobal(L, table.c_str());
    bool found = false;
    if (lua_istable(L, -1)) {
      lua_getfield(L, -1, function.c_str());
      found = lua_isfunction(L, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return found;
  }

  bool Exists(const Reference& r) {
    switch (r.kind) {
      case Kind::Picture:
        return app->GetImage(r.name) != nullptr;
      case Kind::Sound:
        return FileWithExtensions("sounds/" + r.name);
      case Kind::Music:
        return std::filesystem::is_regular_file(ToLower("sounds/music/" + r.name + ".ogg"));
      case Kind::Ambience:
        return FileWithExtensions("sounds/ambient/" + r.name);
      case Kind::Video:
        return std::filesystem::is_regular_file(ToLower("video/" + r.name + ".ogv")) ||
               std::filesystem::is_regular_file(ToLower("video/" + r.name + "_.ogv"));
      case Kind::File:
        return std::filesystem::is_regular_file(ToLower(r.name));
      case Kind::Scene:
        return app->GetScene(r.name)->loaded;
      case Kind::Screen:
        return screens.count(r.name) > 0;
      case Kind::String: {
        // Besides the language's strings: those the scripts set, and those
        // the engine sets (the videos' subtitle, the message bar's key, the
        // screen a hint offers).
        for (const std::string& prefix : scriptStringPrefixes)
          if (r.name.compare(0, prefix.size(), prefix) == 0) return true;
        return !app->GetString(r.name).empty() || scriptStrings.count(r.name) > 0 ||
               std::string(" SUBTITLE BLACKBARTEXT TELEPORT ").find(" " + r.name + " ") != std::string::npos;
      }
      case Kind::Object:
        return ObjectExists(r.scene, r.name);
      case Kind::Animated: {
        if (ObjectExists(r.scene, r.name)) return true;
        for (const std::unique_ptr<KelObject>& object : app->GetScene(r.scene)->objects)
          for (const ObjectAnimation& animation : object->animations)
            if (EqualsIgnoreCase(animation.name, r.name) == 0) return true;
        return false;
      }
      case Kind::Item:
        return globalItems.count(ToLower(r.name)) > 0 || ObjectExists("items", r.name);
      case Kind::Cursor:
        return ObjectExists("cursors", r.name) ||
               (EqualsIgnoreCase(r.name, "HAND") != 0 && !r.scene.empty() && ObjectExists(r.scene, r.name));
      case Kind::Effect: {
        // Made on the object as the command makes it: a visual effect of the
        // engine's own, or else a particle effect of the library.
        KelObject* object = app->GetScene(r.scene)->FindObject(BeforeComma(r.name));
        const std::string effect = r.name.substr(r.name.find(',') + 1);
        return (object && CreateFx(object, effect)) || KelEffectsLibrary::Get(app.get())->GetEffect(effect);
      }
      case Kind::Particle:
        return KelEffectsLibrary::Get(app.get())->GetEffect(r.name) != nullptr;
      case Kind::Action:
        return actions.count(ToLower(r.name)) > 0 ||
               (!r.scene.empty() && ScriptFunction("class_" + r.scene, ToLower(r.name)));
    }
    return false;
  }

  void Add(Kind kind, const std::string& name, const std::string& scene, const std::string& where) {
    if (!name.empty()) references.push_back({kind, name, scene, where});
  }
  void AddAll(std::vector<Reference> found) {
    for (Reference& reference : found) references.push_back(std::move(reference));
  }

  std::vector<Reference> references;
  std::vector<Reference> subSceneObjects;
  std::vector<Reference> objectsOfScripts;
  std::vector<std::string> missingScriptObjects;
  std::set<std::string> screens, scenes, globalItems, actions, scriptStrings, scriptStringPrefixes;
};

}  // namespace

TEST(SampleReferenceRows, StoryCommandsNameWhatTheyActOn) {
  struct Row {
    const char* script;
    std::vector<std::pair<Kind, std::string>> expected;
  };
  const Row rows[] = {
      {"NAV=lamp_room", {{Kind::Screen, "LAMP_ROOM"}}},
      {"NAV=PARENT NAV=prev", {}},
      {"HIDE=door SHOWNOW=door_open HIDE", {{Kind::Object, "door"}, {Kind::Object, "door_open"}}},
      {"IFCLEAR=LIT TIP=TIP_LAMP SET=LIT", {{Kind::String, "TIP_LAMP"}}},
      {"ADD=!KEY REMOVE=OIL IFHAVE=ROPE", {{Kind::Item, "KEY"}, {Kind::Item, "OIL"}, {Kind::Item, "ROPE"}}},
      {"SFX=!waves SFXSTOP=bell", {{Kind::Sound, "waves"}, {Kind::Sound, "bell"}}},
      {"INTRO=beacon OVERLAY=surf", {{Kind::Video, "beacon"}, {Kind::Video, "surf"}}},
      {"HINT=door,window", {{Kind::Object, "door"}, {Kind::Object, "window"}}},
      {"FX=note,flare FX=note,NULL FX=black_screen",
       {{Kind::Object, "note"}, {Kind::Effect, "note,flare"}, {Kind::Object, "note"}}},
      {"CMD=key,TIME=600 CMD=reset", {{Kind::Object, "key"}}},
      {"PLAY=video_surf STOP", {{Kind::Animated, "video_surf"}}},
      {"PARENT=cottage ACTION=_ending", {{Kind::Screen, "COTTAGE"}, {Kind::Action, "_ending"}}},
      {"CURSOR=HAND", {{Kind::Cursor, "HAND"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    std::vector<std::pair<Kind, std::string>> found;
    for (const Reference& r : ScriptReferences(row.script, "scene", "")) found.push_back({r.kind, r.name});
    EXPECT_EQ(found, row.expected);
  }
  // The global items' commands have no scene whose objects they could name.
  EXPECT_TRUE(ScriptReferences("HIDE=door FX=door,flare", "", "").empty());
}

TEST_F(SampleReferences, EveryNameTheSampleDataRefersToExists) {
  WalkStoryAndScenes();
  WalkSoundsVideosAndPictures();
  WalkScripts();
  AddEngineNames();

  std::map<Kind, int> counts;
  for (const Reference& r : references) {
    ++counts[r.kind];
    EXPECT_TRUE(Exists(r)) << r.where << " names the " << KindName(r.kind) << " \"" << r.name << "\""
                           << ", which "
                           << "does not exist";
  }
  for (const Reference& r : subSceneObjects) {
    KelObject* object = app->GetScene(r.scene)->FindObject(r.name);
    EXPECT_TRUE(object && object->subScene) << r.where << ": no scene for the window " << r.name;
  }
  for (const std::string& where : missingScriptObjects) ADD_FAILURE() << where << " names no object of its scene";
  // The walk found every kind of thing the sample uses.
  for (Kind kind : {Kind::Picture, Kind::Sound, Kind::Music, Kind::Ambience, Kind::Video, Kind::File, Kind::Scene,
                    Kind::Screen, Kind::String, Kind::Object, Kind::Animated, Kind::Item, Kind::Cursor, Kind::Effect,
                    Kind::Particle, Kind::Action})
    EXPECT_GT(counts[kind], 0) << KindName(kind);
  EXPECT_FALSE(subSceneObjects.empty());
  EXPECT_FALSE(objectsOfScripts.empty());
  // Every story screen is a scene description of its own.
  for (const std::string& screen : screens) EXPECT_TRUE(scenes.count(ToLower(screen))) << screen;
}

// The whole story loads, and its screens set themselves up, without a warning.
TEST_F(SampleReferences, TheStoryLoadsWithEveryScreen) {
  MakePlayer();
  player->StartGame(true, false);
  ASSERT_TRUE(player->mScreenSelect);
  XmlDocument list;
  ASSERT_TRUE(list.LoadFile("data/xml/res.xml"));
  int listed = 0;
  for (const TiXmlElement* e = list.RootElement()->FirstChildElement("script"); e; e = e->NextSiblingElement("script"))
    if (EqualsIgnoreCase(XmlAttribute(e, "name"), "main") != 0) ++listed;
  EXPECT_EQ(Screens().screens.Count(), listed);
}
