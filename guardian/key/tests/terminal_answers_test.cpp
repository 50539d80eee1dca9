#include "guardian/key/terminal_answers.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/tools/tests/script_folder.hpp"
#include "platform/tools/tool_runner.hpp"

namespace MacKey {
namespace {

using platform::crypto::SecretBytes;
using platform::tools::ScriptFolder;

struct Answers {
  SecretBytes mine = SecretBytes::fromText("everyday pass");
  SecretBytes key = SecretBytes::fromText("aaaKeyPassword23456789abcd");
  TerminalPasswords both{"alice", std::string("Alice Smith"), "marvanekey", &mine, &key};
  TerminalPasswords mineOnly{"alice", std::string("Alice Smith"), "marvanekey", &mine, nullptr};
};

// A tool that asks the prompts given, each expecting the everyday ("mine")
// or the key password ("key"); it ends with status 7 at a wrong answer and
// never prints an answer.
std::string askingTool(ScriptFolder& folder,
                       const std::vector<std::pair<std::string, std::string>>& prompts) {
  std::string body;
  for (const auto& [prompt, expected] : prompts) {
    body += "printf '%s' '" + prompt + "'\nIFS= read -r answer || exit 9\n";
    body +=
        "case \"$answer\" in 'everyday pass') got=mine;; "
        "aaaKeyPassword23456789abcd) got=key;; *) got=other;; esac\n";
    body += "[ \"$got\" = " + expected + " ] || exit 7\necho\n";
  }
  body += "echo \"args: $*\"\nexit 0\n";
  return folder.script("asks", body);
}

std::string run(const std::string& tool, const TerminalPasswords& passwords, int& status,
                double timeout = 10) {
  std::string all;
  platform::tools::PtyTerminalRunner runner;
  const auto responder = answering(passwords, accountPrompts(passwords));
  status = runner.run({tool, {"-addUser", "marvanekey", "-password", "-"}},
                      [&](std::string_view printed) {
                        all = std::string(printed);
                        return responder(printed);
                      },
                      {.timeoutSeconds = timeout});
  return all;
}

TEST(TerminalAnswers, TypesEachPasswordAtItsPrompt) {
  ScriptFolder folder;
  Answers answers;
  int status = -2;
  const auto tool = askingTool(folder, {{"Password for Alice Smith:", "mine"},
                                        {"User password:", "key"},
                                        {"password for marvanekey:", "key"},
                                        {"Password for alice:", "mine"}});
  const auto printed = run(tool, answers.both, status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(printed.find("args: -addUser marvanekey -password -"), std::string::npos);
  EXPECT_EQ(printed.find("everyday pass"), std::string::npos);
  EXPECT_EQ(printed.find("aaaKey"), std::string::npos);
}

TEST(TerminalAnswers, APromptForAnotherAccountEndsTheTool) {
  ScriptFolder folder;
  Answers answers;
  int status = -2;
  const auto started = std::chrono::steady_clock::now();
  const auto tool = askingTool(folder, {{"Password for mallory:", "mine"}});
  run(tool, answers.both, status, 30);
  EXPECT_EQ(status, 128 + 9);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(TerminalAnswers, TheKeyPromptEndsACallWithoutTheKeyPassword) {
  ScriptFolder folder;
  Answers answers;
  int status = -2;
  run(askingTool(folder, {{"Password for alice:", "mine"}, {"User password:", "key"}}),
      answers.mineOnly, status, 30);
  EXPECT_EQ(status, 128 + 9);
}

TEST(TerminalAnswers, AColonWithoutPasswordIsNotAnswered) {
  Answers answers;
  const auto responder = answering(answers.both, accountPrompts(answers.both));
  EXPECT_EQ(responder("Full name:").kind, platform::tools::TerminalAnswer::Kind::keepReading);
  EXPECT_EQ(responder("Password for alice:\n").kind,
            platform::tools::TerminalAnswer::Kind::keepReading);
  EXPECT_EQ(responder("Pass").kind, platform::tools::TerminalAnswer::Kind::keepReading);
  const auto answer = responder(
      "Pass"
      "word for alice:");
  EXPECT_EQ(answer.kind, platform::tools::TerminalAnswer::Kind::answer);
  EXPECT_EQ(answer.secret, &answers.mine);
}

}  // namespace
}  // namespace MacKey
