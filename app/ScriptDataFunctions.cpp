// The script functions for data and drawing: values in the saved game, the
// string table, the inventory and locations, XML reading, copying files and
// the script log, pictures and text measuring.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/PropertyStore.h"
#include "app/ScriptArgs.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/AtomicFile.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "framework/TriangleVertex.h"
#include "framework/Xml.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

// --- saved values and the string table ---------------------------------------

// write(key, number)
int Write(lua_State* L) {
  ScriptArgs args(L);
  PropertyStore* store = ScriptStore();
  if (!store || !args.IsText(1) || !args.IsNumber(2)) return args.Nothing();
  store->SetInt(args.Text(1), args.Int(2));
  return args.Nothing();
}

// read(key) -> number
int Read(lua_State* L) {
  ScriptArgs args(L);
  PropertyStore* store = ScriptStore();
  if (!store || !args.IsText(1)) return args.Nothing();
  return args.Push(std::trunc(static_cast<double>(store->GetNumber(args.Text(1)))));
}

// writes(key, text); the store keeps its own limit on lengths.
int WriteString(lua_State* L) {
  ScriptArgs args(L);
  PropertyStore* store = ScriptStore();
  if (!store || !args.IsText(1) || !args.IsText(2)) return args.Nothing();
  store->SetString(args.Text(1), args.Text(2));
  return args.Nothing();
}

// reads(key) -> text
int ReadString(lua_State* L) {
  ScriptArgs args(L);
  PropertyStore* store = ScriptStore();
  if (!store || !args.IsText(1)) return args.Nothing();
  return args.PushText(store->GetString(args.Text(1)));
}

// setstring(key, text = "")
int SetString(lua_State* L) {
  ScriptArgs args(L);
  if (!TheApp || !args.IsText(1)) return args.Nothing();
  TheApp->SetString(args.Text(1), args.Text(2));
  return args.Nothing();
}

// getstring(key) -> text
int GetString(lua_State* L) {
  ScriptArgs args(L);
  if (!TheApp || !args.IsText(1)) return args.Nothing();
  return args.PushText(TheApp->GetString(args.Text(1)));
}

// --- the game in progress ----------------------------------------------------

// getitem(index) -> table of the inventory's item; getitem() -> the held item's name
int GetItem(lua_State* L) {
  ScriptArgs args(L);
  Player* player = ScriptPlayer();
  if (!player) return args.Nothing();
  if (args.IsNumber(1)) {
    const int index = args.Int(1);
    if (!ScriptScene() || index < 0 || index >= static_cast<int>(player->mItems.size())) return args.Nothing();
    const Player::Item& item = player->mItems[static_cast<size_t>(index)];
    ScriptTable table(L);
    table.Set("use", item.count);
    table.Set("max", item.maximum);
    table.SetText("name", item.name);
    table.Set("plus", item.zoomScreen == -1 ? 0 : (item.plus ? 2 : 1));
    table.Set("ce", item.variantCopy ? 1 : 0);
    return table.Result();
  }
  ScreenSelect* screens = player->mScreenSelect.get();
  if (!screens || !screens->heldItem) return args.Nothing();
  return args.PushText(screens->heldItem->name);
}

// getparam("location") -> the location's screen name; getparam("hint", screen) -> 1 or 0
int GetParam(lua_State* L) {
  ScriptArgs args(L);
  Player* player = ScriptPlayer();
  ScreenSelect* screens = player ? player->mScreenSelect.get() : nullptr;
  if (!screens) return args.Nothing();
  if (args.TextIs(1, "location")) {
    ScreenRecord* current = screens->CurrentRecord();
    if (!current) return args.Nothing();
    if (current->parent.empty()) return args.PushText(current->name);
    ScreenRecord* parent = screens->screens.At(screens->screens.IndexOfName(current->parent));
    return parent ? args.PushText(parent->name) : args.Nothing();
  }
  if (args.TextIs(1, "hint") && args.IsText(2)) {
    const int index = screens->screens.IndexOfName(ToUpper(args.Text(2)));
    if (index < 0) return args.Nothing();
    return args.Push(screens->ScreenHasHint(index) ? 1 : 0);
  }
  return args.Nothing();
}

// --- XML reading -------------------------------------------------------------

// One document at a time, and where the script's walk stands in it.
struct ScriptXml {
  std::unique_ptr<XmlDocument> document;
  TiXmlNode* node = nullptr;
  TiXmlElement* element = nullptr;
};

ScriptXml& Xml() {
  static ScriptXml xml;
  return xml;
}

// xmlopen(path) -> 1
int XmlOpen(lua_State* L) {
  ScriptArgs args(L);
  if (!args.IsText(1)) return args.Nothing();
  const std::string path = args.Text(1);
  ScriptXml& xml = Xml();
  xml.node = nullptr;
  xml.element = nullptr;
  xml.document = std::make_unique<XmlDocument>();
  if (xml.document->LoadFile(path)) return args.PushInteger(1);
  if (xml.document->Error() && xml.document->ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE)
    LogWarning("xmlopen: %s does not parse: %s (line %d)", path.c_str(), xml.document->ErrorDesc(),
               xml.document->ErrorRow());
  // The empty document stays: the walk then finds nothing in it.
  xml.document = std::make_unique<XmlDocument>();
  return args.Nothing();
}

// xmlclose() -> 1
int XmlClose(lua_State* L) {
  ScriptArgs args(L);
  ScriptXml& xml = Xml();
  if (!xml.document) return args.Nothing();
  xml = ScriptXml();
  return args.PushInteger(1);
}

// xmlfirst(name) -> 1: to the first child element of the document's node of that name.
int XmlFirst(lua_State* L) {
  ScriptArgs args(L);
  ScriptXml& xml = Xml();
  if (!xml.document || !args.IsText(1)) return args.Nothing();
  const std::string name = args.Text(1);
  xml.node = nullptr;
  for (TiXmlNode* child = xml.document->FirstChild(); child; child = child->NextSibling()) {
    if (EqualsIgnoreCase(child->Value(), name) == 0) {
      xml.node = child;
      break;
    }
  }
  xml.element = xml.node ? xml.node->FirstChildElement() : nullptr;
  return xml.node && xml.element ? args.PushInteger(1) : args.Nothing();
}

// xmlnext() -> 1 while there is a next element
int XmlNext(lua_State* L) {
  ScriptArgs args(L);
  ScriptXml& xml = Xml();
  if (!xml.element) return args.Nothing();
  xml.element = xml.element->NextSiblingElement();
  return xml.element ? args.PushInteger(1) : args.Nothing();
}

// xmlvalue() -> the current element's tag
int XmlValue(lua_State* L) {
  ScriptArgs args(L);
  ScriptXml& xml = Xml();
  if (!xml.node || !xml.element) return args.Nothing();
  return args.PushText(xml.element->Value());
}

// xmlattribute(name) -> the current element's attribute, when not empty
int XmlAttributeValue(lua_State* L) {
  ScriptArgs args(L);
  ScriptXml& xml = Xml();
  if (!xml.element || !args.IsText(1)) return args.Nothing();
  const std::string name = args.Text(1);
  // The exact name first; then the same name in other letter case.
  const char* value = xml.element->Attribute(name.c_str());
  for (const TiXmlAttribute* a = xml.element->FirstAttribute(); !value && a; a = a->Next())
    if (EqualsIgnoreCase(a->Name(), name) == 0) value = a->Value();
  if (!value || !*value) return args.Nothing();
  return args.PushText(value);
}

// --- files and the log -------------------------------------------------------

// Paths the scripts may copy: inside the game folder, so neither an absolute
// path nor a ".." step that leaves it.
bool InsideGameFolder(const std::string& path) {
  const std::string normal = NormalizeDataPath(path);
  if (normal.empty() || normal[0] == '/') return false;
  if (normal.size() > 1 && normal[1] == ':') return false;  // a drive letter, as Windows data may carry
  size_t start = 0;
  while (start <= normal.size()) {
    size_t end = normal.find('/', start);
    if (end == std::string::npos) end = normal.size();
    if (normal.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// copyfile(source, destination), both relative to the game folder. The copy
// is written beside the destination and renamed over it, so a copy that
// fails leaves the old file whole.
int CopyFile(lua_State* L) {
  ScriptArgs args(L);
  if (!args.IsText(1) || !args.IsText(2)) return args.Nothing();
  const std::string source = args.Text(1), destination = args.Text(2);
  if (!InsideGameFolder(source) || !InsideGameFolder(destination)) {
    LogWarning("copyfile: %s to %s refused: both must lie inside the game folder", source.c_str(), destination.c_str());
    return args.Nothing();
  }
  std::string contents;
  if (!ReadWholeFile(source, contents)) {
    LogInfo("copyfile: %s cannot be read", source.c_str());
    return args.Nothing();
  }
  WriteFileAtomically(destination, contents);
  return args.Nothing();
}

bool AppendLine(const std::string& path, const std::string& text) {
  SDL_RWops* stream = OpenFile(path, "ab");
  if (!stream) return false;
  const std::string line = text + "\n";
  bool written = StreamWrite(line.data(), 1, line.size(), stream) == line.size();
  return SDL_RWclose(stream) == 0 && written;
}

// print(text): one line of the script log "stdout.txt" in the game folder;
// where the game folder cannot be written (an installed game), in the
// per-user folder.
int Print(lua_State* L) {
  ScriptArgs args(L);
  if (!args.IsText(1)) return args.Nothing();
  const std::string text = args.Text(1);
  if (EqualsIgnoreCase(text, "clear") == 0) return args.Nothing();
  if (AppendLine("stdout.txt", text)) return args.Nothing();
  const std::string folder = TheApp ? TheApp->GetUserFolder() : std::string();
  static bool toldFallback = false, toldFailure = false;
  if (!folder.empty() && AppendLine(folder + "stdout.txt", text)) {
    if (!toldFallback) LogInfo("the script log goes to %sstdout.txt: the game folder is not writable", folder.c_str());
    toldFallback = true;
    return args.Nothing();
  }
  if (!toldFailure)
    LogWarning("the script log stdout.txt cannot be written in the game folder nor the per-user folder");
  toldFailure = true;
  return args.Nothing();
}

// --- pictures and text -------------------------------------------------------

Image* PictureArgument(const ScriptArgs& args, int index) {
  GameApp* app = TheGame();
  if (!app || !args.IsText(index)) return nullptr;
  return app->GetImage(args.Text(index));
}

// drawimage(name, x = 0, y = 0, w = width, h = height, r, g, b, a = 255)
int DrawImage(lua_State* L) {
  ScriptArgs args(L);
  Graphics* g = ScriptGraphics();
  Image* picture = g ? PictureArgument(args, 1) : nullptr;
  if (!picture) return args.Nothing();
  const int x = args.Int(2, 0), y = args.Int(3, 0);
  const int w = args.IsNumber(4) ? args.Int(4) : picture->GetWidth();
  const int h = args.IsNumber(5) ? args.Int(5) : picture->GetHeight();
  g->SetDrawMode(0);
  g->SetColorizeImages(true);
  g->SetColor(Color(args.Int(6, 255), args.Int(7, 255), args.Int(8, 255), args.Int(9, 255)));
  g->DrawImageStretched(picture, x, y, w, h);
  g->SetColorizeImages(false);
  return args.Nothing();
}

// drawimagef(name, cx = 0, cy = 0, sx = 100, angle = 0, r, g, b, a = 255, sy = sx)
int DrawImageF(lua_State* L) {
  ScriptArgs args(L);
  Graphics* g = ScriptGraphics();
  Image* picture = g ? PictureArgument(args, 1) : nullptr;
  if (!picture) return args.Nothing();
  const double scaleX = args.Number(4, 100);
  const uint32_t argb = PackArgb(args.Int(6, 255), args.Int(7, 255), args.Int(8, 255), args.Int(9, 255));
  TriangleVertex triangles[6];
  RotatedPictureQuad(picture->GetWidth() * scaleX / 100, picture->GetHeight() * args.Number(10, scaleX) / 100,
                     args.Number(2, 0), args.Number(3, 0), args.Number(5, 0), argb, triangles);
  g->AddTriangles(picture, triangles, 2);
  return args.Nothing();
}

// getimagedata(name, x = 0, y = 0) -> a, r, g, b of the pixel
int GetImageData(lua_State* L) {
  ScriptArgs args(L);
  Image* picture = PictureArgument(args, 1);
  if (!picture) return args.Nothing();
  const int x = args.Int(2, 0), y = args.Int(3, 0);
  const int width = picture->GetWidth(), height = picture->GetHeight();
  if (x < 0 || y < 0 || x >= width || y >= height) return args.Nothing();
  const uint32_t* pixels = picture->GetPixels();
  if (!pixels) return args.Nothing();
  const uint32_t argb = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  ScriptTable table(L);
  table.SetInteger("a", argb >> 24);
  table.SetInteger("r", (argb >> 16) & 0xFF);
  table.SetInteger("g", (argb >> 8) & 0xFF);
  table.SetInteger("b", argb & 0xFF);
  return table.Result();
}

// getimagesize(name) -> width, height
int GetImageSize(lua_State* L) {
  ScriptArgs args(L);
  Image* picture = PictureArgument(args, 1);
  if (!picture) return args.Nothing();
  // A picture that is found but does not decode is 0 by 0: the scripts do
  // arithmetic on the two numbers.
  args.PushInteger(std::max(0, picture->GetWidth()));
  args.PushInteger(std::max(0, picture->GetHeight()));
  return 2;
}

// stringwidth(text) -> width in the drawing context's font
int StringWidth(lua_State* L) {
  ScriptArgs args(L);
  Graphics* g = ScriptGraphics();
  if (!g || !args.IsText(1)) return args.Nothing();
  // Without a font of its own the context takes the small game font.
  g->SetFont(g->GetFont());
  return args.Push(g->StringWidth(args.Text(1)));
}

}  // namespace

void ResetDataScriptFunctions() { Xml() = ScriptXml(); }

void RotatedPictureQuad(double width, double height, double centreX, double centreY, double angle, uint32_t argb,
                        TriangleVertex out[6]) {
  const double theta = angle * M_PI / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  // Top-left, top-right, bottom-right, bottom-left, with their texture corners.
  const double corners[4][4] = {{-width / 2, -height / 2, 0, 0},
                                {width / 2, -height / 2, 1, 0},
                                {width / 2, height / 2, 1, 1},
                                {-width / 2, height / 2, 0, 1}};
  TriangleVertex points[4];
  for (int i = 0; i < 4; ++i) {
    const double dx = corners[i][0], dy = corners[i][1];
    points[i].x = static_cast<float>(centreX + dx * c + dy * s);
    points[i].y = static_cast<float>(centreY + dy * c - dx * s);
    points[i].z = 0;
    points[i].color = argb;
    points[i].u = static_cast<float>(corners[i][2]);
    points[i].v = static_cast<float>(corners[i][3]);
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) out[i] = points[order[i]];
}

const ScriptFunctionEntry kDataScriptFunctions[] = {
    {"write", Write},
    {"read", Read},
    {"writes", WriteString},
    {"reads", ReadString},
    {"setstring", SetString},
    {"getstring", GetString},
    {"getitem", GetItem},
    {"getparam", GetParam},
    {"xmlopen", XmlOpen},
    {"xmlclose", XmlClose},
    {"xmlfirst", XmlFirst},
    {"xmlvalue", XmlValue},
    {"xmlnext", XmlNext},
    {"xmlattribute", XmlAttributeValue},
    {"copyfile", CopyFile},
    {"print", Print},
    {"drawimage", DrawImage},
    {"drawimagef", DrawImageF},
    {"getimagedata", GetImageData},
    {"getimagesize", GetImageSize},
    {"stringwidth", StringWidth},
};

const size_t kDataScriptFunctionCount = sizeof kDataScriptFunctions / sizeof kDataScriptFunctions[0];

}  // namespace Engine
