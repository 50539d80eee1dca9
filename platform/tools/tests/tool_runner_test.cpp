#include "platform/tools/tool_runner.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/tools/tests/script_folder.hpp"

namespace platform::tools {
namespace {

TEST(SpawnToolRunner, CapturesOutputAndErrorTogetherWithTheExitCode) {
  ScriptFolder folder;
  const auto tool = folder.script("both", "echo out; echo err >&2; exit 7\n");
  SpawnToolRunner runner;
  const auto result = runner.run({tool, {}}, {.timeoutSeconds = 10});
  EXPECT_EQ(result.status, 7);
  EXPECT_FALSE(result.timedOut);
  EXPECT_NE(result.output.find("out\n"), std::string::npos);
  EXPECT_NE(result.output.find("err\n"), std::string::npos);
}

TEST(SpawnToolRunner, PassesEachArgumentAsOneWordAndTheFixedEnvironment) {
  SpawnToolRunner runner;
  const auto echo = runner.run({"/bin/echo", {"a b", "$HOME;", "*"}}, {.timeoutSeconds = 10});
  EXPECT_EQ(echo.output, "a b $HOME; *\n");
  const auto env = runner.run({"/usr/bin/env", {}}, {.timeoutSeconds = 10});
  std::string expected;
  for (const auto& entry : toolEnvironment()) expected += entry + "\n";
  EXPECT_EQ(env.output, expected);
}

TEST(SpawnToolRunner, AMissingToolOrARelativePathIsNotStarted) {
  SpawnToolRunner runner;
  EXPECT_EQ(runner.run({"/nonexistent/tool", {}}, {}).status, kNotStarted);
  EXPECT_EQ(runner.run({"echo", {"x"}}, {}).status, kNotStarted);
}

TEST(SpawnToolRunner, KillsAToolThatOutlivesItsTimeOut) {
  ScriptFolder folder;
  const auto tool = folder.script("slow", "echo started; exec sleep 30\n");
  SpawnToolRunner runner;
  const auto result = runner.run({tool, {}}, {.timeoutSeconds = 0.3});
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.status, 128 + 9);
  EXPECT_EQ(result.output, "started\n");
}

TEST(SpawnToolRunner, ReplacesInvalidUtf8InTheOutput) {
  ScriptFolder folder;
  const auto tool = folder.script("bad", "printf 'a\\377b'\n");
  SpawnToolRunner runner;
  EXPECT_EQ(runner.run({tool, {}}, {.timeoutSeconds = 10}).output,
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace platform::tools
