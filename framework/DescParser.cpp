/*
 * Turns a description file into commands in three stages. LoadDescriptor cuts the text into
 * statements, dropping comments and carriage returns; ParseStatement has Tokenize build a tree of
 * words and lists, still quoted and unresolved; HandleCommand then receives that tree and can use
 * the DataTo... conversions to resolve defines and read numbers, lists and colours. Quotes and
 * backslashes are therefore tracked twice, first to find the statement's end and then to form
 * words. Failures travel up as false, with lastError carrying the message to the log line.
 */
#include "framework/DescParser.h"

#include <cmath>

#include "framework/FileLayer.h"
#include "framework/Log.h"

namespace Engine {

namespace {
bool IsQuote(char c) { return c == '\'' || c == '"'; }

std::string Undereferenceable(const std::string& word) { return "Unable to Dereference \"" + word + "\""; }

// The low 8 bits of trunc(value), exact for every finite double.
uint8_t LowByte(double value) {
  // Infinity and NaN have no low byte. The reduction by fmod comes before the cast because casting
  // a double outside the target's range is undefined. 127.5 gives 127, 382.5 gives 126 and -1
  // gives 255.
  if (!std::isfinite(value)) return 0;
  double low = std::fmod(std::trunc(value), 256.0);
  if (low < 0) low += 256.0;
  return static_cast<uint8_t>(low);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Answers false so that a caller can report and fail in one step with "return Error(...)".
bool DescParser::Error(const std::string& message) {
  lastError = message;
  return false;
}

// The name is upper-cased here, so lookups ignore case as long as the table's keys are upper-case.
// The pointer is valid only while that define stays in the table.
DataElement* DescParser::Dereference(const std::string& name) {
  auto it = defines.find(ToUpper(name));
  return it == defines.end() ? nullptr : it->second.get();
}

// The base knows no commands. It fails without setting lastError, which the load's log line then
// words as "unknown command".
bool DescParser::HandleCommand(ListDataElement&) { return false; }

bool DescParser::LoadDescriptor(const std::string& path) {
  std::string contents;
  if (!ReadWholeFile(path, contents)) {
    LogWarning("Font description %s cannot be read; the font draws nothing", path.c_str());
    return false;
  }
  statementBuffer.clear();
  bool inSingle = false, inDouble = false, escape = false, lineStart = true, inComment = false;
  // Runs what has been collected and empties the buffer for the next statement. lastError is
  // cleared first, so a message left by an earlier statement cannot be logged for this one.
  auto runStatement = [&]() {
    if (statementBuffer.empty()) return true;
    lastError.clear();
    bool ok = ParseStatement(statementBuffer);
    if (!ok)
      LogWarning("Font description %s: statement \"%s\" failed (%s); the font draws nothing", path.c_str(),
                 statementBuffer.c_str(), lastError.empty() ? "unknown command" : lastError.c_str());
    statementBuffer.clear();
    return ok;
  };
  bool ok = true;
  for (char c : contents) {
    if (c == '\r') continue;
    // Comes before the quote and ';' handling, so neither has an effect within a comment.
    if (inComment) {
      if (c == '\n') {
        inComment = false;
        lineStart = true;
      }
      continue;
    }
    if (lineStart) {
      // Also inside quotes: a quoted text that runs over a line loses the
      // blanks that start the next line, as the shipped files expect.
      if (c == ' ' || c == '\t' || c == '\n') continue;
      lineStart = false;
      // A '#' opens a comment only as the first non-blank character of a line; further along it is
      // ordinary text.
      if (c == '#') {
        inComment = true;
        continue;
      }
    }
    if (c == '\n') {
      // The line break stays in the statement, where Tokenize treats it as a separator; without it
      // the last word of one line would join the first word of the next.
      statementBuffer += c;
      escape = false;
      lineStart = true;
      continue;
    }
    if (escape) {
      statementBuffer += c;
      escape = false;
      continue;
    }
    if ((inSingle || inDouble) && c == '\\') {
      // The backslash is kept because Tokenize resolves the escape. Here it only matters that an
      // escaped quote does not toggle the quote state.
      statementBuffer += c;
      escape = true;
      continue;
    }
    if (c == '\'' && !inDouble) inSingle = !inSingle;
    if (c == '"' && !inSingle) inDouble = !inDouble;
    // Without the flag the whole file is collected as a single statement.
    if (c == ';' && !inSingle && !inDouble && (flags & kSemicolonEndsStatement)) {
      if (!(ok = runStatement())) break;
      continue;
    }
    statementBuffer += c;
  }
  // Runs a last statement that no ';' closed. After a failure nothing more is run.
  if (ok) ok = runStatement();
  statementBuffer.clear();
  return ok;
}

bool DescParser::ParseStatement(const std::string& text) {
  ListDataElement statement;
  size_t position = 0;
  listDepth_ = 0;
  if (!Tokenize(text, statement, false, position)) return false;
  // Blank statements succeed. The line break after a file's last ';' ends up as one.
  if (statement.Size() == 0) return true;
  if (statement.At(0)->isList) return Error("Missing Command");
  return HandleCommand(statement);
}

// Position is shared with the nested calls: an inner call starts just after its '(' and leaves
// position just after the matching ')', where the outer call goes on. "a (b, c)" becomes the word
// a and a list of b and c.
bool DescParser::Tokenize(const std::string& text, ListDataElement& list, bool nested, size_t& position) {
  SingleDataElement* word = nullptr;
  bool inSingle = false, inDouble = false;
  // Starts a word on its first character. The pointer stays good while the list grows, since the
  // list holds pointers to its elements and not the elements themselves.
  auto add = [&](char c) {
    if (!word) {
      auto element = std::make_unique<SingleDataElement>();
      word = element.get();
      list.Append(std::move(element));
    }
    word->text += c;
  };
  while (position < text.size()) {
    char c = text[position++];
    if (c == '\\') {
      // A backslash at the very end escapes nothing and is dropped.
      if (position < text.size()) add(text[position++]);
      continue;
    }
    // Quote characters are stored and do not end a word, so 'it''s' remains one word for Unquote
    // to reduce. Inside quotes, separators and parentheses are plain text.
    if (c == '\'' && !inDouble) {
      inSingle = !inSingle;
      add(c);
      continue;
    }
    if (c == '"' && !inSingle) {
      inDouble = !inDouble;
      add(c);
      continue;
    }
    if (inSingle || inDouble) {
      add(c);
      continue;
    }
    switch (c) {
      case ' ':
      case '\t':
      case '\n':
      case ',':
        word = nullptr;
        break;
      case '(': {
        // A separator is required between a word and a list: "a (b)" is accepted, "a(b)" is not.
        if (word) return Error("Unexpected List Start");
        if (listDepth_ >= kMaxListDepth) return Error("List Nesting Too Deep");
        auto sublist = std::make_unique<ListDataElement>();
        ListDataElement* inner = sublist.get();
        list.Append(std::move(sublist));
        ++listDepth_;
        bool ok = Tokenize(text, *inner, true, position);
        // Lowered before the result is checked, so the depth is also right again after an error.
        --listDepth_;
        if (!ok) return false;
        break;
      }
      case ')':
        if (!nested) return Error("Unexpected List End");
        return true;
      default:
        add(c);
    }
  }
  if (inSingle) return Error("Unterminated Single Quotes");
  if (inDouble) return Error("Unterminated Double Quotes");
  if (nested) return Error("Unterminated List");
  return true;
}

// Judges by the first character alone, so "-abc" passes too; the number conversions check the
// rest.
bool DescParser::IsImmediate(const std::string& word) {
  if (word.empty()) return false;
  char c = word[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || IsQuote(c);
}

std::string DescParser::Unquote(const std::string& word) {
  if (word.empty() || !IsQuote(word[0])) return word;
  char q = word[0];
  std::string result;
  // Drops each quote of the opening kind unless the character before it is the same quote: 'it''s'
  // gives it's. Quotes of the other kind stay.
  for (size_t i = 0; i < word.size(); ++i)
    if (word[i] != q || (i > 0 && word[i - 1] == q)) result += word[i];
  return result;
}

bool DescParser::Evaluate(const ListDataElement& source, ListDataElement& target) {
  // Source and target must be different lists, or the source would be emptied here before it is
  // read. After a failure target holds the elements done so far.
  target.Clear();
  for (const auto& element : source.elements) {
    if (element->isList) {
      auto sublist = std::make_unique<ListDataElement>();
      ListDataElement* inner = sublist.get();
      target.Append(std::move(sublist));
      if (!Evaluate(static_cast<const ListDataElement&>(*element), *inner)) return false;
      continue;
    }
    const std::string& text = static_cast<const SingleDataElement&>(*element).text;
    // Quoted words are handled before the immediate test, which accepts them too but would copy
    // them with their quotes.
    if (!text.empty() && IsQuote(text[0])) {
      target.Append(std::make_unique<SingleDataElement>(Unquote(text)));
    } else if (IsImmediate(text)) {
      target.Append(element->Duplicate());
    } else if (DataElement* define = Dereference(text)) {
      target.Append(define->Duplicate());
    } else {
      return Error(Undereferenceable(text));
    }
  }
  return true;
}

std::string DescParser::ElementToText(const DataElement& element) {
  if (!element.isList) return static_cast<const SingleDataElement&>(element).text;
  std::string text = "(";
  const auto& list = static_cast<const ListDataElement&>(element);
  for (size_t i = 0; i < list.Size(); ++i) {
    if (i > 0) text += ", ";
    text += ElementToText(*list.At(i));
  }
  return text + ")";
}

bool DescParser::DataToString(const DataElement& element, std::string& text) {
  if (element.isList) return false;
  const std::string& word = static_cast<const SingleDataElement&>(element).text;
  // A word that names no define is taken as plain text here, whereas Evaluate reports it as an
  // error.
  if (DataElement* define = Dereference(word)) {
    if (define->isList) return false;
    text = Unquote(static_cast<SingleDataElement*>(define)->text);
    return true;
  }
  text = Unquote(word);
  return true;
}

bool DescParser::DataToStringVector(const DataElement& element, std::vector<std::string>& texts) {
  texts.clear();
  ListDataElement evaluated;
  const ListDataElement* items = &evaluated;
  if (!element.isList) {
    const std::string& word = static_cast<const SingleDataElement&>(element).text;
    DataElement* define = Dereference(word);
    if (!define) return Error(Undereferenceable(word));
    if (!define->isList) return false;
    // A define's items are used as stored, without another round of evaluation.
    items = static_cast<ListDataElement*>(define);
  } else if (!Evaluate(static_cast<const ListDataElement&>(element), evaluated)) {
    return false;
  }
  for (const auto& item : items->elements) {
    if (item->isList) {
      texts.clear();
      return false;
    }
    texts.push_back(static_cast<const SingleDataElement&>(*item).text);
  }
  return true;
}

bool DescParser::DataToIntVector(const DataElement& element, std::vector<int>& values) {
  values.clear();
  std::vector<std::string> texts;
  if (!DataToStringVector(element, texts)) return false;
  for (const std::string& text : texts) {
    int value = 0;
    // One bad word fails the whole conversion, and the values before it remain in the vector, so
    // use them only after true.
    if (!StringToInt(text, value)) return false;
    values.push_back(value);
  }
  return true;
}

bool DescParser::DataToDoubleVector(const DataElement& element, std::vector<double>& values) {
  values.clear();
  std::vector<std::string> texts;
  if (!DataToStringVector(element, texts)) return false;
  for (const std::string& text : texts) {
    double value = 0;
    if (!StringToDouble(text, value)) return false;
    values.push_back(value);
  }
  return true;
}

bool DescParser::DataToList(const DataElement& element, ListDataElement& target) {
  if (element.isList) return Evaluate(static_cast<const ListDataElement&>(element), target);
  DataElement* define = Dereference(static_cast<const SingleDataElement&>(element).text);
  if (!define || !define->isList) return false;
  target.Clear();
  // Copies the items, so the caller can change its list without touching the define.
  for (const auto& item : static_cast<ListDataElement*>(define)->elements) target.Append(item->Duplicate());
  return true;
}

bool DescParser::DataToColor(const DataElement& element, DescColor& color) {
  if (element.isList) {
    std::vector<double> channels;
    // Exactly four channels, with 1.0 as full strength: (1, 0.5, 0, 1) gives 255, 127, 0, 255.
    if (!DataToDoubleVector(element, channels) || channels.size() != 4) return false;
    color.color = Color(LowByte(channels[0] * 255), LowByte(channels[1] * 255), LowByte(channels[2] * 255),
                        LowByte(channels[3] * 255));
    color.packed = color.color.Packed();
    return true;
  }
  int value = 0;
  if (!StringToInt(static_cast<const SingleDataElement&>(element).text, value)) return false;
  // The cast undoes the signed wrap of StringToInt, so 0xFF000000 arrives unchanged.
  color.packed = static_cast<uint32_t>(value);
  return true;
}

bool StringToInt(const std::string& text, int& value) {
  value = 0;
  if (text.empty()) return false;
  bool negative = text[0] == '-';
  bool hex = false;
  uint32_t result = 0;
  for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    char c = text[i];
    // The test on result admits "0x1F" (31) and "-x10" (-16) but refuses "1x5".
    if (i == 1 && (c == 'x' || c == 'X') && result == 0 && !hex) {
      hex = true;
      continue;
    }
    int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return false;
    // Unsigned arithmetic makes overflow wrap; in a signed int it would be undefined.
    result = result * (hex ? 16u : 10u) + static_cast<uint32_t>(digit);
  }
  if (negative) result = 0u - result;
  value = static_cast<int32_t>(result);
  return true;
}

bool StringToDouble(const std::string& text, double& value) {
  value = 0;
  if (text.empty()) return false;
  bool negative = text[0] == '-';
  bool fraction = false;
  double result = 0, place = 1;
  for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    char c = text[i];
    // A second '.' falls through to the digit test and fails.
    if (c == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (fraction) {
      // Each further digit weighs a tenth of the one before: "-1.25" adds 0.2 and 0.05 to 1, and
      // the sign is applied at the end.
      place *= 0.1;
      result += (c - '0') * place;
    } else {
      result = result * 10 + (c - '0');
    }
  }
  value = negative ? -result : result;
  return true;
}

}  // namespace Engine
