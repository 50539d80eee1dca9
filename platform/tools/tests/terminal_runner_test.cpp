#include "platform/tools/terminal_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/tools/tests/script_folder.hpp"
#include "platform/tools/tool_runner.hpp"

namespace platform::tools {
namespace {

using crypto::SecretBytes;

bool endsWithColon(std::string_view printed) { return !printed.empty() && printed.back() == ':'; }

// A responder that answers every line ending in ":" with `secret` and
// records what it saw.
struct Recorder {
  const SecretBytes& secret;
  std::vector<std::string> seen;

  TerminalResponder responder() {
    return [this](std::string_view printed) {
      seen.emplace_back(printed);
      return endsWithColon(printed) ? TerminalAnswer::with(secret) : TerminalAnswer::keepReading();
    };
  }
};

TEST(PtyTerminalRunner, AnswersAPromptSplitAcrossTwoWritesOnceAndWipesTheAnswer) {
  ScriptFolder folder;
  // The tool reports how long its answer was, never the answer itself.
  const auto tool = folder.script("asks", R"(printf 'Pass'
sleep 0.3
printf 'word for alice:'
IFS= read -r answer
printf '\ngot %s chars\n' "${#answer}"
exit 3
)");
  const auto secret = SecretBytes::fromText("s3cret pass");
  Recorder recorder{secret, {}};
  int answers = 0;
  std::vector<std::uint8_t> afterWrite;
  PtyTerminalRunner runner;
  const int status = runner.run({tool, {"-"}}, recorder.responder(),
                                {.timeoutSeconds = 10, .afterAnswer = [&](ByteView buffer) {
                                   ++answers;
                                   afterWrite.assign(buffer.begin(), buffer.end());
                                 }});
  EXPECT_EQ(status, 3);
  EXPECT_EQ(answers, 1);
  ASSERT_EQ(afterWrite.size(), secret.size() + 1);
  EXPECT_TRUE(std::all_of(afterWrite.begin(), afterWrite.end(), [](auto b) { return b == 0; }));
  ASSERT_GE(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen.front(), "Pass");
  std::string all;
  for (const auto& text : recorder.seen) all += text;
  EXPECT_NE(all.find("got 11 chars"), std::string::npos);
  // Echo was off: the typed answer never came back on the terminal.
  EXPECT_EQ(all.find("s3cret"), std::string::npos);
}

TEST(PtyTerminalRunner, AStopEndsTheToolAtOnce) {
  ScriptFolder folder;
  const auto tool = folder.script("other", "printf 'Password for mallory:'\nexec sleep 30\n");
  PtyTerminalRunner runner;
  const auto started = std::chrono::steady_clock::now();
  const int status = runner.run({tool, {}}, [](std::string_view) { return TerminalAnswer::stop(); },
                                {.timeoutSeconds = 20});
  EXPECT_EQ(status, 128 + 9);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(PtyTerminalRunner, KillsASilentToolAtItsTimeOut) {
  ScriptFolder folder;
  const auto tool = folder.script("silent", "exec sleep 30\n");
  PtyTerminalRunner runner;
  const auto started = std::chrono::steady_clock::now();
  const int status =
      runner.run({tool, {}}, [](std::string_view) { return TerminalAnswer::keepReading(); },
                 {.timeoutSeconds = 0.4});
  EXPECT_EQ(status, 128 + 9);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(PtyTerminalRunner, AMissingToolIsNotStarted) {
  PtyTerminalRunner runner;
  const auto never = [](std::string_view) { return TerminalAnswer::keepReading(); };
  EXPECT_EQ(runner.run({"/nonexistent/sysadmin", {"-"}}, never, {}), kNotStarted);
  EXPECT_EQ(runner.run({"relative/tool", {}}, never, {}), kNotStarted);
}

TEST(PtyTerminalRunner, TheToolRunsOnItsOwnControllingTerminalWithTheFixedEnvironment) {
  ScriptFolder folder;
  const auto tool =
      folder.script("where", "test -t 0 && echo tty; echo \"$PATH\"; echo \"$HOME\"\n");
  std::string printed;
  PtyTerminalRunner runner;
  const int status = runner.run({tool, {}},
                                [&](std::string_view text) {
                                  printed = text;
                                  return TerminalAnswer::keepReading();
                                },
                                {.timeoutSeconds = 10});
  EXPECT_EQ(status, 0);
  EXPECT_NE(printed.find("tty"), std::string::npos);
  EXPECT_NE(printed.find("/usr/sbin:/usr/bin:/sbin:/bin"), std::string::npos);
  EXPECT_EQ(printed.find("/root"), std::string::npos);
}

}  // namespace
}  // namespace platform::tools
