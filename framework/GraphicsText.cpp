// The text operations of the drawing context: plain strings, justified text
// with colour codes, and word wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"

namespace Engine {

namespace {
// The text operations leave the baseline 5 units below the y they are given.
constexpr int kBaselineDrop = 5;
// The length of a colour code: '^', six characters, '^'.
constexpr int kColorCodeLength = 8;

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;  // anything else counts as 0
}

// The 0xAARRGGBB word of a code "^RRGGBB^", or of "^oldclr^".
uint32_t CodeColor(const std::string& text, size_t at, uint32_t oldColor) {
  if (text[at + 1] == 'o') return text.compare(at + 1, 6, "oldclr") == 0 ? oldColor : 0;
  uint32_t rgb = 0;
  for (size_t k = at + 1; k < at + 7; ++k) rgb = rgb << 4 | static_cast<uint32_t>(HexValue(text[k]));
  return rgb;
}
}  // namespace

bool Graphics::SetFont(ImageFont* font) {
  font_ = font;
  return true;
}

ImageFont* Graphics::GetFont() const { return font_ ? font_ : DefaultFont; }

int Graphics::StringWidth(const std::string& text) {
  ImageFont* font = GetFont();
  return font ? font->StringWidth(text) : 0;
}

void Graphics::DrawString(const std::string& text, int x, int y) {
  if (ImageFont* font = GetFont()) font->DrawString(*this, x, y, text, color_, clipRect_);
}

int Graphics::DrawCodedText(const std::string& text, int x, int y, int width, int justification, bool draw, int start,
                            int length, int oldColor) {
  ImageFont* font = GetFont();
  if (!font) return 0;
  // Saturated, as the wrapped text holds its line positions: a text placed
  // at the end of the int range stays there.
  y = ClampToInt(int64_t(y) + kBaselineDrop);
  if (oldColor == -1) oldColor = static_cast<int>(color_.ToArgb());
  int64_t left = x;
  if (draw && (justification == 0 || justification == 1)) {
    int64_t w = DrawCodedText(text, x, y, width, justification, false, start, length, oldColor);
    left += justification == 0 ? (int64_t(width) - w) / 2 : int64_t(width) - w;
  }
  const int64_t size = static_cast<int64_t>(text.size());
  int64_t first = std::clamp<int64_t>(start, 0, size);
  int64_t end = length < 0 || first + length > size ? size : first + length;

  std::string segment;
  int64_t running = 0;
  auto flush = [&]() {
    if (draw) font->DrawString(*this, ClampToInt(left + running), y, segment, color_, clipRect_);
    running += font->StringWidth(segment);
    segment.clear();
  };
  for (int64_t i = first; i < end;) {
    char c = text[i];
    if (colorCodes_ == 0 || c != '^') {
      segment += c;
      ++i;
      continue;
    }
    if (i + 1 < end && text[i + 1] == '^') {
      segment += '^';
      i += 2;
      continue;
    }
    if (end - i < kColorCodeLength) break;
    Color code = Color::FromArgb(CodeColor(text, static_cast<size_t>(i), static_cast<uint32_t>(oldColor)));
    flush();
    if (draw) color_ = Color(code.red, code.green, code.blue, color_.alpha);  // the codes keep the alpha
    i += kColorCodeLength;
  }
  flush();
  return ClampToInt(running);
}

int Graphics::DrawWrappedText(const Rect& rect, const std::string& text, int lineSpacing, int justification) {
  ImageFont* font = GetFont();
  if (!font) return 0;
  const Color saved = color_;
  const int savedArgb = static_cast<int>(saved.ToArgb());
  if (lineSpacing == -1) lineSpacing = font->GetLineSpacing();
  int64_t offsetY = font->GetAscent() - font->GetAscentPadding();
  const size_t size = text.size();
  size_t lineStart = 0;
  bool haveBreak = false;
  size_t breakAt = 0;
  int64_t lineWidth = 0;
  char previous = 0;
  auto drawLine = [&](size_t from, size_t count) {
    DrawCodedText(text, rect.x, ClampToInt(rect.y + offsetY), rect.width, justification, true, static_cast<int>(from),
                  static_cast<int>(count), savedArgb);
    offsetY += lineSpacing;
  };

  for (size_t j = 0; j < size; ++j) {
    char c = text[j];
    if (c == ' ') {
      haveBreak = true;
      breakAt = j;
    } else if (c == '|') {
      haveBreak = true;
      breakAt = j;
      lineWidth = int64_t(rect.width) + 1;
    }
    if (colorCodes_ != 0 && c == '^') {
      if (j + 1 >= size || text[j + 1] != '^') {
        j += kColorCodeLength - 1;
        continue;
      }
      ++j;  // a doubled '^' is one '^'
    }
    lineWidth += font->KernedCharWidth(c, previous);
    previous = c;
    if (lineWidth <= rect.width) continue;

    size_t next;
    if (!haveBreak) {
      // Cut inside the word, but a character wider than the whole line still
      // goes alone onto its own line, so wrapping always advances.
      size_t count = j == lineStart ? 1 : j - lineStart;
      drawLine(lineStart, count);
      next = lineStart + count;
    } else {
      drawLine(lineStart, breakAt - lineStart);
      next = breakAt + 1;
      if (c != '\n')
        while (next < size && text[next] == ' ') ++next;
    }
    haveBreak = false;
    lineWidth = 0;
    previous = 0;
    lineStart = next;
    j = next - 1;  // the loop goes on with the first character of the new line
  }
  if (lineStart < size)
    drawLine(lineStart, size - lineStart);
  else if (size > 0 && text.back() == '\n')
    offsetY += lineSpacing;

  color_ = saved;
  return ClampToInt(font->GetDescent() + offsetY - lineSpacing);
}

int Graphics::MeasureWrappedText(int width, const std::string& text, int lineSpacing) {
  // A context without a renderer draws nothing, so wrapping on it only
  // measures. It is kept for the next call: it holds no state between calls.
  static Graphics* const scratch = new Graphics;
  scratch->SetFont(GetFont());
  return scratch->DrawWrappedText(Rect(0, 0, width, 0), text, lineSpacing, -1);
}

}  // namespace Engine
