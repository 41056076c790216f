// The parsed form of one font description file: named layers, each with a
// glyph picture, per-character source rectangles, advances, offsets, kerning
// and drawing orders, its metrics and the point sizes and tags it serves,
// plus a character map. Built once per file by an ImageFont and shared by its
// copies through the reference count; the last font to go deletes it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/DescParser.h"
#include "framework/Image.h"
#include "framework/Rect.h"

namespace Engine {

class AppBase;
class FontData;

struct FontCharData {
  Rect source;  // where the glyph sits in the layer picture
  int offsetX = 0, offsetY = 0;
  int8_t kerning[256] = {};  // by the code of the following character
  int width = 0;             // the advance
  int order = 0;             // drawing order within the layer
};

class FontLayer {
 public:
  explicit FontLayer(FontData* owner) : owner(owner) {}
  // Copies everything but the picture, which the copy does not get.
  FontLayer(const FontLayer& other);
  FontLayer& operator=(const FontLayer&) = delete;

  FontData* owner;
  std::vector<std::string> requiredTags;  // upper case
  std::vector<std::string> excludedTags;  // upper case
  FontCharData characters[256];           // by byte code
  DescColor colorMult;
  DescColor colorAdd{Color(0, 0, 0, 0), 0};
  std::unique_ptr<Image> image;
  int drawMode = -1;  // -1 keeps the drawing context's mode, 0 normal, 1 additive
  int offsetX = 0, offsetY = 0;
  int spacing = 1;  // read from the file, used by nothing
  int minPointSize = -1, maxPointSize = -1;
  int pointSize = 0;  // 0: drawn at the font's own scale
  int ascent = 0;
  int ascentPadding = 0;
  int height = 0;         // from the picture
  int defaultHeight = 0;  // from the image map, used when height is 0
  int lineSpacingOffset = 0;
  int baseOrder = 0;
};

class FontData : public DescParser {
 public:
  // Finds glyph pictures by path; when empty, the application's image lookup.
  // Tests install one that hands out pictures they made themselves.
  using ImageLoader = std::function<Image*(const std::string& path)>;
  static ImageLoader imageLoader;

  FontData();
  ~FontData() override;

  // Loads the description file once; later calls do nothing.
  void Load(AppBase* application, const std::string& path);
  bool HandleCommand(ListDataElement& statement) override;
  // A single word naming a layer (case-insensitive); "Undefined Layer" otherwise.
  bool DataToLayer(const DataElement& element, FontLayer*& layer);

  bool loaded = false;
  int referenceCount = 0;  // the ImageFonts sharing this data
  AppBase* application = nullptr;
  int defaultPointSize = 0;
  uint8_t charMap[256];                            // every character is replaced through it before use
  std::vector<std::unique_ptr<FontLayer>> layers;  // in creation order
  std::map<std::string, FontLayer*> layerNames;    // by upper-case name
  std::string sourcePath;

 private:
  using Statement = ListDataElement;
  struct Command {
    const char* word;
    size_t elements;  // including the command word
    bool (FontData::*run)(const Statement&);
  };
  static const Command kCommands[];

  Image* LoadGlyphImage(const std::string& path);
  bool InvalidParameter();
  bool ReadInt(const DataElement& element, int& value);
  bool ReadLayerAndInt(const Statement& s, FontLayer*& layer, int& value);
  bool ReadIntListPairs(const Statement& s, FontLayer*& layer, std::vector<std::string>& texts,
                        std::vector<std::vector<int>>& lists);
  bool ReadIntPairs(const Statement& s, FontLayer*& layer, std::vector<std::string>& texts, std::vector<int>& values);
  bool SetLayerInt(const Statement& s, int FontLayer::*field);

  bool Define(const Statement& s);
  bool CreateHorzSpanRectList(const Statement& s);
  bool SetDefaultPointSize(const Statement& s);
  bool SetCharMap(const Statement& s);
  bool CreateLayer(const Statement& s);
  bool CreateLayerFrom(const Statement& s);
  bool LayerRequireTags(const Statement& s);
  bool LayerExcludeTags(const Statement& s);
  bool LayerPointRange(const Statement& s);
  bool LayerSetPointSize(const Statement& s);
  bool LayerSetHeight(const Statement& s);
  bool LayerSetImage(const Statement& s);
  bool LayerSetDrawMode(const Statement& s);
  bool LayerSetColorMult(const Statement& s);
  bool LayerSetColorAdd(const Statement& s);
  bool LayerSetAscent(const Statement& s);
  bool LayerSetAscentPadding(const Statement& s);
  bool LayerSetLineSpacingOffset(const Statement& s);
  bool LayerSetOffset(const Statement& s);
  bool LayerSetCharWidths(const Statement& s);
  bool LayerSetSpacing(const Statement& s);
  bool LayerSetImageMap(const Statement& s);
  bool LayerSetCharOffsets(const Statement& s);
  bool LayerSetKerningPairs(const Statement& s);
  bool LayerSetBaseOrder(const Statement& s);
  bool LayerSetCharOrders(const Statement& s);

  bool AddLayer(const std::string& name, std::unique_ptr<FontLayer> layer);
  bool AppendTags(const Statement& s, std::vector<std::string> FontLayer::*tags);
  bool SetLayerColor(const Statement& s, DescColor FontLayer::*color);
};

}  // namespace Engine
