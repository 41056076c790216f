/*
 * Measures and draws text from the layers of a font description shared between copies. Changing
 * the size, scale or tags only marks the active layers as stale; Prepare rebuilds them and the
 * metrics before the next measuring or drawing. Drawing runs in two passes: the first queues the
 * glyphs of the whole text into ordered buckets, the second blits them bucket by bucket. The queue
 * is static and shared by all fonts, so one drawing call has to finish before another begins.
 */
#include "framework/ImageFont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"

namespace Engine {

namespace {
uint8_t Code(char c) { return static_cast<uint8_t>(c); }

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncation towards zero, kept inside the int range for absurd file values.
int Trunc(double value) {
  // NaN would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// One queued glyph. The pool and the buckets are shared by every font and
// reused from the start by every call, so drawing allocates nothing.
struct GlyphEntry {
  Image* image;
  int x, y;
  Rect source;
  int drawMode;
  int next;  // the following entry of the same bucket, -1 at the end
};
GlyphEntry glyphPool[ImageFont::kGlyphPoolSize];
int bucketFirst[256];
int bucketLast[256];

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}
}  // namespace

ImageFont::ImageFont(AppBase* application, const std::string& path) : fontData_(new FontData) {
  fontData_->referenceCount = 1;
  fontData_->Load(application, path);
  pointSize_ = fontData_->defaultPointSize;
  // Built at once, so the metrics are filled in before anyone asks for them.
  RebuildActiveLayers();
  activeLayersValid_ = true;
}

ImageFont::ImageFont(const ImageFont& other)
    : Font(other),
      fontData_(other.fontData_),
      pointSize_(other.pointSize_),
      tags_(other.tags_),
      activeLayersValid_(other.activeLayersValid_),
      scale_(other.scale_) {
  ++fontData_->referenceCount;
  // Each copy gets its own layer objects, but their baseLayer and image pointers still lead into
  // the shared description, which the raised count keeps alive.
  for (const auto& layer : other.activeLayers_) activeLayers_.push_back(std::make_unique<ActiveFontLayer>(*layer));
}

ImageFont::~ImageFont() {
  // These layers point into the font data, so they go before the data may be deleted.
  activeLayers_.clear();
  if (--fontData_->referenceCount <= 0) delete fontData_;
}

// The copy constructor is private, so std::make_unique could not call it.
std::unique_ptr<Font> ImageFont::Duplicate() const { return std::unique_ptr<Font>(new ImageFont(*this)); }

void ImageFont::SetPointSize(int pointSize) {
  pointSize_ = pointSize;
  activeLayersValid_ = false;
}

void ImageFont::SetScale(double scale) {
  scale_ = scale;
  activeLayersValid_ = false;
}

bool ImageFont::AddTag(const std::string& tag) {
  if (HasTag(tag)) return false;
  tags_.push_back(ToUpper(tag));
  activeLayersValid_ = false;
  return true;
}

bool ImageFont::RemoveTag(const std::string& tag) {
  auto it = std::find(tags_.begin(), tags_.end(), ToUpper(tag));
  if (it == tags_.end()) return false;
  tags_.erase(it);
  activeLayersValid_ = false;
  return true;
}

bool ImageFont::HasTag(const std::string& tag) const { return Contains(tags_, tag); }

std::string ImageFont::GetDefineText(const std::string& name) {
  // A name that resolves to nothing gives an empty text.
  DataElement* define = fontData_->Dereference(name);
  return define ? DescParser::ElementToText(*define) : "";
}

void ImageFont::Prepare() {
  if (activeLayersValid_) return;
  RebuildActiveLayers();
  activeLayersValid_ = true;
}

void ImageFont::RebuildActiveLayers() {
  // A description that did not load leaves the layer list and the metrics as they are.
  if (!fontData_->loaded) return;
  activeLayers_.clear();
  ascent = ascentPadding = height = lineSpacingOffset = 0;
  bool first = true;
  const int p = pointSize_;
  for (const auto& layerPointer : fontData_->layers) {
    FontLayer& layer = *layerPointer;
    // Both size limits are inclusive and a maximum of -1 means no upper limit: limits 10 and 14
    // take sizes 10 to 14. The font must also carry every required tag and none of the excluded
    // ones.
    bool selected = p >= layer.minPointSize && (layer.maxPointSize == -1 || layer.maxPointSize >= p);
    for (const std::string& tag : layer.requiredTags) selected = selected && Contains(tags_, tag);
    for (const std::string& tag : tags_) selected = selected && !Contains(layer.excludedTags, tag);
    if (!selected) continue;

    auto active = std::make_unique<ActiveFontLayer>();
    active->baseLayer = &layer;
    // A layer that fails this test keeps a null image, yet it still counts for the metrics and for
    // text widths.
    if (scale_ == 1.0 && (layer.pointSize == 0 || layer.pointSize == p)) {
      active->image = layer.image.get();
      for (int c = 0; c < 256; ++c) active->sources[c] = layer.characters[c].source;
    }
    activeLayers_.push_back(std::move(active));

    int layerHeight = layer.height != 0 ? layer.height : layer.defaultHeight;
    ascent = std::max(ascent, Trunc(layer.ascent * scale_));
    height = std::max(height, Trunc(layerHeight * scale_));
    int padding = Trunc(layer.ascentPadding * scale_);
    int spacingOffset = Trunc(layer.lineSpacingOffset * scale_);
    // The first selected layer sets both values outright. Starting from 0 instead, the minimum
    // could never rise above 0 and the maximum would hide negative offsets.
    ascentPadding = first ? padding : std::min(ascentPadding, padding);
    lineSpacingOffset = first ? spacingOffset : std::max(lineSpacingOffset, spacingOffset);
    first = false;
  }

  // Fonts are tuned for the logical screen; a window of another height scales
  // the metrics (the shared fonts are built while the two are still equal).
  AppBase* app = fontData_->application ? fontData_->application : TheApp;
  // With a logical height of 768 and a window height of 1536 the factor is 0.5, so an ascent of 21
  // becomes 10. Character widths do not take this factor.
  float factor = 1.0f;
  if (app && app->windowHeight > 0)
    factor = static_cast<float>(app->logicalHeight) / static_cast<float>(app->windowHeight);
  ascent = Trunc(ascent * factor);
  ascentPadding = Trunc(ascentPadding * factor);
  height = Trunc(height * factor);
  lineSpacingOffset = Trunc(lineSpacingOffset * factor);
}

int ImageFont::CharWidth(char c) { return KernedCharWidth(c, 0); }

// The widest active layer decides, and the result never falls below 0. At point size 20 and scale
// 1, a layer made for size 10 has s = 2, so a width of 7 with a kerning of -1 gives 14 - 2 = 12.
int ImageFont::KernedCharWidth(char c, char previous) {
  Prepare();
  uint8_t code = fontData_->charMap[Code(c)];
  uint8_t before = previous != 0 ? fontData_->charMap[Code(previous)] : 0;
  int result = 0;
  for (const auto& active : activeLayers_) {
    const FontLayer& layer = *active->baseLayer;
    double s = layer.pointSize == 0 ? scale_ : pointSize_ * scale_ / layer.pointSize;
    int width = Trunc(layer.characters[code].width * s);
    int kerning = before != 0 ? Trunc(layer.characters[before].kerning[code] * s) : 0;
    result = std::max(result, ClampToInt(int64_t(width) + kerning));
  }
  return result;
}

int ImageFont::StringWidth(const std::string& text) {
  // Summed in 64 bits so that a very long text saturates at the end instead of overflowing.
  int64_t width = 0;
  for (size_t i = 0; i < text.size(); ++i) width += KernedCharWidth(text[i], i > 0 ? text[i - 1] : 0);
  return ClampToInt(width);
}

void ImageFont::DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color, const Rect&) {
  DrawTextLayers(g, x, y, text, color);
}

void ImageFont::DrawTextLayers(Graphics& g, int x, int y, const std::string& text, const Color&) {
  // The pool is refilled from entry 0, so bucket heads left by the previous call would lead into
  // unrelated glyphs.
  std::fill(std::begin(bucketFirst), std::end(bucketFirst), -1);
  std::fill(std::begin(bucketLast), std::end(bucketLast), -1);
  if (!fontData_->loaded) return;
  Prepare();
  g.SetColorizeImages(true);

  int used = 0;
  int64_t pen = x;
  // Every layer of a character takes a pool entry: with two active layers the 4096 entries hold
  // 2048 characters, and the rest of the text is not drawn.
  for (size_t i = 0; i < text.size() && used < kGlyphPoolSize; ++i) {
    uint8_t code = fontData_->charMap[Code(text[i])];
    // Kerning is looked up towards the following character and added to this one's advance,
    // whereas KernedCharWidth charges the same pair to its second character.
    uint8_t next = i + 1 < text.size() ? fontData_->charMap[Code(text[i + 1])] : 0;
    int64_t best = pen;
    for (const auto& active : activeLayers_) {
      if (used == kGlyphPoolSize) break;
      const FontLayer& layer = *active->baseLayer;
      const FontCharData& c = layer.characters[code];
      double d = layer.pointSize == 0 ? scale_ : double(int64_t(pointSize_) / layer.pointSize) * scale_;
      int64_t glyphX, glyphY, advance, kerning;
      if (d == 1.0) {
        // At the natural size the x offsets are not applied, only the y
        // offsets; the shipped fonts are tuned to this.
        glyphX = pen;
        // y is the baseline: with y 100, an ascent of 12 and no offsets, the glyph's top lies at
        // 88.
        glyphY = int64_t(y) - layer.ascent + layer.offsetY + c.offsetY;
        advance = c.width;
        kerning = next != 0 ? c.kerning[next] : 0;
      } else {
        glyphX = pen + Trunc((int64_t(layer.offsetX) + c.offsetX) * d);
        glyphY = y - int64_t(Trunc((int64_t(layer.ascent) - layer.offsetY - c.offsetY) * d));
        advance = Trunc(c.width * d);
        kerning = next != 0 ? Trunc(c.kerning[next] * d) : 0;
      }
      // Orders from -128 to 127 map to buckets 0 to 255, so a sum of 0 lands in 128; anything
      // beyond shares the end buckets.
      int bucket = static_cast<int>(std::clamp<int64_t>(int64_t(layer.baseOrder) + c.order + 128, 0, 255));
      GlyphEntry& entry = glyphPool[used];
      entry = {active->image, ClampToInt(glyphX), ClampToInt(glyphY), active->sources[code], layer.drawMode, -1};
      // Appending at the tail keeps glyphs of equal order in text order, and within a character in
      // layer order.
      if (bucketLast[bucket] >= 0)
        glyphPool[bucketLast[bucket]].next = used;
      else
        bucketFirst[bucket] = used;
      bucketLast[bucket] = used;
      ++used;
      // All layers of a character start at the same pen position; the one reaching furthest moves
      // it, and it never moves left.
      best = std::max(best, pen + kerning + advance);
    }
    pen = best;
  }

  for (int bucket = 0; bucket < 256; ++bucket) {
    for (int e = bucketFirst[bucket]; e >= 0; e = glyphPool[e].next) {
      const GlyphEntry& entry = glyphPool[e];
      if (entry.drawMode != -1) g.SetDrawMode(entry.drawMode);
      // Layers without a picture were queued too and are skipped here. The destination has the
      // size of the source, so the glyph itself is not stretched in logical units.
      if (entry.image)
        g.BlitImage(entry.image, Rect(entry.x, entry.y, entry.source.width, entry.source.height), entry.source);
      g.SetDrawMode(0);
    }
  }
  g.SetColorizeImages(false);
}

}  // namespace Engine
