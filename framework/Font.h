// The abstract font the drawing context draws text with. Texts are byte
// strings and characters bytes; the metrics are fixed once a font is built.
#pragma once

#include <memory>
#include <string>

#include "framework/Color.h"
#include "framework/Rect.h"

namespace Engine {

class Graphics;

class Font {
 public:
  Font() = default;
  virtual ~Font() = default;

  virtual int GetAscent() const { return ascent; }
  virtual int GetAscentPadding() const { return ascentPadding; }
  virtual int GetDescent() const { return height - ascent; }
  virtual int GetHeight() const { return height; }
  virtual int GetLineSpacingOffset() const { return lineSpacingOffset; }
  virtual int GetLineSpacing() const { return height + lineSpacingOffset; }

  virtual int StringWidth(const std::string&) { return 0; }
  virtual int CharWidth(char c) { return StringWidth(std::string(1, c)); }
  // The advance of c when it follows previous (0: no previous character).
  virtual int KernedCharWidth(char c, char /*previous*/) { return CharWidth(c); }
  // x is the left edge of the text, y its baseline.
  virtual void DrawString(Graphics&, int /*x*/, int /*y*/, const std::string& /*text*/, const Color& /*color*/,
                          const Rect& /*clip*/) {}
  // A copy the caller owns.
  virtual std::unique_ptr<Font> Duplicate() const = 0;

 protected:
  Font(const Font&) = default;
  Font& operator=(const Font&) = delete;

  int ascent = 0;
  int ascentPadding = 0;
  int height = 0;
  int lineSpacingOffset = 0;
};

}  // namespace Engine
