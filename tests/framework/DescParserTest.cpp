/*
 * Runs the descriptor language of DescParser through tables of input and expected result, from
 * single words up to whole files. RecordingParser overrides the two hooks, so text given to
 * ParseStatement or LoadDescriptor comes back out as recorded statements or messages. Lower steps
 * are also called directly: Tokenize fills a list, Evaluate resolves its names through the defines
 * map, and the DataTo readers turn elements into strings, numbers, lists and colours. Trees are
 * compared as text through ElementToText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DescParser.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Keeps every message and every statement it is handed, as text.
class RecordingParser : public DescParser {
 public:
  bool Error(const std::string& message) override {
    messages.push_back(message);
    return false;
  }
  // The statement is recorded before its verdict, so a refused one still shows up in statements.
  // Refusal depends on the first word being exactly Fail, in that letter case.
  bool HandleCommand(ListDataElement& statement) override {
    statements.push_back(ElementToText(statement));
    return ElementToText(*statement.At(0)) != "Fail";
  }
  // Tokenizes the text, evaluates its first element and stores the result under the name as given,
  // so the text must be one bracketed list. A failed ASSERT leaves this helper but not the calling
  // test.
  void Define(const std::string& name, const std::string& statement) {
    ListDataElement list;
    size_t position = 0;
    ASSERT_TRUE(Tokenize(statement, list, false, position));
    auto value = std::make_unique<ListDataElement>();
    ASSERT_TRUE(list.At(0)->isList);
    ASSERT_TRUE(Evaluate(static_cast<ListDataElement&>(*list.At(0)), *value));
    defines[name] = std::move(value);
  }

  std::vector<std::string> messages;
  std::vector<std::string> statements;
};

std::unique_ptr<DataElement> Word(const std::string& text) { return std::make_unique<SingleDataElement>(text); }

}  // namespace

// A statement is an outer list without brackets of its own. Blanks, commas, tabs and newlines
// separate words, and a run of them counts as one: d,, ,e gives d and e. The row with 100 open
// brackets must hit the depth limit before the end of the text could report an unterminated list.
TEST(DescParserTest, StatementsTokenizeIntoTreesOrFail) {
  struct Row {
    std::string statement;
    std::string tree;   // the statement handed to the command, "" for none
    std::string error;  // the message, "" for success
  } rows[] = {
      {"CreateLayer Main", "(CreateLayer, Main)", ""},
      {"CreateLayer Main # note", "(CreateLayer, Main, #, note)", ""},
      {"X a,b\tc\nd,, ,e", "(X, a, b, c, d, e)", ""},
      {"X 'a b, (c)'", "(X, 'a b, (c)')", ""},
      {"X \"it's\" 'say \"hi\"'", "(X, \"it's\", 'say \"hi\"')", ""},
      {"X ab'c d'e", "(X, ab'c d'e)", ""},
      {"X ((1 2) (3)) ()", "(X, ((1, 2), (3)), ())", ""},
      {"X (a)b", "(X, (a), b)", ""},
      {"X a\\ b \\(", "(X, a b, ()", ""},
      {"X 'it\\'s'", "(X, 'it's')", ""},
      {"X abc\\", "(X, abc)", ""},  // a backslash that ends the text escapes nothing
      {"X \\", "(X)", ""},
      {"  \t,\n ", "", ""},
      {"CreateLayer Main(x)", "", "Unexpected List Start"},
      {"X 'a'(b)", "", "Unexpected List Start"},
      {"X (1 2", "", "Unterminated List"},
      {"X ((1) 2", "", "Unterminated List"},
      {"X 1)", "", "Unexpected List End"},
      {"X 'abc", "", "Unterminated Single Quotes"},
      {"X \"abc", "", "Unterminated Double Quotes"},
      {"X ('a)", "", "Unterminated Single Quotes"},
      {"(a b) c", "", "Missing Command"},
      {"X " + std::string(100, '('), "", "List Nesting Too Deep"},
  };
  for (const Row& row : rows) {
    RecordingParser parser;
    bool ok = parser.ParseStatement(row.statement);
    EXPECT_EQ(ok, row.error.empty()) << row.statement;
    if (row.error.empty()) {
      EXPECT_TRUE(parser.messages.empty()) << row.statement;
      if (row.tree.empty())
        EXPECT_TRUE(parser.statements.empty()) << row.statement;
      else
        EXPECT_EQ(parser.statements, std::vector<std::string>{row.tree}) << row.statement;
    } else {
      EXPECT_EQ(parser.messages, std::vector<std::string>{row.error}) << row.statement;
      EXPECT_TRUE(parser.statements.empty()) << row.statement;
    }
  }
}

// Hex digits are taken after 0x, 0X or -x, so -x10 is -16 while -0x10 is refused. Numbers that
// need more than 32 bits keep their low 32: 0x123456789 loses its leading 1, and 4294967297, which
// is 2^32 + 1, becomes 1.
TEST(DescParserTest, StringToIntTable) {
  struct Row {
    const char* text;
    bool ok;
    int value;
  } rows[] = {
      {"42", true, 42},
      {"-7", true, -7},
      {"0", true, 0},
      {"0x1F", true, 31},
      {"0XaB", true, 171},
      {"-x10", true, -16},
      {"-0x10", false, 0},
      {"+5", false, 0},
      {"1.5", false, 0},
      {" 5", false, 0},
      {"", false, 0},
      {"5x1", false, 0},
      {"x5", false, 0},
      {"0xg", false, 0},
      {"2147483647", true, 2147483647},
      // Colour words and too long numbers wrap modulo 2^32.
      {"0xFF000000", true, static_cast<int>(0xFF000000u)},
      {"0xFFFFFFFF", true, -1},
      {"2147483648", true, static_cast<int>(0x80000000u)},
      {"4294967297", true, 1},
      {"-4294967295", true, 1},
      {"0x123456789", true, 0x23456789},
  };
  for (const Row& row : rows) {
    // The 99 matches no expected value, so a failed conversion that left the output alone would be
    // noticed: failure has to write 0.
    int value = 99;
    EXPECT_EQ(StringToInt(row.text, value), row.ok) << row.text;
    EXPECT_EQ(value, row.value) << row.text;
  }
}

TEST(DescParserTest, StringToDoubleTable) {
  struct Row {
    const char* text;
    bool ok;
    double value;
  } rows[] = {
      {"0.5", true, 0.5}, {".5", true, 0.5},   {"-.25", true, -0.25}, {"12", true, 12},
      {"3.", true, 3},    {"1e3", false, 0},   {"+1", false, 0},      {"1,5", false, 0},
      {"", false, 0},     {"1.2.3", false, 0}, {"-1.5", true, -1.5},  {"0.125", true, 0.125},
  };
  for (const Row& row : rows) {
    double value = 99;
    EXPECT_EQ(StringToDouble(row.text, value), row.ok) << row.text;
    EXPECT_DOUBLE_EQ(value, row.value) << row.text;
  }
  // Four hundred nines are beyond the largest double, about 1.8e308. The conversion must still
  // succeed, and the comparison holds for infinity too.
  double huge = 0;
  EXPECT_TRUE(StringToDouble(std::string(400, '9'), huge));
  EXPECT_GT(huge, 1e300);
}

// A word that starts with a quote loses its quote marks, except one that directly follows another.
// In 'it''s' the third mark is kept because it follows the second, which gives it's; 'it's' has no
// such pair and gives its. Quotes of the other kind stay, and a'b' is untouched because it starts
// with a letter.
TEST(DescParserTest, UnquoteTable) {
  struct Row {
    const char* word;
    const char* text;
  } rows[] = {
      {"'ab'", "ab"},       {"'it''s'", "it's"},
      {"abc", "abc"},       {"\"x y\"", "x y"},
      {"\"it's\"", "it's"}, {"'say \"hi\"'", "say \"hi\""},
      {"'it's'", "its"},    {"'", ""},
      {"''", "'"},  // the second quote follows a quote, so it is kept
      {"a'b'", "a'b'"},
  };
  for (const Row& row : rows) EXPECT_EQ(DescParser::Unquote(row.word), row.text) << row.word;
}

TEST(DescParserTest, ImmediateWords) {
  for (const char* word : {"0", "9x", "-a", "+", "'q'", "\"q\""}) EXPECT_TRUE(DescParser::IsImmediate(word)) << word;
  for (const char* word : {"a", "_1", "", ".5", "#"}) EXPECT_FALSE(DescParser::IsImmediate(word)) << word;
}

TEST(DescParserTest, EvaluateResolvesNamesAndUnquotes) {
  RecordingParser parser;
  parser.Define("CHARS", "('a' 'b')");
  parser.defines["ONE"] = Word("'x'");
  ASSERT_NE(parser.Dereference("chars"), nullptr);  // names are case-insensitive

  ListDataElement source, target;
  size_t position = 0;
  ASSERT_TRUE(parser.Tokenize("'q' -1 chars (One 2)", source, false, position));
  // 'q' loses its quotes on the way to target, but the 'x' behind One was stored with them, and a
  // looked-up value is not unquoted again.
  ASSERT_TRUE(parser.Evaluate(source, target));
  // A list define stays one nested list; a single define keeps its stored quotes.
  EXPECT_EQ(DescParser::ElementToText(target), "(q, -1, (a, b), ('x', 2))");

  ListDataElement unknown;
  position = 0;
  ASSERT_TRUE(parser.Tokenize("(1 Missing)", unknown, false, position));
  EXPECT_FALSE(parser.Evaluate(unknown, target));
  EXPECT_EQ(parser.messages, std::vector<std::string>{"Unable to Dereference \"Missing\""});
}

TEST(DescParserTest, DataReaders) {
  RecordingParser parser;
  parser.Define("CHARS", "('a' 'b')");
  parser.Define("NESTED", "((1 2) 3)");
  parser.defines["TITLE"] = Word("'Hello'");

  std::vector<std::string> texts;
  EXPECT_TRUE(parser.DataToStringVector(*Word("Chars"), texts));
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(parser.DataToStringVector(*Word("Title"), texts));  // a single define is no list
  EXPECT_TRUE(parser.messages.empty());
  EXPECT_FALSE(parser.DataToStringVector(*Word("Nested"), texts));
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(parser.DataToStringVector(*Word("Nothing"), texts));
  // One message after three failures: a name without a define is reported, while a define of the
  // wrong kind just gives false.
  EXPECT_EQ(parser.messages, std::vector<std::string>{"Unable to Dereference \"Nothing\""});

  std::string text;
  EXPECT_TRUE(parser.DataToString(*Word("title"), text));
  EXPECT_EQ(text, "Hello");
  EXPECT_TRUE(parser.DataToString(*Word("'raw'"), text));
  EXPECT_EQ(text, "raw");
  EXPECT_FALSE(parser.DataToString(*Word("chars"), text));
  EXPECT_FALSE(parser.DataToString(ListDataElement(), text));

  ListDataElement list;
  EXPECT_TRUE(parser.DataToList(*Word("nested"), list));
  EXPECT_EQ(DescParser::ElementToText(list), "((1, 2), 3)");
  EXPECT_FALSE(parser.DataToList(*Word("title"), list));

  std::vector<int> ints;
  ListDataElement numbers;
  numbers.Append(Word("1"));
  numbers.Append(Word("0x10"));
  EXPECT_TRUE(parser.DataToIntVector(numbers, ints));
  EXPECT_EQ(ints, (std::vector<int>{1, 16}));
  numbers.Append(Word("'z'"));
  EXPECT_FALSE(parser.DataToIntVector(numbers, ints));
}

TEST(DescParserTest, ColoursFromListsAndWords) {
  struct Row {
    const char* statement;
    bool ok;
    Color color;
    uint32_t packed;
  } rows[] = {
      {"(1 0.5 0 1)", true, Color(255, 127, 0, 255), Color(255, 127, 0, 255).Packed()},
      {"(0 0 0 0)", true, Color(0, 0, 0, 0), 0},
      {"(2 -1 0.25 1)", true, Color(254, 1, 63, 255), Color(254, 1, 63, 255).Packed()},  // low 8 bits
      {"(1 0.5 0)", false, Color(9, 9, 9, 9), 7},
      {"(1 0.5 0 1 1)", false, Color(9, 9, 9, 9), 7},
      {"(1 x 0 1)", false, Color(9, 9, 9, 9), 7},
      {"0xFF000000", true, Color(9, 9, 9, 9), 0xFF000000u},  // the word alone, channels kept
      {"-1", true, Color(9, 9, 9, 9), 0xFFFFFFFFu},
      {"1.0", false, Color(9, 9, 9, 9), 7},
  };
  for (const Row& row : rows) {
    RecordingParser parser;
    ListDataElement statement;
    size_t position = 0;
    ASSERT_TRUE(parser.Tokenize(row.statement, statement, false, position));
    // The start values 9 and 7 differ from the results of the good lists, so a refused colour can
    // be seen to leave both fields as they were.
    DescColor color{Color(9, 9, 9, 9), 7};
    EXPECT_EQ(parser.DataToColor(*statement.At(0), color), row.ok) << row.statement;
    EXPECT_EQ(color.color, row.color) << row.statement;
    EXPECT_EQ(color.packed, row.packed) << row.statement;
  }
  RecordingParser parser;
  ListDataElement huge;
  huge.Append(Word(std::string(400, '9')));
  for (int i = 0; i < 3; ++i) huge.Append(Word("1e"));
  DescColor color;
  EXPECT_FALSE(parser.DataToColor(huge, color));
  // Keeps the 400-digit word and drops the three that are no numbers, so the next call sees four
  // valid but enormous channels. Converting a double to an integer type that cannot hold it is
  // undefined in C++, which is why the call must cope with such sizes; the resulting channels are
  // not checked.
  huge.elements.resize(1);
  for (int i = 0; i < 3; ++i) huge.Append(Word("99999999999"));
  EXPECT_TRUE(parser.DataToColor(huge, color));  // out of range, but defined
}

// A # that is the first non-blank of a line drops the rest of that line, semicolons included,
// while a later # is an ordinary word. So in the third row A 2 does not run, and B joins the
// statement begun with A.
TEST(DescParserTest, FileScanning) {
  EngineTest::TempDir dir;
  struct Row {
    std::string file;
    std::vector<std::string> statements;
  } rows[] = {
      // Only ';' ends a statement; a newline is a separator inside it.
      {"# comment\n  A 1;B 2\r\nC 'x;y'; D\r\n4", {"(A, 1)", "(B, 2, C, 'x;y')", "(D, 4)"}},
      {"A 1;\n\n   ;;\nB 2", {"(A, 1)", "(B, 2)"}},
      {"A # not a comment\n\t# a comment; A 2\nB", {"(A, #, not, a, comment, B)"}},
      // A backslash outside quotes does not keep ';' from ending the statement.
      {"A b\\;C d", {"(A, b)", "(C, d)"}},
      // Inside quotes it does, and the escaped quote does not close them.
      {"A '\\';' x; B", {"(A, '';', x)", "(B)"}},
      // A statement after ';' runs too ("A 1;" would leave nothing).
      {"A 1; B 'q'", {"(A, 1)", "(B, 'q')"}},
      // Blanks that start a line go, also inside quotes.
      {"A 'x\n   y'", {"(A, 'x\ny')"}},
  };
  for (const Row& row : rows) {
    dir.Write("font.txt", row.file);
    RecordingParser parser;
    parser.flags = DescParser::kSemicolonEndsStatement;
    EXPECT_TRUE(parser.LoadDescriptor(dir.File("font.txt"))) << row.file;
    EXPECT_EQ(parser.statements, row.statements) << row.file;
    // Each row ends without a semicolon, so an empty buffer shows that the end of the file handed
    // over the last statement.
    EXPECT_TRUE(parser.statementBuffer.empty());
  }

  RecordingParser plain;  // without the flag ';' is an ordinary character
  dir.Write("font.txt", "A 1; B 2");
  EXPECT_TRUE(plain.LoadDescriptor(dir.File("font.txt")));
  EXPECT_EQ(plain.statements, std::vector<std::string>{"(A, 1;, B, 2)"});
}

TEST(DescParserTest, FailingStatementStopsTheLoad) {
  EngineTest::TempDir dir;
  dir.Write("font.txt", "A 1; Fail 2; B 3");
  RecordingParser parser;
  parser.flags = DescParser::kSemicolonEndsStatement;
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(parser.LoadDescriptor(dir.File("font.txt")));
    EXPECT_TRUE(log.Contains("Fail 2"));
  }
  EXPECT_EQ(parser.statements, (std::vector<std::string>{"(A, 1)", "(Fail, 2)"}));
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(parser.LoadDescriptor(dir.File("missing.txt")));
    EXPECT_TRUE(log.Contains("missing.txt"));
  }
}
