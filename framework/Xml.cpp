/*
 * Feeds TinyXML from the file layer or from memory, with line ends folded first, and reads
 * attributes and text back as strings. Both loaders clear the document before anything else, so
 * node pointers from an earlier load become invalid even when the new load fails.
 */
#include "framework/Xml.h"

#include <cstdlib>
#include <utility>

#include "framework/FileLayer.h"

namespace Engine {

namespace {
std::string FoldLineEnds(std::string raw) {
  // Most files have plain line ends and go to the parser as they are.
  if (raw.find('\r') == std::string::npos) return raw;
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') {
      text += '\n';
      // Skipping the second half of a pair makes it one line end: "\r\n" gives one "\n", while
      // "\r\r\n" gives two.
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    } else {
      text += raw[i];
    }
  }
  return text;
}
}  // namespace

bool XmlDocument::LoadFile(const std::string& path) {
  Clear();
  ClearError();
  // TinyXML keeps the document's file name as its value, so it is set even if reading fails.
  SetValue(path.c_str());
  std::string raw;
  if (ReadFileContents(path, raw) != FileReadResult::Read) {
    SetError(TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
  }
  if (raw.empty()) return false;  // an empty file fails without an error text
  Parse(FoldLineEnds(std::move(raw)).c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
  return !Error();
}

bool XmlDocument::LoadText(const std::string& text) {
  Clear();
  ClearError();
  if (text.empty()) return false;
  Parse(FoldLineEnds(text).c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
  return !Error();
}

std::string XmlAttribute(const TiXmlElement* element, const char* name) {
  if (!element) return std::string();
  const char* value = element->Attribute(name);
  return value ? std::string(value) : std::string();
}

std::string XmlAttribute(const TiXmlElement* element, const char* name, int* out) {
  std::string value = XmlAttribute(element, name);
  // Written for a missing attribute too, replacing whatever default the caller had there; "12px"
  // gives 12 and "abc" gives 0.
  if (out) *out = std::atoi(value.c_str());
  return value;
}

std::string XmlText(const TiXmlElement* element) {
  if (!element) return std::string();
  // Only the first child counts: text that follows a comment or a nested element is not found.
  const TiXmlNode* child = element->FirstChild();
  if (child && child->ToText()) return child->Value() ? std::string(child->Value()) : std::string();
  return std::string();
}

}  // namespace Engine
