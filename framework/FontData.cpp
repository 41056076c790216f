/*
 * Carries out the statements of a font description, filling the layers and the character map. Load
 * starts the inherited LoadDescriptor; HandleCommand finds a statement's first word in kCommands,
 * checks the element count and runs the matching handler. Handlers share the defines and
 * layerNames, so order in the file matters: a layer must be created before a statement names it,
 * and its picture set before its image map. Most list commands apply their good pairs even when
 * they report a bad one.
 */
#include "framework/FontData.h"

#include <algorithm>

#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"

namespace Engine {

namespace {
const char kInvalidCount[] = "Invalid Number of Parameters";
const char kSizeMismatch[] = "List Size Mismatch";

// The cast is valid only for a single word, so callers must check isList first. The reference
// points into the element and lasts no longer than it does.
const std::string& WordOf(const DataElement& element) { return static_cast<const SingleDataElement&>(element).text; }

// Exactly one byte is accepted, so an empty text or a multi-byte UTF-8 character is refused. The
// cast to uint8_t gives an index from 0 to 255 even where char is signed.
bool OneCharacter(const std::string& text, uint8_t& code) {
  if (text.size() != 1) return false;
  code = static_cast<uint8_t>(text[0]);
  return true;
}

// A word has depth 0, an empty list or (a b) depth 1, and ((a) b) depth 2. Define uses this to
// bound what it stores.
int Depth(const DataElement& element) {
  if (!element.isList) return 0;
  int deepest = 0;
  for (const auto& item : static_cast<const ListDataElement&>(element).elements)
    deepest = std::max(deepest, Depth(*item));
  return deepest + 1;
}

// 32-bit wrapping, as the numbers were in the files' own arithmetic.
int Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
}  // namespace

FontData::ImageLoader FontData::imageLoader;

// The counts let handlers use s.At(1) and onwards without checking the size: LayerPointRange has
// 4, for the word, the layer, the low and the high end. A handler that reads another argument
// needs its count raised here too.
const FontData::Command FontData::kCommands[] = {
    {"Define", 3, &FontData::Define},
    {"CreateHorzSpanRectList", 4, &FontData::CreateHorzSpanRectList},
    {"SetDefaultPointSize", 2, &FontData::SetDefaultPointSize},
    {"SetCharMap", 3, &FontData::SetCharMap},
    {"CreateLayer", 2, &FontData::CreateLayer},
    {"CreateLayerFrom", 3, &FontData::CreateLayerFrom},
    {"LayerRequireTags", 3, &FontData::LayerRequireTags},
    {"LayerExcludeTags", 3, &FontData::LayerExcludeTags},
    {"LayerPointRange", 4, &FontData::LayerPointRange},
    {"LayerSetPointSize", 3, &FontData::LayerSetPointSize},
    {"LayerSetHeight", 3, &FontData::LayerSetHeight},
    {"LayerSetImage", 3, &FontData::LayerSetImage},
    {"LayerSetDrawMode", 3, &FontData::LayerSetDrawMode},
    {"LayerSetColorMult", 3, &FontData::LayerSetColorMult},
    {"LayerSetColorAdd", 3, &FontData::LayerSetColorAdd},
    {"LayerSetAscent", 3, &FontData::LayerSetAscent},
    {"LayerSetAscentPadding", 3, &FontData::LayerSetAscentPadding},
    {"LayerSetLineSpacingOffset", 3, &FontData::LayerSetLineSpacingOffset},
    {"LayerSetOffset", 3, &FontData::LayerSetOffset},
    {"LayerSetCharWidths", 4, &FontData::LayerSetCharWidths},
    {"LayerSetSpacing", 3, &FontData::LayerSetSpacing},
    {"LayerSetImageMap", 4, &FontData::LayerSetImageMap},
    {"LayerSetCharOffsets", 4, &FontData::LayerSetCharOffsets},
    {"LayerSetKerningPairs", 4, &FontData::LayerSetKerningPairs},
    {"LayerSetBaseOrder", 3, &FontData::LayerSetBaseOrder},
    {"LayerSetCharOrders", 4, &FontData::LayerSetCharOrders},
};

// Written out because the unique_ptr picture cannot be copied. The new layer keeps the source
// rectangles and the height but has a null image, so LayerSetImageMap refuses it until
// LayerSetImage has run. A new field must be added to this list, or copies will start with its
// default.
FontLayer::FontLayer(const FontLayer& other)
    : owner(other.owner),
      requiredTags(other.requiredTags),
      excludedTags(other.excludedTags),
      colorMult(other.colorMult),
      colorAdd(other.colorAdd),
      drawMode(other.drawMode),
      offsetX(other.offsetX),
      offsetY(other.offsetY),
      spacing(other.spacing),
      minPointSize(other.minPointSize),
      maxPointSize(other.maxPointSize),
      pointSize(other.pointSize),
      ascent(other.ascent),
      ascentPadding(other.ascentPadding),
      height(other.height),
      defaultHeight(other.defaultHeight),
      lineSpacingOffset(other.lineSpacingOffset),
      baseOrder(other.baseOrder) {
  std::copy(std::begin(other.characters), std::end(other.characters), std::begin(characters));
}

FontData::FontData() {
  flags = kSemicolonEndsStatement;
  // Each byte maps to itself until SetCharMap changes it.
  for (int i = 0; i < 256; ++i) charMap[i] = static_cast<uint8_t>(i);
}

FontData::~FontData() = default;

void FontData::Load(AppBase* app, const std::string& path) {
  if (loaded) return;
  application = app;
  statementBuffer.clear();
  sourcePath = path;
  // Only a successful load sets loaded, so after a failure the next call parses again.
  loaded = LoadDescriptor(path);
}

// Returns false for an empty statement, one that starts with a list, or an unknown word. The
// command word is matched in any letter case.
bool FontData::HandleCommand(ListDataElement& statement) {
  if (statement.Size() == 0 || statement.At(0)->isList) return false;
  const std::string& word = WordOf(*statement.At(0));
  for (const Command& command : kCommands) {
    if (EqualsIgnoreCase(word, command.word) != 0) continue;
    if (statement.Size() != command.elements) return Error(kInvalidCount);
    return (this->*command.run)(statement);
  }
  return false;
}

// Names are stored in upper case, so the lookup must use upper case as well. The pointer handed
// out stays owned by layers and remains valid as that vector grows, since only the unique_ptrs
// move. On failure layer is left as it was.
bool FontData::DataToLayer(const DataElement& element, FontLayer*& layer) {
  if (element.isList) return false;
  auto it = layerNames.find(ToUpper(WordOf(element)));
  if (it == layerNames.end()) return Error("Undefined Layer");
  layer = it->second;
  return true;
}

Image* FontData::LoadGlyphImage(const std::string& path) {
  // An installed loader comes first, then the application given to Load, then the global one; with
  // none of them the result is null. LayerSetImage takes ownership of the picture returned.
  if (imageLoader) return imageLoader(path);
  AppBase* app = application ? application : TheApp;
  return app ? app->GetImage(path) : nullptr;
}

bool FontData::InvalidParameter() { return Error("Invalid Paramater Type"); }

bool FontData::ReadInt(const DataElement& element, int& value) {
  return !element.isList && StringToInt(WordOf(element), value);
}

bool FontData::ReadLayerAndInt(const Statement& s, FontLayer*& layer, int& value) {
  return DataToLayer(*s.At(1), layer) && ReadInt(*s.At(2), value);
}

// The shared body of the commands that set one number; the member pointer picks the field. Nothing
// is stored unless both the layer and the number were read.
bool FontData::SetLayerInt(const Statement& s, int FontLayer::*field) {
  FontLayer* layer = nullptr;
  int value = 0;
  if (!ReadLayerAndInt(s, layer, value)) return InvalidParameter();
  layer->*field = value;
  return true;
}

bool FontData::ReadIntPairs(const Statement& s, FontLayer*& layer, std::vector<std::string>& texts,
                            std::vector<int>& values) {
  if (!DataToLayer(*s.At(1), layer) || !DataToStringVector(*s.At(2), texts) || !DataToIntVector(*s.At(3), values))
    return InvalidParameter();
  // Equal sizes are what let the callers index both vectors with one counter.
  if (texts.size() != values.size()) return Error(kSizeMismatch);
  return true;
}

bool FontData::ReadIntListPairs(const Statement& s, FontLayer*& layer, std::vector<std::string>& texts,
                                std::vector<std::vector<int>>& lists) {
  ListDataElement items;
  if (!DataToLayer(*s.At(1), layer) || !DataToStringVector(*s.At(2), texts) || !DataToList(*s.At(3), items))
    return InvalidParameter();
  if (texts.size() != items.Size()) return Error(kSizeMismatch);
  // An item that is not a list of numbers stays empty and is refused with its pair.
  lists.assign(items.Size(), {});
  for (size_t i = 0; i < items.Size(); ++i)
    if (!DataToIntVector(*items.At(i), lists[i])) lists[i].clear();
  return true;
}

// Stores a value under an upper-case name, replacing any earlier one. Because the old value is
// erased before the new one is worked out, a failure in the list branch leaves the name undefined.
bool FontData::Define(const Statement& s) {
  const DataElement& name = *s.At(1);
  if (name.isList || IsImmediate(WordOf(name))) return InvalidParameter();
  std::string key = ToUpper(WordOf(name));
  // The old value goes first, so a define that names itself finds nothing.
  defines.erase(key);
  const DataElement& value = *s.At(2);
  std::unique_ptr<DataElement> stored;
  if (value.isList) {
    auto list = std::make_unique<ListDataElement>();
    if (!Evaluate(static_cast<const ListDataElement&>(value), *list)) return false;
    // Defines built from defines nest deeper each time; a bound keeps every
    // later copy and evaluation of them within the stack.
    if (Depth(*list) > kMaxListDepth) return Error("List Nesting Too Deep");
    stored = std::move(list);
  } else if (DataElement* existing = Dereference(WordOf(value))) {
    // A copy, so each define owns its own tree and erasing or redefining the source name cannot
    // leave this one dangling.
    stored = existing->Duplicate();
  } else {
    stored = value.Duplicate();
  }
  defines[key] = std::move(stored);
  return true;
}

// Cuts a strip into side-by-side rectangles, each starting where the last ended. A rect of (2 10
// 99 20) with widths (5 7) stores ((2 10 5 20) (7 10 7 20)), a list in the form LayerSetImageMap
// takes.
bool FontData::CreateHorzSpanRectList(const Statement& s) {
  std::vector<int> rect, widths;
  if (s.At(1)->isList || !DataToIntVector(*s.At(2), rect) || rect.size() != 4 || !DataToIntVector(*s.At(3), widths))
    return InvalidParameter();
  auto spans = std::make_unique<ListDataElement>();
  // Summed in 64 bits, because adding widths in int could overflow, which is undefined; Wrap then
  // brings each start back to 32 bits.
  int64_t x = rect[0];
  for (int width : widths) {
    auto span = std::make_unique<ListDataElement>();
    for (int value : {Wrap(x), rect[1], width, rect[3]})
      span->Append(std::make_unique<SingleDataElement>(std::to_string(value)));
    spans->Append(std::move(span));
    x += width;
  }
  defines[ToUpper(WordOf(*s.At(1)))] = std::move(spans);
  return true;
}

bool FontData::SetDefaultPointSize(const Statement& s) {
  if (!ReadInt(*s.At(1), defaultPointSize)) return InvalidParameter();
  return true;
}

// Pairs the two lists by position: (a b) with (A B) sends 'a' to 'A' and 'b' to 'B'. Replacements
// do not chain while being set, as each writes its own entry. A pair that is not one byte on both
// sides is skipped and reported at the end, after the others have taken effect.
bool FontData::SetCharMap(const Statement& s) {
  std::vector<std::string> from, to;
  if (!DataToStringVector(*s.At(1), from) || !DataToStringVector(*s.At(2), to)) return InvalidParameter();
  if (from.size() != to.size()) return Error(kSizeMismatch);
  bool refused = false;
  for (size_t i = 0; i < from.size(); ++i) {
    uint8_t a = 0, b = 0;
    if (OneCharacter(from[i], a) && OneCharacter(to[i], b))
      charMap[a] = b;
    else
      refused = true;
  }
  return refused ? InvalidParameter() : true;
}

bool FontData::AddLayer(const std::string& name, std::unique_ptr<FontLayer> layer) {
  // Taken before the move, which leaves layer null.
  FontLayer* added = layer.get();
  layers.push_back(std::move(layer));
  // A taken name keeps its first layer; the new one stays in the list unnamed
  // and still takes part in layer selection.
  if (!layerNames.emplace(ToUpper(name), added).second) Error("Layer Already Exists");
  return true;
}

bool FontData::CreateLayer(const Statement& s) {
  if (s.At(1)->isList) return InvalidParameter();
  return AddLayer(WordOf(*s.At(1)), std::make_unique<FontLayer>(this));
}

// The new layer starts from the source's values at this moment; later changes to either do not
// reach the other.
bool FontData::CreateLayerFrom(const Statement& s) {
  FontLayer* source = nullptr;
  if (s.At(1)->isList || !DataToLayer(*s.At(2), source)) return InvalidParameter();
  return AddLayer(WordOf(*s.At(1)), std::make_unique<FontLayer>(*source));
}

bool FontData::AppendTags(const Statement& s, std::vector<std::string> FontLayer::*tags) {
  FontLayer* layer = nullptr;
  std::vector<std::string> texts;
  if (!DataToLayer(*s.At(1), layer) || !DataToStringVector(*s.At(2), texts)) return InvalidParameter();
  // Tags are added to those already there, so repeated commands accumulate, and a copied layer
  // extends the tags it was copied with.
  for (const std::string& tag : texts) (layer->*tags).push_back(ToUpper(tag));
  return true;
}

bool FontData::LayerRequireTags(const Statement& s) { return AppendTags(s, &FontLayer::requiredTags); }
bool FontData::LayerExcludeTags(const Statement& s) { return AppendTags(s, &FontLayer::excludedTags); }

bool FontData::LayerPointRange(const Statement& s) {
  FontLayer* layer = nullptr;
  int low = 0, high = 0;
  // Both ends are read before either is stored, so a bad high end leaves the old range whole.
  if (!ReadLayerAndInt(s, layer, low) || !ReadInt(*s.At(3), high)) return InvalidParameter();
  layer->minPointSize = low;
  layer->maxPointSize = high;
  return true;
}

bool FontData::LayerSetPointSize(const Statement& s) { return SetLayerInt(s, &FontLayer::pointSize); }

bool FontData::LayerSetHeight(const Statement& s) {
  FontLayer* layer = nullptr;
  int value = 0;
  if (!ReadLayerAndInt(s, layer, value)) return InvalidParameter();
  return true;
}

bool FontData::LayerSetImage(const Statement& s) {
  FontLayer* layer = nullptr;
  std::string file;
  if (!DataToLayer(*s.At(1), layer) || !DataToString(*s.At(2), file)) return InvalidParameter();
  std::unique_ptr<Image> image(LoadGlyphImage("Data/fonts/" + file));
  // A failed load leaves the layer's earlier picture and height in place.
  if (!image) return Error("Failed to Load Image");
  int h = image->GetHeight();
  // A quarter is added to the picture's height in whole numbers: 32 gives 40 and 10 gives 12.
  layer->height = h + h / 4;
  layer->image = std::move(image);  // a second picture replaces the first
  return true;
}

bool FontData::LayerSetDrawMode(const Statement& s) {
  FontLayer* layer = nullptr;
  int mode = 0;
  // Only 0 and 1 can be set from the file; the default of -1 lasts only while no such command has
  // run.
  if (!ReadLayerAndInt(s, layer, mode) || (mode != 0 && mode != 1)) return InvalidParameter();
  layer->drawMode = mode;
  return true;
}

bool FontData::SetLayerColor(const Statement& s, DescColor FontLayer::*color) {
  FontLayer* layer = nullptr;
  if (!DataToLayer(*s.At(1), layer)) return InvalidParameter();
  // Starts from the layer's present colour, so a part that DataToColor does not write keeps its
  // value. The layer itself changes only on success.
  DescColor value = layer->*color;
  if (!DataToColor(*s.At(2), value)) return InvalidParameter();
  layer->*color = value;
  return true;
}

bool FontData::LayerSetColorMult(const Statement& s) { return SetLayerColor(s, &FontLayer::colorMult); }
bool FontData::LayerSetColorAdd(const Statement& s) { return SetLayerColor(s, &FontLayer::colorAdd); }
bool FontData::LayerSetAscent(const Statement& s) { return SetLayerInt(s, &FontLayer::ascent); }
bool FontData::LayerSetAscentPadding(const Statement& s) { return SetLayerInt(s, &FontLayer::ascentPadding); }
bool FontData::LayerSetLineSpacingOffset(const Statement& s) { return SetLayerInt(s, &FontLayer::lineSpacingOffset); }
bool FontData::LayerSetSpacing(const Statement& s) { return SetLayerInt(s, &FontLayer::spacing); }
bool FontData::LayerSetBaseOrder(const Statement& s) { return SetLayerInt(s, &FontLayer::baseOrder); }

bool FontData::LayerSetOffset(const Statement& s) {
  FontLayer* layer = nullptr;
  std::vector<int> offset;
  if (!DataToLayer(*s.At(1), layer) || !DataToIntVector(*s.At(2), offset) || offset.size() != 2)
    return InvalidParameter();
  layer->offsetX = offset[0];
  layer->offsetY = offset[1];
  return true;
}

bool FontData::LayerSetCharWidths(const Statement& s) {
  FontLayer* layer = nullptr;
  std::vector<std::string> texts;
  std::vector<int> widths;
  if (!ReadIntPairs(s, layer, texts, widths)) return false;
  bool refused = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Only the first byte of each text counts here, so "AB" sets the width of 'A'. An empty text
    // is refused because its first byte would read as 0 and set the width of character 0.
    if (texts[i].empty())
      refused = true;
    else
      layer->characters[static_cast<uint8_t>(texts[i][0])].width = widths[i];
  }
  return refused ? InvalidParameter() : true;
}

bool FontData::LayerSetImageMap(const Statement& s) {
  FontLayer* layer = nullptr;
  std::vector<std::string> texts;
  std::vector<std::vector<int>> rects;
  if (!ReadIntListPairs(s, layer, texts, rects)) return false;
  // LayerSetImage must come before this command for the same layer, even when the layer was copied
  // from one that has a picture.
  if (!layer->image) return Error("Layer image not set");
  layer->image->GetWidth();
  layer->image->GetHeight();
  bool refused = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    uint8_t code = 0;
    if (OneCharacter(texts[i], code) && rects[i].size() == 4)
      layer->characters[code].source = Rect(rects[i][0], rects[i][1], rects[i][2], rects[i][3]);
    else
      refused = true;
  }
  // Looks at all 256 characters, including rectangles set earlier or copied. Heights of 20 and 24
  // with vertical offsets of 3 and -2 give 23 and 22, so 23 is kept. The start at 0 rules out a
  // negative result, and 64 bits keep the sum from overflowing.
  int64_t tallest = 0;
  for (const FontCharData& c : layer->characters)
    tallest = std::max(tallest, static_cast<int64_t>(c.source.height) + c.offsetY);
  layer->defaultHeight = static_cast<int>(std::min<int64_t>(tallest, INT32_MAX));
  return refused ? InvalidParameter() : true;
}

// Takes two numbers per character, x then y. LayerSetImageMap adds the y offset when it works out
// defaultHeight, so offsets set after it do not count there until another image map command runs.
bool FontData::LayerSetCharOffsets(const Statement& s) {
  FontLayer* layer = nullptr;
  std::vector<std::string> texts;
  std::vector<std::vector<int>> offsets;
  if (!ReadIntListPairs(s, layer, texts, offsets)) return false;
  bool refused = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    uint8_t code = 0;
    if (OneCharacter(texts[i], code) && offsets[i].size() == 2) {
      layer->characters[code].offsetX = offsets[i][0];
      layer->characters[code].offsetY = offsets[i][1];
    } else {
      refused = true;
    }
  }
  return refused ? InvalidParameter() : true;
}

bool FontData::LayerSetKerningPairs(const Statement& s) {
  FontLayer* layer = nullptr;
  std::vector<std::string> pairs;
  std::vector<int> values;
  if (!ReadIntPairs(s, layer, pairs, values)) return false;
  bool refused = false;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].size() != 2) {
      refused = true;
      continue;
    }
    uint8_t first = static_cast<uint8_t>(pairs[i][0]), second = static_cast<uint8_t>(pairs[i][1]);
    // Kerning is filed under the first character and indexed by the one that follows: "AV" with -2
    // sets entry 'V' of 'A'. Only the low byte is kept, so -128 to 127 survive unchanged while 200
    // becomes -56.
    layer->characters[first].kerning[second] = static_cast<int8_t>(static_cast<uint8_t>(values[i] & 0xFF));
  }
  return refused ? InvalidParameter() : true;
}

bool FontData::LayerSetCharOrders(const Statement& s) {
  FontLayer* layer = nullptr;
  std::vector<std::string> texts;
  std::vector<int> orders;
  if (!ReadIntPairs(s, layer, texts, orders)) return false;
  bool refused = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    uint8_t code = 0;
    // The order is stored per byte code; characters not listed keep the order they had, which is 0
    // in a new layer.
    if (OneCharacter(texts[i], code))
      layer->characters[code].order = orders[i];
    else
      refused = true;
  }
  return refused ? InvalidParameter() : true;
}

}  // namespace Engine
