/*
 * Turns effects XML into Effect objects with the help of pugixml. Read fetches the text and hands
 * it to ReadText, which checks the root and then builds one Effect per named "effect" element.
 * Each emitter goes through ReadEmitter, which calls ReadPicture for its image and ReadCurve for
 * values that change over time. Missing attributes fall back to defaults, so only an unreadable
 * file, a parse error or a missing root makes a load fail.
 */
#include "framework/particles/PugiXMLLoader.h"

#include <pugixml.hpp>

#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/particles/Effect.h"

namespace particles {

namespace {

// Keys reach the curve in document order, and an absent attribute counts as 0. A node without
// "key" children leaves the curve as it was.
void ReadCurve(const pugi::xml_node& node, const char* valueName, Curve& curve) {
  for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key"))
    curve.AddKey(key.attribute("t").as_float(0), key.attribute(valueName).as_float(0));
}

void ReadPicture(const pugi::xml_node& node, Emitter& e, const std::string& path, const std::string& effectName) {
  e.pictureFile = node.attribute("file").as_string();
  e.frameWidth = node.attribute("width").as_int(0);
  e.frameHeight = node.attribute("height").as_int(0);
  e.frames = node.attribute("frames").as_int(1);
  e.frameRate = node.attribute("framerate").as_float(0);
  e.randomFrame = node.attribute("randomframe").as_bool(false);
  // One of the two attributes is enough to turn centring off, and the other then becomes 0:
  // handlex="8" alone gives the handle (8, 0).
  if (node.attribute("handlex") || node.attribute("handley")) {
    e.centreHandle = false;
    e.handleX = node.attribute("handlex").as_float(0);
    e.handleY = node.attribute("handley").as_float(0);
  }
  if (e.frames < 1) e.frames = 1;
  if (e.pictureFile.empty() || e.frameWidth <= 0 || e.frameHeight <= 0) {
    LogWarning("%s: effect %s has a picture without a file or a frame size; its emitter draws nothing", path.c_str(),
               effectName.c_str());
    // The cleared file name marks the emitter as having no picture. The emitter itself is still
    // added to its effect.
    e.pictureFile.clear();
  }
}

Emitter ReadEmitter(const pugi::xml_node& node, const std::string& path, const std::string& effectName) {
  Emitter e;
  // The fallback applies when the attribute is absent. Passing a field's present value, as for
  // rate or life, keeps the default that Emitter sets.
  auto number = [&node](const char* name, float fallback) { return node.attribute(name).as_float(fallback); };
  e.rate = number("rate", e.rate);
  e.duration = number("duration", e.duration);
  e.life = number("life", e.life);
  e.lifeVariation = number("lifevariation", 0);
  e.speed = number("speed", 0);
  e.speedVariation = number("speedvariation", 0);
  e.direction = number("direction", 0);
  e.spread = number("spread", e.spread);
  e.gravity = number("gravity", 0);
  e.offsetX = number("x", 0);
  e.offsetY = number("y", 0);
  e.areaWidth = number("areawidth", 0);
  e.areaHeight = number("areaheight", 0);
  e.size = number("size", e.size);
  e.sizeVariation = number("sizevariation", 0);
  e.angle = number("angle", 0);
  e.angleVariation = number("anglevariation", 0);
  e.spin = number("spin", 0);
  e.spinVariation = number("spinvariation", 0);
  e.additive = node.attribute("additive").as_bool(false);
  // Written as a negation so that NaN, which fails every comparison, becomes 0 just as a negative
  // rate does.
  if (!(e.rate >= 0)) e.rate = 0;

  if (pugi::xml_node picture = node.child("picture"))
    ReadPicture(picture, e, path, effectName);
  else
    LogWarning("%s: effect %s has an emitter without a picture", path.c_str(), effectName.c_str());
  if (pugi::xml_node scale = node.child("scale")) ReadCurve(scale, "v", e.scale);
  if (pugi::xml_node alpha = node.child("alpha")) ReadCurve(alpha, "v", e.alpha);
  // The same keys are read three times, once per channel. A key with t="0.5" r="1" and nothing
  // else adds 1 to red but 0 to green and blue at 0.5.
  if (pugi::xml_node colour = node.child("color")) {
    ReadCurve(colour, "r", e.red);
    ReadCurve(colour, "g", e.green);
    ReadCurve(colour, "b", e.blue);
  }
  return e;
}

}  // namespace

bool PugiXMLLoader::Read(const std::string& path, std::vector<std::unique_ptr<Effect>>& effects) {
  std::string text;
  if (!Engine::ReadWholeFile(path, text)) {
    LogWarning("effects file %s cannot be read", path.c_str());
    return false;
  }
  return ReadText(text, path, effects);
}

// Nothing is appended before the parse and the root check have passed, so a false result leaves
// the vector untouched. Names are not compared: two effects with the same name are both appended,
// in file order.
bool PugiXMLLoader::ReadText(const std::string& text, const std::string& path,
                             std::vector<std::unique_ptr<Effect>>& effects) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    LogWarning("effects file %s does not parse: %s at byte %d", path.c_str(), parsed.description(),
               static_cast<int>(parsed.offset));
    return false;
  }
  pugi::xml_node root = doc.child("effects");
  if (!root) {
    LogWarning("effects file %s has no \"effects\" element", path.c_str());
    return false;
  }
  for (pugi::xml_node node = root.child("effect"); node; node = node.next_sibling("effect")) {
    std::string name = node.attribute("name").as_string();
    if (name.empty()) {
      LogWarning("%s: an effect without a name is skipped", path.c_str());
      continue;
    }
    auto effect = std::make_unique<Effect>(name);
    for (pugi::xml_node emitter = node.child("emitter"); emitter; emitter = emitter.next_sibling("emitter"))
      effect->emitters.push_back(ReadEmitter(emitter, path, name));
    if (effect->emitters.empty()) LogWarning("%s: effect %s has no emitter", path.c_str(), name.c_str());
    effects.push_back(std::move(effect));
  }
  return true;
}

}  // namespace particles
