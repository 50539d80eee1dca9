#include "agent/services/shell/agent_delegate.hpp"

#include <gtest/gtest.h>

#include "agent/services/shell/agent_event.hpp"
#include "agent/services/shell/session_end.hpp"
#include "agent/services/shell/tests/main_app_fixture.hpp"
#include "lib/ipc/ipc_message.hpp"

namespace MarvaneShell {
namespace {

using platform::notices::NoticeResponse;

// Each service says when start-up reaches it.
class Steps {
 public:
  std::function<void()> note(std::string step) {
    return [this, step] { taken.push_back(step); };
  }
  std::vector<std::string> taken;
};

class AnsweringSource final : public PolicySource {
 public:
  void askPolicy(std::function<void(std::optional<platform::Bytes>)> done) override {
    done(answer);
  }
  std::optional<platform::Bytes> answer;
};

class RecordingWatcher final : public AppWatcherService {
 public:
  RecordingWatcher(AgentPolicy& policy, Steps& steps) : policy_(policy), steps_(steps) {}
  void start() override {
    steps_.taken.push_back("watcher");
    policy_.refresh();
  }
  AgentPolicy& policy() override { return policy_; }
  bool isQuiet(platform::Date) override { return false; }

 private:
  AgentPolicy& policy_;
  Steps& steps_;
};

class RecordingBlockPage final : public BlockPageService {
 public:
  explicit RecordingBlockPage(Steps& steps) : steps_(steps) {}
  void registerNoticeCategory() override { steps_.taken.push_back("category"); }
  void start(bool serverOn, std::function<bool(platform::Date)>,
             std::function<void(const std::optional<MarvaneCore::PageRequest>&)>) override {
    steps_.taken.push_back(serverOn ? "block page, listening" : "block page");
  }

 private:
  Steps& steps_;
};

class RecordingGuard final : public SettingsGuardService {
 public:
  explicit RecordingGuard(Steps& steps) : steps_(steps) {}
  void start(
      std::function<bool()>,
      std::function<void(const std::string&, const std::optional<std::string>&)> r) override {
    steps_.taken.push_back("guard");
    report = std::move(r);
  }
  void policyChanged() override { steps_.taken.push_back("guard: policy changed"); }
  std::function<void(const std::string&, const std::optional<std::string>&)> report;

 private:
  Steps& steps_;
};

class RecordingShield final : public ShieldService {
 public:
  explicit RecordingShield(Steps& steps) : steps_(steps) {}
  void start(std::function<bool()> on) override {
    steps_.taken.push_back("shield");
    isOn = std::move(on);
  }
  std::function<bool()> isOn;

 private:
  Steps& steps_;
};

class AgentDelegateTest : public ::testing::Test, public MarvaneShell::fixtures::MainAppFixture {
 protected:
  std::unique_ptr<AgentDelegate> makeAgent() {
    return std::make_unique<AgentDelegate>(AgentDelegate::Seams{
        .watcher = watcher_,
        .blockPage = blockPage_,
        .settingsGuard = guard_,
        .shield = shield_,
        .clock = clock_,
        .sharedFolder = shared_.path(),
        .mainApp = mainApp_,
        .registerFonts = [] {},
        .made = [](std::string_view) {},
        .makeKeeper =
            [this](std::function<bool()> lockHolds) {
              steps_.taken.push_back("keeper");
              return std::make_unique<MarvaneKeeper>(
                  MarvaneKeeper::Seams{.mainApp = mainApp_,
                                       .apps = apps_,
                                       .main = loop_,
                                       .clock = clock_,
                                       .paths = platform::Paths(shared_.path()),
                                       .log = log("menubar")},
                  std::move(lockHolds));
            },
        .makeReporter = [this]() -> std::unique_ptr<AccessibilityReporter> {
          steps_.taken.push_back("reporter");
          return nullptr;
        },
        .followNotificationsAsk = steps_.note("notifications ask"),
        .answerNotices =
            [this](std::function<void(const NoticeResponse&)> answered) {
              steps_.taken.push_back("notice answers");
              answered_ = std::move(answered);
            },
        .report = [this](platform::Bytes bytes) { reports_.push_back(std::move(bytes)); },
        .observePolicyChanges =
            [this](std::function<void()> changed) {
              steps_.taken.push_back("policy changes");
              policyChanged_ = std::move(changed);
            },
        .blockPageOn = false,
        .log = log("quit")});
  }
  platform::Logger log(const char* category) {
    return platform::Logger(sink_, "in.corvella.marvane.agent", category);
  }
  void lockUntil(platform::Date until) {
    MacPolicy::PolicyDocument document;
    document.locks.uninstallUntil = until;
    document.aiShield.on = true;
    source_.answer = MacIPC::IPCMessage::encode(document);
  }

  platform::fs::testing::TemporaryFolder shared_;
  MainApp mainApp_{environment(), agent_};
  AnsweringSource source_;
  AgentPolicy policy_{source_, AgentStore([this] { return shared_.path(); }),
                      platform::Paths(shared_.path()), loop_};
  Steps steps_;
  RecordingWatcher watcher_{policy_, steps_};
  RecordingBlockPage blockPage_{steps_};
  RecordingGuard guard_{steps_};
  RecordingShield shield_{steps_};
  std::function<void(const NoticeResponse&)> answered_;
  std::function<void()> policyChanged_;
  std::vector<platform::Bytes> reports_;
};

TEST_F(AgentDelegateTest, StartsItsServicesInOrder) {
  auto agent = makeAgent();
  ASSERT_TRUE(agent->launch());
  EXPECT_EQ(steps_.taken,
            (std::vector<std::string>{"notifications ask", "notice answers", "category", "watcher",
                                      "keeper", "block page", "reporter", "guard", "policy changes",
                                      "shield"}));
  policyChanged_();
  EXPECT_EQ(steps_.taken.back(), "guard: policy changed");
}

TEST_F(AgentDelegateTest, AYoungerSecondAgentMakesNothing) {
  auto first = makeAgent();
  ASSERT_TRUE(first->launch());
  steps_.taken.clear();
  auto second = makeAgent();
  EXPECT_FALSE(second->launch());
  EXPECT_TRUE(steps_.taken.empty());
  // Once the first has gone, a new agent starts.
  first.reset();
  EXPECT_TRUE(makeAgent()->launch());
}

TEST_F(AgentDelegateTest, APersonsQuitIsRefusedUnderTheLockTheSessionsEndIsNot) {
  auto agent = makeAgent();
  EXPECT_EQ(agent->shouldTerminate(QuitReason::person), QuitAnswer::terminateNow);
  lockUntil(clock_.now().adding(86400));
  ASSERT_TRUE(agent->launch());
  loop_.runUntilIdle();
  EXPECT_EQ(agent->shouldTerminate(QuitReason::person), QuitAnswer::terminateCancel);
  EXPECT_EQ(sink_->texts().back(), "quit refused: the Uninstall lock holds");
  EXPECT_EQ(agent->shouldTerminate(QuitReason::systemEnding), QuitAnswer::terminateNow);
  EXPECT_EQ(agent->shouldTerminate(QuitReason::selfRestart), QuitAnswer::terminateNow);
  EXPECT_TRUE(shield_.isOn());
}

TEST_F(AgentDelegateTest, NoticeAnswersOpenTheMainApplication) {
  auto agent = makeAgent();
  ASSERT_TRUE(agent->launch());
  answered_({.requestIdentifier = "n",
             .categoryIdentifier = "in.corvella.marvane.block",
             .actionIdentifier = "help"});
  ASSERT_EQ(requests_.written.size(), 1u);
  EXPECT_EQ(requests_.written[0].command, "urgeSOS");
  const auto launchesAfterHelp = launcher_.launches().size();
  answered_({.requestIdentifier = "n",
             .categoryIdentifier = "in.corvella.marvane.block",
             .actionIdentifier = "ok"});
  EXPECT_EQ(launcher_.launches().size(), launchesAfterHelp);
}

TEST_F(AgentDelegateTest, GuardEventsGoToTheExtensionAsOneElementArrays) {
  auto agent = makeAgent();
  ASSERT_TRUE(agent->launch());
  guard_.report("accessibility_off", std::nullopt);
  agent->reportEvent("settings_opened", "privacy");
  ASSERT_EQ(reports_.size(), 2u);
  const auto at = std::to_string(static_cast<std::int64_t>(clock_.now().milliseconds()));
  EXPECT_EQ(std::string(reports_[0].begin(), reports_[0].end()),
            R"([{"at":)" + at + R"(,"kind":"accessibility_off"}])");
  EXPECT_EQ(std::string(reports_[1].begin(), reports_[1].end()),
            R"([{"at":)" + at + R"(,"detail":"privacy","kind":"settings_opened"}])");
}

class ScriptedTools final : public platform::tools::ToolRunner {
 public:
  platform::tools::ToolResult run(const platform::tools::ToolCall& call,
                                  const platform::tools::RunOptions&) override {
    if (call.path == "/usr/bin/systemctl") return {.status = 0, .output = system};
    return {.status = user.empty() ? 1 : 0, .output = user};
  }
  std::string system = "running\n";
  std::string user;
};

TEST(SessionEndTest, TheMachineStoppingOrTheUserLoggingOut) {
  ScriptedTools tools;
  LoginSessionEnd ending(tools, 1000);
  tools.user = "active\n";
  EXPECT_FALSE(ending.ending());
  tools.user = "closing\n";
  EXPECT_TRUE(ending.ending());
  tools.user = "";
  tools.system = "stopping\n";
  EXPECT_TRUE(ending.ending());
  tools.system = "degraded\n";
  EXPECT_FALSE(ending.ending());
}

}  // namespace
}  // namespace MarvaneShell
