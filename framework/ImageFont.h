// The engine's bitmap font: glyph rectangles copied out of the layer pictures
// of a font description file. Layers are chosen by point size and tags; every
// glyph of every active layer is queued into one of 256 drawing-order buckets,
// and the buckets are drawn in order, so a layer (an outline, a shadow) can
// lie below or above another for every character. Copies share the parsed
// description by reference count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Font.h"
#include "framework/FontData.h"

namespace Engine {

class AppBase;
class Image;

// A layer in use at the font's current size: its picture and rectangles only
// when the layer is drawn at that size, otherwise it is measured but not drawn.
class ActiveFontLayer {
 public:
  virtual ~ActiveFontLayer() = default;

  FontLayer* baseLayer = nullptr;  // not owned
  Image* image = nullptr;          // not owned; null when not drawn
  Rect sources[256];               // by character code
};

class ImageFont : public Font {
 public:
  static constexpr int kGlyphPoolSize = 4096;

  // Reads the description file anew; a file that fails to load gives a font
  // without layers that measures 0 and draws nothing.
  ImageFont(AppBase* application, const std::string& path);
  ~ImageFont() override;
  ImageFont& operator=(const ImageFont&) = delete;

  int StringWidth(const std::string& text) override;
  int CharWidth(char c) override;
  int KernedCharWidth(char c, char previous) override;
  // Draws with the context's colour (the colour argument is not used) and
  // leaves the context in draw mode 0 with image colourising off.
  void DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color, const Rect& clip) override;
  std::unique_ptr<Font> Duplicate() const override;

  virtual void RebuildActiveLayers();
  virtual void DrawTextLayers(Graphics& g, int x, int y, const std::string& text, const Color& color);
  virtual void SetPointSize(int pointSize);
  virtual int GetPointSize() const { return pointSize_; }
  virtual void SetScale(double scale);
  virtual int GetDefaultPointSize() const { return fontData_->defaultPointSize; }
  virtual bool AddTag(const std::string& tag);
  virtual bool RemoveTag(const std::string& tag);
  virtual bool HasTag(const std::string& tag) const;
  virtual std::string GetDefineText(const std::string& name);
  virtual void Prepare();

  const FontData& GetFontData() const { return *fontData_; }
  const std::vector<std::unique_ptr<ActiveFontLayer>>& GetActiveLayers() const { return activeLayers_; }

 private:
  ImageFont(const ImageFont& other);

  FontData* fontData_;  // shared with the copies; the last one deletes it
  int pointSize_ = 0;
  std::vector<std::string> tags_;  // upper case
  bool activeLayersValid_ = false;
  std::vector<std::unique_ptr<ActiveFontLayer>> activeLayers_;
  double scale_ = 1.0;
};

}  // namespace Engine
