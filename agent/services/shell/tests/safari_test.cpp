/*
 * Covers the Safari side of the agent: registering the application and its extensions again,
 * deciding when that is allowed, the periodic check that writes a watch file, and the notice
 * asking for a Safari restart. Bundles are made in a temporary folder and the system's registry is
 * replaced by a recording one, so the machine's real registrations stay untouched. The check gets
 * its time, build and background runner from the test, which lets two checks be compared step by
 * step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "agent/services/shell/safari_check.hpp"
#include "agent/services/shell/safari_notice.hpp"
#include "agent/services/shell/safari_registration.hpp"
#include "agent/services/shell/tests/main_app_fixture.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"

namespace MarvaneShell {
namespace {

namespace fs = std::filesystem;
using MarvaneShell::fixtures::makeBundle;

// Records the plugin tool's arguments and returns a different status for each kind of call: 0 for
// adding with `-a`, 4 for the rest. That makes it visible in the log which status came from which
// step.
class CountingRegistry final : public PluginRegistry {
 public:
  int registerApp(const fs::path&) override { return 0; }
  int pluginTool(const std::vector<std::string>& arguments) override {
    calls.push_back(arguments);
    return arguments.front() == "-a" ? 0 : 4;
  }
  std::vector<std::vector<std::string>> calls;
};

class SafariTest : public ::testing::Test {
 protected:
  platform::Logger log() const {
    return platform::Logger(sink_, "in.corvella.marvane.agent", "safari");
  }
  fs::path app() const { return folder_.path() / "Applications/Marvane.app"; }

  platform::fs::testing::TemporaryFolder folder_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
};

TEST_F(SafariTest, ReregistrationLogsEveryStatusInOrder) {
  makeBundle(app(), "in.corvella.marvane.mac", "Marvane");
  // The extension `b` is made before `a`, yet the expected second call is for `a`, so the
  // extensions are handled in name order and not in order of creation.
  makeBundle(app() / "Contents/PlugIns/b.appex", "in.corvella.b", "b");
  makeBundle(app() / "Contents/PlugIns/a.appex", "in.corvella.a", "a");
  // Without an Info.plist there is no identifier to pass to `use`, so this one gives the last lone
  // `add 0` in the log line. The `notes.txt` folder is skipped, as its name doesn't end in
  // `.appex`.
  fs::create_directories(app() / "Contents/PlugIns/c.appex");  // no identifier
  fs::create_directories(app() / "Contents/PlugIns/notes.txt");
  CountingRegistry registry;
  SafariRegistration::reregister(registry, app(), log());
  EXPECT_EQ(sink_->texts().back(),
            "Marvane registered again for Safari: lsregister 0, add 0, use 4, add 0, use 4, add 0");
  // Index 0 is the `-a` call for `a.appex`, so index 1 is the `use` call that follows it.
  EXPECT_EQ(registry.calls[1], (std::vector<std::string>{"-e", "use", "-i", "in.corvella.a"}));

  sink_->clear();
  // A desktop without a registry reports -1, and that has to end in a message of its own instead
  // of a list of statuses.
  UnavailablePluginRegistry nothing;
  SafariRegistration::reregister(nothing, folder_.path() / "Elsewhere.app", log());
  EXPECT_EQ(sink_->texts().back(),
            "Marvane could not register again for Safari: this desktop has no registry of "
            "applications (lsregister -1)");
}

TEST_F(SafariTest, LaunchAndRegistrationRules) {
  const platform::Date start(1'800'000'000);
  // No running copies means no launch time. One copy with an unknown time falls back to the given
  // date, while known times take precedence over that fallback: of 50 and 10 seconds ago, the
  // later one is the result.
  EXPECT_EQ(SafariCheck::launchedAt({}, start), std::nullopt);
  EXPECT_EQ(SafariCheck::launchedAt({std::nullopt}, start), start);
  EXPECT_EQ(SafariCheck::launchedAt({start.adding(-50), std::nullopt, start.adding(-10)}, start),
            start.adding(-10));

  makeBundle(app(), "in.corvella.marvane.mac", "Marvane");
  const fs::path applications = folder_.path() / "Applications";
  EXPECT_TRUE(SafariCheck::canRegister(app(), applications));
  // `Applications2` shares the opening text of `Applications` but isn't that folder, so this path
  // must not count as lying inside it.
  EXPECT_FALSE(
      SafariCheck::canRegister(folder_.path() / "Applications2/Marvane.app", applications));
  EXPECT_FALSE(SafariCheck::canRegister(std::nullopt, applications));
}

TEST_F(SafariTest, ANewBuildRegistersAgainAndEveryCheckRewritesTheWatch) {
  makeBundle(app(), "in.corvella.marvane.mac", "Marvane");
  NoSafari safari;
  CountingRegistry registry;
  int registrations = 0;
  int announced = 0;
  const platform::Date now(1'800'000'000);
  SafariCheck check({.folder = [&] { return folder_.path(); },
                     .safari = safari,
                     .registry = registry,
                     .mainApp = [&] { return std::optional(app()); },
                     .applications = folder_.path() / "Applications",
                     .background =
                         [&](std::function<void()> work) {
                           ++registrations;
                           work();
                         },
                     .postRestartNotice = [] {},
                     .announce = [&] { ++announced; },
                     .build = "812",
                     .log = log(),
                     .startedAt = now});
  // No state has been stored yet, so build 812 counts as new and triggers the one registration.
  // The state then remembers the build, which is why the second check doesn't register again.
  check.check(now);
  EXPECT_EQ(registrations, 1);
  EXPECT_EQ(check.state().build, "812");
  const fs::path watch = folder_.path() / "safari-watch.json";
  ASSERT_TRUE(fs::exists(watch));
  // Nothing changed since: written again, nothing announced, no further registration.
  fs::remove(watch);
  check.check(now.adding(60));
  EXPECT_TRUE(fs::exists(watch));
  EXPECT_EQ(registrations, 1);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(check.lastCheck(), now.adding(60));
}

}  // namespace
}  // namespace MarvaneShell

namespace MarvaneShell {
namespace {

// Shows that posting depends on the authorization, and that a repeated notice takes the place of
// the earlier one.
TEST(SafariNoticeTest, OneReplaceableNoticeOnlyWhileNoticesCanBeShown) {
  platform::ManualClock clock;
  platform::ManualExecutor queue(clock);
  platform::notices::FakeNoticeCenter notices(queue);
  ASSERT_TRUE(notices.start({}));
  notices.setAuthorization(platform::notices::Authorization::notAuthorized);
  postSafariRestartNotice(notices);
  // The notice centre works through the manual queue, so the queue has to run before the absence
  // of a notice means anything.
  queue.runUntilIdle();
  EXPECT_TRUE(notices.added().empty());

  notices.setAuthorization(platform::notices::Authorization::authorized);
  postSafariRestartNotice(notices);
  queue.runUntilIdle();
  postSafariRestartNotice(notices);
  queue.runUntilIdle();
  // Both posts were accepted, but they share one identifier, so the second replaces the first and
  // a single notice stays on screen.
  ASSERT_EQ(notices.added().size(), 2u);
  EXPECT_EQ(notices.onScreen().size(), 1u);
  const auto notice = notices.added().front();
  EXPECT_EQ(notice.identifier, "in.corvella.marvane.safari");
  EXPECT_EQ(notice.content.title, "Marvane");
  EXPECT_EQ(notice.content.body, "Safari needs a restart for Marvane.");
  // The category is the same text that the notice response rules look for, so an answer to this
  // notice leads to the Safari page. Changing it in one place only would break that link.
  EXPECT_EQ(notice.content.categoryIdentifier, "in.corvella.marvane.safari");
}

}  // namespace
}  // namespace MarvaneShell
