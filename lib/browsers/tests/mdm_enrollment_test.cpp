#include "lib/browsers/mdm_enrollment.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/tests/temporary_folder.hpp"

namespace MacBrowsers {
namespace {

using platform::Date;
using platform::tools::RunOptions;
using platform::tools::ToolCall;
using platform::tools::ToolResult;

// Answers every run with the scripted result and keeps what it was asked.
class ScriptedTools final : public platform::tools::ToolRunner {
 public:
  explicit ScriptedTools(ToolResult answer) : answer_(std::move(answer)) {}
  ToolResult run(const ToolCall& call, const RunOptions& options) override {
    calls.push_back(call);
    timeouts.push_back(options.timeoutSeconds);
    std::this_thread::sleep_for(delay);
    return answer_;
  }
  std::vector<ToolCall> calls;
  std::vector<double> timeouts;
  std::chrono::milliseconds delay{0};

 private:
  ToolResult answer_;
};

constexpr Date kMdmEnrollmentNow(1'800'000'000);

TEST(MDMEnrollmentParse, TheFirstEnrollmentLineDecides) {
  struct Case {
    const char* name;
    std::string output;
    std::optional<bool> expected;
  };
  const std::vector<Case> cases{
      {"yes with words in brackets", "Enrolled via DEP: No\nMDM enrollment: Yes (User Approved)\n",
       true},
      {"any letter case, spaces and tabs", " \tmDm EnRoLLment:\t  YES\r\n", true},
      {"no", "MDM enrollment: No\n", false},
      {"another word", "MDM enrollment: maybe\nMDM enrollment: Yes\n", std::nullopt},
      {"nothing after the colon", "MDM enrollment:", std::nullopt},
      {"no enrollment line", "Enrolled via DEP: Yes\n", std::nullopt},
      {"empty", "", std::nullopt},
      {"a line separator splits lines", "header\u2028MDM enrollment: Yes", true},
      {"next line and paragraph separators", "a\u0085b\u2029MDM enrollment: no", false},
      {"vertical tab and form feed", "a\vb\fMDM enrollment: yes", true},
      {"carriage return alone", "junk\rMDM enrollment: Yes", true},
      {"the prefix must begin the line", "Not MDM enrollment: Yes", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MDMEnrollment::parse(c.output), c.expected) << c.name;
  }
}

TEST(MDMEnrollment, AsksTheProfilesToolWithAThreeSecondKill) {
  ScriptedTools tools({.status = 0, .output = "MDM enrollment: Yes\n", .timedOut = false});
  MDMEnrollment enrollment(tools);
  EXPECT_TRUE(enrollment.isEnrolled(kMdmEnrollmentNow));
  ASSERT_EQ(tools.calls.size(), 1u);
  EXPECT_EQ(tools.calls[0], (ToolCall{"/usr/bin/profiles", {"status", "-type", "enrollment"}}));
  EXPECT_EQ(tools.timeouts[0], 3);
}

TEST(MDMEnrollment, FailuresAnswerNotEnrolled) {
  struct Case {
    const char* name;
    ToolResult result;
  };
  const std::vector<Case> cases{
      {"not started", {.status = platform::tools::kNotStarted, .output = "", .timedOut = false}},
      {"killed at the time-out",
       {.status = 137, .output = "MDM enrollment: Yes", .timedOut = true}},
      {"another exit status", {.status = 1, .output = "MDM enrollment: Yes", .timedOut = false}},
      {"no enrollment line", {.status = 0, .output = "nothing to see", .timedOut = false}},
  };
  for (const auto& c : cases) {
    ScriptedTools tools(c.result);
    MDMEnrollment enrollment(tools);
    EXPECT_FALSE(enrollment.isEnrolled(kMdmEnrollmentNow)) << c.name;
  }
}

TEST(MDMEnrollment, AnAnswerIsKeptForFiveMinutes) {
  ScriptedTools tools({.status = 0, .output = "MDM enrollment: Yes", .timedOut = false});
  MDMEnrollment enrollment(tools);
  EXPECT_TRUE(enrollment.isEnrolled(kMdmEnrollmentNow));
  EXPECT_TRUE(enrollment.isEnrolled(kMdmEnrollmentNow.adding(299)));
  EXPECT_EQ(tools.calls.size(), 1u);
  EXPECT_TRUE(enrollment.isEnrolled(kMdmEnrollmentNow.adding(300)));
  EXPECT_EQ(tools.calls.size(), 2u);
  // The clock went back: the kept answer is from the future, ask again.
  EXPECT_TRUE(enrollment.isEnrolled(kMdmEnrollmentNow));
  EXPECT_EQ(tools.calls.size(), 3u);
}

TEST(MDMEnrollment, AFailedCheckIsKeptLikeAnyOther) {
  ScriptedTools tools({.status = 1, .output = "", .timedOut = false});
  MDMEnrollment enrollment(tools);
  EXPECT_FALSE(enrollment.isEnrolled(kMdmEnrollmentNow));
  EXPECT_FALSE(enrollment.isEnrolled(kMdmEnrollmentNow.adding(100)));
  EXPECT_EQ(tools.calls.size(), 1u);
}

TEST(MDMEnrollment, CallersAtOnceWaitForOneRun) {
  ScriptedTools tools({.status = 0, .output = "MDM enrollment: Yes", .timedOut = false});
  tools.delay = std::chrono::milliseconds(100);
  MDMEnrollment enrollment(tools);
  std::atomic<int> enrolled = 0;
  std::vector<std::thread> callers;
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&] { enrolled += enrollment.isEnrolled(kMdmEnrollmentNow) ? 1 : 0; });
  }
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(enrolled, 4);
  EXPECT_EQ(tools.calls.size(), 1u);
}

TEST(MDMEnrollmentTool, AMissingToolIsNotEnrolled) {
  platform::tools::SpawnToolRunner tools;
  MDMEnrollment enrollment(tools, {"/nonexistent/profiles", {"status", "-type", "enrollment"}});
  EXPECT_FALSE(enrollment.isEnrolled(kMdmEnrollmentNow));

  // This system has no profiles tool at all.
  if (!std::filesystem::exists("/usr/bin/profiles")) {
    MDMEnrollment system(tools);
    EXPECT_FALSE(system.isEnrolled(kMdmEnrollmentNow));
  }
}

// A tool that answers yes, then never ends: it is killed at the time-out.
TEST(MDMEnrollmentTool, AHangingToolIsKilledAndNotEnrolled) {
  platform::fs::testing::TemporaryFolder folder;
  const auto script = folder / "profiles";
  std::ofstream(script) << "#!/bin/sh\necho 'MDM enrollment: Yes'\nexec sleep 30\n";
  ::chmod(script.c_str(), 0755);
  platform::tools::SpawnToolRunner tools;

  const auto start = std::chrono::steady_clock::now();
  MDMEnrollment hanging(tools, {script.string(), {"status", "-type", "enrollment"}});
  EXPECT_FALSE(hanging.isEnrolled(kMdmEnrollmentNow));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));

  std::ofstream(script, std::ios::trunc) << "#!/bin/sh\necho 'MDM enrollment: Yes'\n";
  MDMEnrollment answering(tools, {script.string(), {"status", "-type", "enrollment"}});
  EXPECT_TRUE(answering.isEnrolled(kMdmEnrollmentNow));
}

}  // namespace
}  // namespace MacBrowsers
