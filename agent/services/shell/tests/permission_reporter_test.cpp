/*
 * Exercises the reporter that compares a fresh child's view of the permissions with the agent's
 * own, then writes a note or asks for a restart. Checks are started on the reporter, probes wait
 * on `probes_`, and results come back through `main_`, so a test must call `settle()` before it
 * looks at anything. The probe answers, the agent's own readings and the stored restart times are
 * plain fields that a test sets before a check. Callbacks only count or record, so no process is
 * restarted and no prompt appears.
 */
#include "agent/services/shell/permission_reporter.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "lib/health/agent_permissions_note.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneShell {
namespace {

using MacHealth::MacPermission;
using MacHealth::PermissionState;

// The agent's own view of its permissions, which can be set apart from the child's answers to
// produce a grant that doesn't work.
class SetReadings final : public PermissionReadings {
 public:
  bool accessibilityTrusted() override { return trusted; }
  bool screenCaptureAllowed() override { return capture; }
  bool trusted = false;
  bool capture = false;
};

class PermissionReporterTest : public ::testing::Test {
 protected:
  PermissionReporterTest()
      : reporter_({.main = main_,
                   .probes = probes_,
                   .clock = clock_,
                   .log = platform::Logger(sink_, "in.corvella.marvane.agent", "permissions"),
                   .note = folder_.path() / "agent.permissions.json",
                   .probe =
                       [this](MacPermission p) {
                         ++probesRun_;
                         return p == MacPermission::accessibility ? childTrusted_ : childCapture_;
                       },
                   .own = own_,
                   .readRestarts = [this] { return restarts_; },
                   .storeRestarts = [this](const std::vector<platform::Date>& r) { restarts_ = r; },
                   .restart = [this] { ++restartsAsked_; },
                   .prompt = [this](MacPermission p) { prompts_.push_back(p); },
                   .changed = [this] { ++changed_; },
                   .pid = ::getpid(),
                   .launchedAt = platform::Date(1'600'000'000),
                   .build = "42"}) {}

  // Runs both queues until a full round finds no work in either. One pass is not enough, because a
  // probe's result can queue work on `main_`, which can in turn start another check on `probes_`.
  void settle() {
    while (probes_.runUntilIdle() + main_.runUntilIdle() > 0) {
    }
  }
  // Gives nothing both when the file is absent and when reading it fails, so a missing value alone
  // doesn't tell the two apart.
  std::optional<MacHealth::AgentPermissionsNote> note() const {
    auto bytes = platform::fs::readFileIfPresent(folder_.path() / "agent.permissions.json");
    if (!bytes || !*bytes) return std::nullopt;
    return MacHealth::AgentPermissionsNote::decode(**bytes);
  }

  platform::fs::testing::TemporaryFolder folder_;
  platform::ManualClock clock_{platform::Date(1'800'000'000)};
  platform::ManualExecutor main_{clock_};
  platform::ManualExecutor probes_{clock_};
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  SetReadings own_;
  // What the fake child reports: true, false, or no value for a probe that gave no answer.
  std::optional<bool> childTrusted_ = false;
  std::optional<bool> childCapture_ = false;
  std::vector<platform::Date> restarts_;
  int restartsAsked_ = 0;
  int changed_ = 0;
  int probesRun_ = 0;
  std::vector<MacPermission> prompts_;
  // Declared last so that it is built after the queues, clock and sink its constructor receives,
  // and destroyed before the fields its callbacks touch.
  AccessibilityReporter reporter_;
};

TEST_F(PermissionReporterTest, WritesTheNoteOnceAndAgainWhenItIsDeleted) {
  childCapture_ = true;
  reporter_.start();
  settle();
  auto written = note();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->pid, ::getpid());
  EXPECT_EQ(written->build, "42");
  EXPECT_EQ(written->state(MacPermission::accessibility), PermissionState::off);
  EXPECT_EQ(written->state(MacPermission::screenRecording), PermissionState::on);
  EXPECT_EQ(changed_, 1);

  reporter_.check();
  settle();
  EXPECT_EQ(changed_, 1);  // nothing changed: not written again
  // The state is the same as before, so only the missing file can cause the second write and the
  // second `changed` call.
  std::filesystem::remove(folder_.path() / "agent.permissions.json");
  reporter_.check();
  settle();
  EXPECT_TRUE(note());
  EXPECT_EQ(changed_, 2);
}

TEST_F(PermissionReporterTest, TenAsksDuringACheckMakeOneMore) {
  reporter_.check();
  for (int i = 0; i < 10; ++i) reporter_.check();
  settle();
  // The loop's ten asks arrive while the first check is still waiting on its queue, and they fold
  // into a single follow-up. Two checks, each probing accessibility and screen recording, make
  // four probe runs.
  EXPECT_EQ(probesRun_, 4);  // two checks of two probes
}

TEST_F(PermissionReporterTest, ANotWorkingGrantRestartsWithinTheBudgetElseIsReported) {
  // The child reads the permission as granted while this process does not, which is the case a
  // restart can cure.
  childTrusted_ = true;
  own_.trusted = false;
  reporter_.check();
  settle();
  EXPECT_EQ(restartsAsked_, 1);
  EXPECT_EQ(restarts_, std::vector<platform::Date>{clock_.now()});
  EXPECT_FALSE(note());  // no note before a restart

  // Three restarts within ten minutes: the state is written instead.
  restarts_ = {clock_.now().adding(-200), clock_.now().adding(-100), clock_.now().adding(-40)};
  reporter_.check();
  settle();
  EXPECT_EQ(restartsAsked_, 1);
  ASSERT_TRUE(note());
  EXPECT_EQ(note()->state(MacPermission::accessibility), PermissionState::notWorking);
}

TEST_F(PermissionReporterTest, AGuardRefusalCountsForOneCheck) {
  childTrusted_ = true;
  own_.trusted = true;
  // A single restart ten seconds ago is enough to hold back another, even though the budget of
  // three isn't spent. Without this entry the check would ask for a restart and there would be no
  // note to read.
  restarts_ = {clock_.now().adding(-10)};  // too recent to restart
  reporter_.noteGuardRefusal();
  settle();
  EXPECT_EQ(note()->state(MacPermission::accessibility), PermissionState::notWorking);
  // The refusal was used up by the previous check. With the child and the agent both reading
  // trusted, the state returns to `on`.
  reporter_.check();
  settle();
  EXPECT_EQ(note()->state(MacPermission::accessibility), PermissionState::on);
}

TEST_F(PermissionReporterTest, AsksPromptOnlyWhileOffAndAtMostEveryTenSeconds) {
  reporter_.askAccessibility();
  settle();
  // Five seconds after the first prompt the permission is still off, but the spacing of ten
  // seconds isn't reached, so the list keeps its one entry.
  clock_.advance(5);
  reporter_.askAccessibility();
  settle();
  EXPECT_EQ(prompts_, std::vector<MacPermission>{MacPermission::accessibility});
  // By the third ask 25 seconds have passed since the prompt, so spacing no longer blocks it.
  // Without a child's answer the agent's own reading decides, and that is trusted, so the state is
  // `on` and no prompt is due.
  childTrusted_ = std::nullopt;  // a probe that did not answer
  own_.trusted = true;
  clock_.advance(20);
  reporter_.askAccessibility();
  settle();
  EXPECT_EQ(prompts_.size(), 1u);
  const auto texts = sink_->texts();
  EXPECT_NE(texts.back().find("(no answer from a fresh probe)"), std::string::npos) << texts.back();
}

}  // namespace
}  // namespace MarvaneShell
