// The log folds a run of identical lines, such as a script error raised in
// every frame: the first is printed, and how often it repeated is printed
// when another line comes, every five seconds while the run goes on, and
// when the program ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Log.h"

using Engine::LogFolder;

namespace {

struct Logged {
  uint32_t ms;
  const char* level;
  const char* line;
};

struct FoldCase {
  const char* name;
  std::vector<Logged> logged;
  std::vector<std::string> printed;  // then what the end of the program adds
};

class LogFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(LogFolding, PrintsARunOfIdenticalLinesOnceWithItsCount) {
  LogFolder folder;
  std::vector<std::string> printed;
  for (const Logged& entry : GetParam().logged)
    for (const std::string& line : folder.Add(entry.level, entry.line, entry.ms)) printed.push_back(line);
  for (const std::string& line : folder.Flush()) printed.push_back(line);
  EXPECT_EQ(printed, GetParam().printed);
}

const char kError[] = "script error in _update: attempt to call a nil value";

INSTANTIATE_TEST_SUITE_P(
    Rows, LogFolding,
    ::testing::Values(
        FoldCase{"different_lines", {{0, "warning", "a"}, {10, "warning", "b"}}, {"[warning] a", "[warning] b"}},
        FoldCase{"a_run_then_another_line",
                 {{0, "warning", kError}, {16, "warning", kError}, {32, "warning", kError}, {48, "error", "other"}},
                 {std::string("[warning] ") + kError, "[warning] (the same line 2 more times)", "[error] other"}},
        FoldCase{"one_repeat",
                 {{0, "warning", "a"}, {16, "warning", "a"}, {20, "warning", "b"}},
                 {"[warning] a", "[warning] (the same line 1 more time)", "[warning] b"}},
        FoldCase{"a_long_run_is_counted_every_five_seconds",
                 {{0, "warning", "a"},
                  {2000, "warning", "a"},
                  {4999, "warning", "a"},
                  {5000, "warning", "a"},
                  {6000, "warning", "a"},
                  {9999, "warning", "a"},
                  {10000, "warning", "a"}},
                 {"[warning] a", "[warning] (the same line 3 more times)", "[warning] (the same line 3 more times)"}},
        FoldCase{"the_end_says_how_often",
                 {{0, "warning", "a"}, {16, "warning", "a"}},
                 {"[warning] a", "[warning] (the same line 1 more time)"}},
        FoldCase{"the_same_text_at_another_level_is_another_line",
                 {{0, "warning", "a"}, {16, "error", "a"}},
                 {"[warning] a", "[error] a"}},
        FoldCase{"a_line_again_after_another_is_printed_again",
                 {{0, "warning", "a"}, {16, "warning", "b"}, {32, "warning", "a"}},
                 {"[warning] a", "[warning] b", "[warning] a"}}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

}  // namespace
