// The font description language: a text file of statements, each a command
// word followed by words, quoted strings, numbers and nested lists, with named
// values (defines). The parser splits statements into values, resolves
// defines and converts values into what commands need; the commands
// themselves belong to the subclass (HandleCommand).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/DataElement.h"

namespace Engine {

// A colour as the language writes it. A list of four numbers sets the channels
// and rebuilds the packed word from them; a single number sets the packed word
// alone and leaves the channels as they were.
struct DescColor {
  Color color;
  uint32_t packed = Color().Packed();
};

class DescParser {
 public:
  // Bit 0 of flags: a ';' outside quotes ends a statement.
  static constexpr int kSemicolonEndsStatement = 1;
  // Deeper nesting than this is refused, so a hostile file cannot exhaust the stack.
  static constexpr int kMaxListDepth = 64;

  DescParser() = default;
  virtual ~DescParser() = default;
  DescParser(const DescParser&) = delete;
  DescParser& operator=(const DescParser&) = delete;

  // Every failure of the language goes through here and returns its answer.
  // The base keeps the message (for the load's log line) and answers false.
  virtual bool Error(const std::string& message);
  // The define of the upper-case name; it stays owned by the define table.
  virtual DataElement* Dereference(const std::string& name);
  // One tokenized statement whose first element is a word.
  virtual bool HandleCommand(ListDataElement& statement);

  // Reads a description file and runs its statements; true when the file could
  // be opened and every statement succeeded. The first failing statement stops it.
  bool LoadDescriptor(const std::string& path);
  bool ParseStatement(const std::string& text);
  bool Tokenize(const std::string& text, ListDataElement& list, bool nested, size_t& position);

  static bool IsImmediate(const std::string& word);
  // Strips the quotes of a quoted word; a doubled quote character stays as one.
  static std::string Unquote(const std::string& word);
  // Copies a list with quoted words unquoted and names replaced by their defines.
  bool Evaluate(const ListDataElement& source, ListDataElement& target);
  static std::string ElementToText(const DataElement& element);

  bool DataToString(const DataElement& element, std::string& text);
  bool DataToStringVector(const DataElement& element, std::vector<std::string>& texts);
  bool DataToIntVector(const DataElement& element, std::vector<int>& values);
  bool DataToDoubleVector(const DataElement& element, std::vector<double>& values);
  bool DataToList(const DataElement& element, ListDataElement& target);
  bool DataToColor(const DataElement& element, DescColor& color);

  int flags = 0;
  std::string statementBuffer;
  std::map<std::string, std::unique_ptr<DataElement>> defines;  // by upper-case name
  std::string lastError;

 private:
  int listDepth_ = 0;
};

// Decimal, or hexadecimal after an 'x' as the second character of the text
// ("0x1F", "-x10"); an optional leading '-'. Wraps modulo 2^32 like the 32-bit
// arithmetic the font files were written for, so 0xFF000000 is a colour word.
bool StringToInt(const std::string& text, int& value);
// Digits, an optional '.' and digits, an optional leading '-'; no exponent.
bool StringToDouble(const std::string& text, double& value);

}  // namespace Engine
