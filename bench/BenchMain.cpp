// The bench program: sets the headless game up, measures the memory the
// sample scenes take, runs every benchmark, and ends with one table that
// puts each engine measurement beside the raw cost of the same work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace Bench {
namespace {

struct Pair {
  const char* name;  // the benchmarks are name/engine and name/raw
  const char* work;
  double target;  // 0: reported without a target
};

const Pair kPairs[] = {
    {"SceneDraw", "draw the keeper's room, 1366x768 (its calls replayed)", 1.25},
    {"TriangleBatch", "3000-triangle mesh over the screen (RenderGeometry)", 1.10},
    {"PictureLoad", "1366x768 JPEG + grey mask to texture (libjpeg)", 1.10},
    {"Glyphs", "1000 glyphs of text (RenderCopy)", 1.30},
    {"ScriptEvent", "script event on an object (pcall CheckGlobal)", 1.5},
    {"SceneLoad", "300-object scene (TinyXML, Lua chunk, listing write)", 0},
    {"WholeFrame", "frame of a game in the keeper's room (replayed)", 0},
    {"TitleFrame", "frame of the title screen (replayed)", 0},
    {"Background", "its background as placed, 1367x769 (opaque copy)", 0},
};

struct Result {
  double seconds = 0;
  double instructions = 0;
  std::string error;
};

// Keeps the median of every benchmark (the single run without repetitions)
// while the console shows everything as usual.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (run.error_occurred) {
        results[name].error = run.error_message;
        continue;
      }
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      Result& result = results[name];
      result.seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      auto counter = run.counters.find("instructions");
      result.instructions = counter != run.counters.end() ? counter->second.value : 0;
    }
  }
  std::map<std::string, Result> results;
};

std::string Duration(double seconds) {
  char text[32];
  if (seconds >= 1e-3)
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
  else if (seconds >= 1e-6)
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  else
    std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
  return text;
}

std::string Ratio(double value, int decimals = 2) {
  if (!(value > 0) || !std::isfinite(value)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void PrintRow(const std::string& work, const std::string& engine, const std::string& raw, const std::string& ratio,
              const std::string& target, const std::string& instructions, const std::string& verdict) {
  std::printf("%-56s %12s %12s %7s %7s %7s  %s\n", work.c_str(), engine.c_str(), raw.c_str(), ratio.c_str(),
              target.c_str(), instructions.c_str(), verdict.c_str());
}

void PrintTable(const std::map<std::string, Result>& results, const MemoryGrowth& memory) {
  std::printf("\nEngine against the raw cost of the same work (medians; ratio = engine / raw)\n\n");
  PrintRow("work (raw side)", "engine", "raw", "ratio", "target", "instr", "");
  PrintRow(std::string(56, '-'), std::string(12, '-'), std::string(12, '-'), std::string(7, '-'), std::string(7, '-'),
           std::string(7, '-'), "");
  for (const Pair& pair : kPairs) {
    auto engine = results.find(std::string(pair.name) + "/engine");
    auto raw = results.find(std::string(pair.name) + "/raw");
    if (engine == results.end() && raw == results.end()) continue;  // filtered out
    std::string target = pair.target > 0 ? "<=" + Ratio(pair.target) : "";
    std::string error = engine != results.end() && !engine->second.error.empty() ? engine->second.error
                        : raw != results.end() && !raw->second.error.empty()     ? raw->second.error
                                                                                 : "";
    if (engine == results.end() || raw == results.end() || !error.empty()) {
      // A pair whose replay does not draw the engine's frame says so itself.
      const std::string invalid = "invalid pair: ";
      PrintRow(pair.work, "-", "-", "-", target, "-",
               error.rfind(invalid, 0) == 0 ? "INVALID: " + error.substr(invalid.size()) : "not measured: " + error);
      continue;
    }
    const Result& e = engine->second;
    const Result& r = raw->second;
    double ratio = r.seconds > 0 ? e.seconds / r.seconds : 0;
    double instructions = r.instructions > 0 ? e.instructions / r.instructions : 0;
    // Under valgrind the instruction counts are the measurement.
    double judged = UnderCallgrind() && instructions > 0 ? instructions : ratio;
    std::string verdict = pair.target > 0 ? (judged <= pair.target ? "met" : "MISSED") : "";
    PrintRow(pair.work, Duration(e.seconds), Duration(r.seconds), Ratio(ratio), target, Ratio(instructions), verdict);
  }
  if (memory.pixelBytes > 0) {
    double ratio = double(memory.residentGrowth) / double(memory.pixelBytes);
    char work[96];
    std::snprintf(work, sizeof work, "resident growth, %d scenes, %d pictures (decoded pixels)", memory.scenes,
                  memory.pictures);
    char engine[32], raw[32];
    std::snprintf(engine, sizeof engine, "%.1f MiB", memory.residentGrowth / 1048576.0);
    std::snprintf(raw, sizeof raw, "%.1f MiB", memory.pixelBytes / 1048576.0);
    PrintRow(work, engine, raw, Ratio(ratio), "<=2.20", "", ratio <= 2.2 ? "met" : "MISSED");
  }
  if (UnderCallgrind())
    std::printf("\nUnder callgrind: the times are valgrind's; instr is the ratio of instructions per run\n");
  else
    std::printf(
        "\ninstr: the ratio of user-space instructions per run (\"-\" where perf events are refused;\n"
        "scripts/bench.sh --callgrind counts them under valgrind)\n");
}

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
  return false;
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  // Medians of several repetitions, interleaved so that a slow spell of the
  // machine does not fall on one side of a pair only; flags given on the
  // command line replace these.
  std::vector<char*> arguments{argv[0]};
  std::vector<std::string> defaults;
  if (!Bench::HasFlag(argc, argv, "--benchmark_repetitions")) defaults.push_back("--benchmark_repetitions=15");
  if (!Bench::HasFlag(argc, argv, "--benchmark_min_time")) defaults.push_back("--benchmark_min_time=0.1");
  if (!Bench::HasFlag(argc, argv, "--benchmark_report_aggregates_only"))
    defaults.push_back("--benchmark_report_aggregates_only=true");
  if (!Bench::HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
    defaults.push_back("--benchmark_enable_random_interleaving=true");
  for (std::string& flag : defaults) arguments.push_back(flag.data());
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  Bench::Env();
  // First, while the heap is fresh.
  Bench::MemoryGrowth memory = Bench::MeasureSceneMemory();

  Bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Under callgrind the times are valgrind's; the instruction counts of the
  // parts it wrote are what the table is for.
  const char* parts = std::getenv("BENCH_CALLGRIND_DIR");
  if (Bench::UnderCallgrind() && parts)
    for (const auto& [name, instructions] : Bench::ReadCallgrindParts(parts))
      reporter.results[name].instructions = instructions;
  Bench::PrintTable(reporter.results, memory);
  benchmark::Shutdown();
  Bench::ShutdownEnvironment();
  return 0;
}
