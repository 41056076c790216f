// XML access: TinyXML documents loaded through the file layer, and the
// accessors the engine relies on, which yield "" (never null) for what is missing.
#pragma once

#include <tinyxml.h>

#include <string>

namespace Engine {

class XmlDocument : public TiXmlDocument {
 public:
  // Loads through OpenFile (lower-cased path), folding "\r\n" and a lone "\r"
  // into "\n". False when the file cannot be opened ("Failed to open file"),
  // is empty (no error text), or does not parse.
  bool LoadFile(const std::string& path);
  // Parses text held in memory with the same line-end folding.
  bool LoadText(const std::string& text);
};

// The attribute's value, "" when absent.
std::string XmlAttribute(const TiXmlElement* element, const char* name);
// As above, and *out = atoi(value) (0 when absent) when out is given.
std::string XmlAttribute(const TiXmlElement* element, const char* name, int* out);
// The first child's text when that child is a text node, "" otherwise.
std::string XmlText(const TiXmlElement* element);

}  // namespace Engine
