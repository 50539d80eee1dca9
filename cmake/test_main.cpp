// The main of every test program. It runs the cases GoogleTest selects, like GoogleTest's own
// main, and adds one thing for the test command: when MARVANE_SKIPPED_LOG names a file, a run in
// which nothing failed but some case skipped (no root, no Chromium, no display ...) appends the
// skipped cases' names to that file and exits with kSkippedExit, so CTest reports the run as
// skipped rather than passed, and the test command can say which cases did not run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// CTest's SKIP_RETURN_CODE for every test program; 77 is the usual "skipped" code of test drivers.
constexpr int kSkippedExit = 77;

void appendSkipped(const char* logPath, const char* program) {
  std::ofstream log(logPath, std::ios::app);
  const auto& unit = *testing::UnitTest::GetInstance();
  std::string lines;
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const auto& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const auto& info = *suite.GetTestInfo(t);
      if (info.should_run() && info.result()->Skipped()) {
        lines += std::string(program) + "." + suite.name() + "." + info.name() + "\n";
      }
    }
  }
  // One write, so that programs running side by side do not interleave their lines.
  log << lines << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  const char* logPath = std::getenv("MARVANE_SKIPPED_LOG");
  const char* program = std::getenv("MARVANE_TEST_PROGRAM");
  if (result != 0 || logPath == nullptr || *logPath == '\0') return result;
  if (testing::UnitTest::GetInstance()->skipped_test_count() == 0) return result;
  appendSkipped(logPath, program != nullptr ? program : "test");
  return kSkippedExit;
}
