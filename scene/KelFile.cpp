// Building a scene from its files: the script, the description, the tables of
// frames and names, and the generated listing of its action scripts.
#include "scene/KelFile.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "framework/Xml.h"
#include "scene/KelFx.h"
#include "scene/KelParticleManager.h"
#include "scene/SceneNumbers.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

namespace {

// The description's booleans: "true" in any letter case, or "1".
bool ReadFlag(const TiXmlElement* element, const char* attribute) {
  std::string value = XmlAttribute(element, attribute);
  return EqualsIgnoreCase(value, "true") == 0 || value == "1";
}

float ReadFloat(const TiXmlElement* element, const char* attribute) {
  return static_cast<float>(std::atof(XmlAttribute(element, attribute).c_str()));
}

int ReadInt(const TiXmlElement* element, const char* attribute) {
  return std::atoi(XmlAttribute(element, attribute).c_str());
}

// Object names are looked up lower-cased, with ' ' and '-' written as '_'.
std::string ObjectNameFromDescription(const std::string& text) {
  std::string result = ToLower(text);
  std::replace(result.begin(), result.end(), ' ', '_');
  std::replace(result.begin(), result.end(), '-', '_');
  return result;
}

// The listing of the scene's action scripts as Lua functions. Nothing reads
// it back; it is written for whoever edits the scene. The folder is never
// created: a game without "data/lua_auto/" simply gets no listing.
class Listing {
 public:
  explicit Listing(const std::string& path) : stream_(OpenFile(path, "w")) {}
  ~Listing() {
    if (stream_) SDL_RWclose(stream_);
  }
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;

  void Write(const std::string& text) {
    if (stream_) StreamWrite(text.data(), 1, text.size(), stream_);
  }

 private:
  SDL_RWops* stream_;
};

std::unique_ptr<ActionList> ReadActions(const TiXmlElement* element) {
  auto list = std::make_unique<ActionList>();
  list->text = XmlAttribute(element, "script");
  for (const TiXmlElement* a = element->FirstChildElement("action"); a; a = a->NextSiblingElement("action")) {
    ActionEntry entry;
    entry.name = ToLower(XmlAttribute(a, "name"));
    entry.script = XmlAttribute(a, "script");
    entry.scriptCopy = entry.script;
    entry.target = XmlAttribute(a, "target");
    list->entries.push_back(std::move(entry));
  }
  return list;
}

// Actions that the listing shows as event functions.
bool IsListedAction(const ActionEntry& entry) {
  return !entry.name.empty() && entry.name[0] == '_' && !entry.script.empty();
}

void ReadProperties(const TiXmlElement* properties, KelObject& object) {
  object.x = ReadFloat(properties, "x");
  object.y = ReadFloat(properties, "y");
  std::string sx = XmlAttribute(properties, "sx");
  if (!sx.empty()) {
    object.scale = static_cast<float>(std::atof(sx.c_str()));
    std::string sy = XmlAttribute(properties, "sy");
    if (!sy.empty()) {
      float vertical = static_cast<float>(std::atof(sy.c_str()));
      if (vertical != object.scale) {
        object.verticalScale = vertical;
        object.uniformScale = false;
      }
    }
  }
  object.angle = -ReadFloat(properties, "a");
  object.name = ObjectNameFromDescription(XmlAttribute(properties, "name"));
  std::string t = XmlAttribute(properties, "t");
  if (!t.empty()) object.alpha = static_cast<float>(std::atoi(t.c_str()));
  object.effectBefore = ReadFlag(properties, "fxbefore");
  object.overlay = ReadFlag(properties, "overlay");
  if (ReadFlag(properties, "disabled")) object.state |= KelObject::kDisabled;
  object.additive = ReadFlag(properties, "additive");
  std::string effect = XmlAttribute(properties, "effect");
  if (!effect.empty()) object.effectName = effect;
}

// Channel elements in the order their keys are stored.
const char* const kChannelElements[] = {"x", "y", "sx", "a", "t", "f", "sy"};

ObjectAnimation ReadAnimation(const TiXmlElement* element) {
  ObjectAnimation animation;
  animation.name = XmlAttribute(element, "preset");
  // Read as numbers, unlike the other flags: "true" counts as false here.
  animation.isDefault = ReadInt(element, "default") != 0;
  animation.loop = ReadInt(element, "loop") != 0;
  for (int channel = 0; channel < 7; ++channel) {
    const char* tag = kChannelElements[channel];
    for (const TiXmlElement* c = element->FirstChildElement(tag); c; c = c->NextSiblingElement(tag)) {
      bool ease = ReadInt(c, "curve") != 0;
      for (const TiXmlElement* k = c->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        AnimationKey key;
        key.ease = ease;
        key.channel = channel;
        key.time = ReadFloat(k, "frame") / 24.0f;  // keys are given in frames at 24 a second
        key.value = static_cast<float>(std::atof(XmlText(k).c_str()));
        animation.length = std::max(animation.length, key.time);
        animation.keys.push_back(key);
      }
    }
  }
  return animation;
}

// The pose of the first default animation at its start; its frame number
// becomes a rectangle index when the scene links its objects.
void ApplyDefaultPose(KelObject& object) {
  for (const ObjectAnimation& animation : object.animations) {
    if (!animation.isDefault) continue;
    object.x = object.SampleAnimation(animation, 0, object.x);
    object.y = object.SampleAnimation(animation, 1, object.y);
    object.scale = object.SampleAnimation(animation, 2, object.scale);
    object.angle = -object.SampleAnimation(animation, 3, -object.angle);
    object.alpha = object.SampleAnimation(animation, 4, object.alpha);
    object.frame = static_cast<int16_t>(TruncateToInt(object.SampleAnimation(animation, 5, 0)));
    // Without vertical keys the description's scales stand: an object with
    // only "sx" keeps following its scale upwards too.
    float vertical = 0;
    if (object.SampleChannel(animation, 6, vertical)) {
      object.verticalScale = vertical;
      object.uniformScale = TruncateToInt(vertical) == TruncateToInt(object.scale);
    }
    return;
  }
}

}  // namespace

KelFile::KelFile(GameApp* application, const std::string& sceneName, bool loadImagesNow)
    : app(application), glintEmitter(new SparkleEmitter), hintEmitter(new SparkleEmitter), name(ToLower(sceneName)) {
  if (app) {
    width = app->wideWidth;
    height = app->logicalHeight;
  }
  // The emitters never spawn by themselves: the scene feeds them.
  glintEmitter->Setup(0, 0, 0, 0, 1000, 50, 0, false, 0, true, 150, 0, 0);
  hintEmitter->Setup(0, 0, 0, 0, 0, 50, 0, true, 0, true, 150, 0, 0);

  RunScriptFile("data/lua/" + name + ".lua");

  const std::string descriptionPath = "data/xml/" + name + ".xml";
  XmlDocument doc;
  if (doc.LoadFile(descriptionPath)) {
    loaded = true;
  } else if (!doc.Error()) {
    LogWarning("scene description %s is empty", descriptionPath.c_str());
  } else if (doc.ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE) {
    // A scene without a description is normal (the shared empty scene, a
    // locale scene a game does not have); a broken one is not.
    LogWarning("scene description %s does not parse: %s (line %d)", descriptionPath.c_str(), doc.ErrorDesc(),
               doc.ErrorRow());
  }

  if (loaded) {
    const TiXmlElement* root = doc.FirstChildElement("resource");
    Listing listing("data/lua_auto/" + name + ".lua");
    listing.Write(StrFormat("class_%s = {}\n\n", name.c_str()));
    std::vector<FrameRect> rects;
    std::vector<int16_t> index;
    std::vector<int16_t> first;
    std::vector<std::string> names;

    if (const TiXmlElement* init = root ? root->FirstChildElement("init") : nullptr) {
      sceneActions = ReadActions(init);
      for (const ActionEntry& entry : sceneActions->entries)
        if (IsListedAction(entry))
          listing.Write(StrFormat("function class_%s.%s ()\n\t%s\nend\n\n", name.c_str(), entry.name.c_str(),
                                  entry.script.c_str()));
    }

    for (const TiXmlElement* e = root ? root->FirstChildElement("object") : nullptr; e;
         e = e->NextSiblingElement("object")) {
      auto object = std::make_unique<KelObject>(this);
      bool dummy = false;
      if (const TiXmlElement* properties = e->FirstChildElement("properties")) {
        ReadProperties(properties, *object);
        dummy = ReadFlag(properties, "dummy");
      }
      object->number = static_cast<int16_t>(names.size());
      names.push_back(object->name);
      first.push_back(static_cast<int16_t>(index.size()));

      size_t framesBefore = rects.size();
      if (!dummy) {
        for (const TiXmlElement* f = e->FirstChildElement("frame"); f; f = f->NextSiblingElement("frame")) {
          int fx = ReadInt(f, "x"), fy = ReadInt(f, "y"), fw = ReadInt(f, "w"), fh = ReadInt(f, "h");
          FrameRect rect;
          rect.x1 = TruncateTo16(fx);
          rect.y1 = TruncateTo16(fy);
          rect.x2 = TruncateTo16(static_cast<double>(fx) + fw);
          rect.y2 = TruncateTo16(static_cast<double>(fy) + fh);
          index.push_back(static_cast<int16_t>(rects.size()));
          rects.push_back(rect);
        }
      }
      if (rects.size() == framesBefore) {
        // An anchor without a picture: one empty frame, its effect drawn first.
        index.push_back(static_cast<int16_t>(rects.size()));
        rects.push_back(FrameRect());
        object->effectBefore = true;
      }

      for (const TiXmlElement* a = e->FirstChildElement("animation"); a; a = a->NextSiblingElement("animation"))
        object->animations.push_back(ReadAnimation(a));
      ApplyDefaultPose(*object);
      object->loadX = TruncateTo16(object->x);
      object->loadY = TruncateTo16(object->y);
      object->StorePose();

      if (const TiXmlElement* script = e->FirstChildElement("script")) {
        object->actions = ReadActions(script);
        for (const ActionEntry& entry : object->actions->entries) {
          if (entry.name == "_grid" || entry.name == "_project") object->specialDraw = true;
          // Named event + "_" + object, the name the event dispatch calls.
          if (IsListedAction(entry))
            listing.Write(StrFormat("function class_%s.%s_%s ()\n\t%s\nend\n\n", name.c_str(), entry.name.c_str(),
                                    object->name.c_str(), entry.script.c_str()));
        }
      }

      object->index = static_cast<int>(objects.size());
      KelObject* raw = object.get();
      objects.push_back(std::move(object));
      nameMap[raw->name] = raw;
    }

    frameRects = std::move(rects);
    frameIndex = std::move(index);
    firstFrame = std::move(first);
    nameTable = std::move(names);
  }

  LinkObjects();

  CallEvent("_init", nullptr, false, KelObject::kMemoNone);
  for (size_t i = 0; i < objects.size(); ++i) CallEvent("_init", objects[i].get(), false, KelObject::kMemoNone);
  CallEvent("_postinit", nullptr, false, KelObject::kMemoNone);

  if (loadImagesNow) LoadImages();
}

KelFile::~KelFile() {
  CallEvent("_destroy", nullptr, false, KelObject::kMemoNone);
  // After "_destroy", which may queue code of its own: nothing queued in this
  // scene may run once its objects are gone.
  DropDelayedCommands(this);
  // The script context must not keep pointing at a scene that is gone: the
  // script functions resolve their objects through it.
  if (ScriptScene() == this) SetScriptContext(nullptr, nullptr);
}

}  // namespace Engine
