#include "guardian/daemon/guardian_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "guardian/daemon/app_registry.hpp"
#include "guardian/daemon/tests/guardian_fixture.hpp"
#include "lib/browsers/extension_deployment.hpp"
#include "lib/browsers/native_host_manifest.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace guardian {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::GuardianWorld;
using ::testing::HasSubstr;
using testing::kinds;
using ::testing::Not;
namespace fs = std::filesystem;

std::vector<std::string> tamperLines(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const auto& text : texts) {
    if (text.rfind("tamper: ", 0) == 0) out.push_back(text);
  }
  return out;
}

const fs::path kChromeManifest = "/etc/opt/chrome/native-messaging-hosts/in.corvella.marvane.json";

// The first check on a fresh machine, then an identical one.
TEST(GuardianCheckTest, FirstCheckKeepsEverythingAndASecondDoesNothing) {
  GuardianWorld world;
  world.apps.apps = {"com.google.Chrome"};
  world.probe.readings.guestEnabled = true;
  world.probe.readings.administrators = std::set<std::string>{"alice"};
  MacPolicy::PolicyDocument policy;
  policy.key.holder = MacPolicy::PolicyDocument::Key::Holder::ember;
  world.extensionAnswers(policy);

  EXPECT_EQ(world.check.run(), GuardianCheck::Outcome::done);

  // Events in the rule order, each handed over.
  EXPECT_THAT(tamperLines(world.texts()),
              ElementsAre("tamper: admin_regained", "tamper: guest_on"));
  ASSERT_EQ(world.reader.reports.size(), 1u);
  EXPECT_THAT(kinds(world.reader.reports[0]), ElementsAre("admin_regained", "guest_on"));
  EXPECT_TRUE(world.outbox.pending().empty());

  // The facts of this pass.
  const auto facts =
      MacHealth::MacFacts::decode(platform::fs::readFile(world.check.factsFile()).value());
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->bootSession, "boot-1");
  EXPECT_EQ(facts->filterEnabled, true);
  EXPECT_EQ(facts->bundleTrusted, true);
  EXPECT_EQ(facts->everydayIsAdmin, true);
  EXPECT_EQ(facts->nativeHostShadowed, false);

  // The policy copy: root's, 0644, announced once.
  const auto copy = MacIPC::RootOwnedFile::policy(world.paths);
  struct stat info {};
  ASSERT_EQ(::stat(copy.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(world.policyCopy.read(), policy);
  EXPECT_THAT(world.notifier.posted(), ElementsAre(std::string(MacIPC::PolicyCopyChange::name)));

  // Chrome's manifest, pointing at the host.
  const auto manifest = world.paths.resolve(kChromeManifest.string());
  const auto expected = MacBrowsers::NativeHostManifest::json(
      MacBrowsers::LockedBrowser::chrome, world.hostPath().string(),
      MacBrowsers::MarvaneExtension::Development::excluded);
  EXPECT_EQ(platform::fs::readFile(manifest).value(), expected);
  EXPECT_THAT(world.texts(), Contains("manifest written for chrome"));

  // The keeping pass got the policy.
  ASSERT_EQ(world.keptPolicies.size(), 1u);
  EXPECT_EQ(world.keptPolicies[0], policy);

  world.sink->clear();
  EXPECT_EQ(world.check.run(), GuardianCheck::Outcome::done);
  EXPECT_TRUE(tamperLines(world.texts()).empty());
  EXPECT_THAT(world.texts(), Not(Contains("manifest written for chrome")));
  EXPECT_EQ(world.notifier.posted().size(), 1u);
  EXPECT_EQ(world.reader.reports.size(), 1u);
}

TEST(GuardianCheckTest, FilterOffIsLoggedButNotQueued) {
  GuardianWorld world;  // the extension does not answer
  world.check.run();
  EXPECT_THAT(tamperLines(world.texts()), ElementsAre("tamper: filter_off"));
  EXPECT_TRUE(world.outbox.pending().empty());
  EXPECT_TRUE(world.notifier.posted().empty());
}

// An extension that has just started answers before its filter is up: a filter whose state is
// not known yet is no filter turned off, while one lost after being on is.
TEST(GuardianCheckTest, AFilterNotStartedYetIsNoTamperButOneLostIs) {
  GuardianWorld world;
  world.extensionAnswers();
  world.check.run();  // on, from an earlier run of the extension
  world.sink->clear();

  world.reader.reading->filterOn = std::nullopt;  // the extension restarted, its filter not yet
  world.check.run();
  EXPECT_TRUE(tamperLines(world.texts()).empty());
  world.reader.reading->filterOn = true;
  world.check.run();
  EXPECT_TRUE(tamperLines(world.texts()).empty());

  world.reader.reading->filterOn = false;
  world.check.run();
  EXPECT_THAT(tamperLines(world.texts()), ElementsAre("tamper: filter_off"));
}

TEST(GuardianCheckTest, TheFilterIsOnByItsNetLayersState) {
  using MacHealth::LayerState;
  const struct {
    LayerState state;
    std::optional<bool> on;
  } cases[] = {
      {LayerState::unknown(), std::nullopt},
      {LayerState::settingUp("filter"), true},
      {LayerState::on(), true},
      {LayerState::degraded("crash_loop"), true},
      {LayerState::lost("stopped_2"), false},
      {LayerState::unavailable(MacHealth::Unavailability::off), false},
  };
  for (const auto& c : cases) EXPECT_EQ(guardian::filterOn(c.state), c.on) << c.state.wire();
}

TEST(GuardianCheckTest, WithoutOwnTeamTheExtensionIsNotAskedAndTheFilterFactStaysAbsent) {
  GuardianWorld world;
  world.team.reset();
  world.extensionAnswers();
  world.check.run();
  EXPECT_EQ(world.reader.reads, 0);
  const auto facts =
      MacHealth::MacFacts::decode(platform::fs::readFile(world.check.factsFile()).value());
  ASSERT_TRUE(facts);
  EXPECT_FALSE(facts->filterEnabled);
}

TEST(GuardianCheckTest, ClockJumpOnlyBeyondTwoMinutesOfATrustedClock) {
  struct Case {
    bool trusted;
    double offset;
    std::optional<double> jump;
  };
  for (const auto& row : {Case{true, 120, std::nullopt}, Case{true, 120.5, 120.5},
                          Case{true, -130, -130.0}, Case{false, 600, std::nullopt}}) {
    GuardianWorld world;
    world.extensionAnswers();
    world.reader.reading->clock->trusted = row.trusted;
    world.reader.reading->clock->wallOffset = row.offset;
    world.check.run();
    const auto facts =
        MacHealth::MacFacts::decode(platform::fs::readFile(world.check.factsFile()).value());
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->clockJump, row.jump) << row.offset;
  }
}

TEST(GuardianCheckTest, AChangedPolicyIsAnnouncedOnce) {
  GuardianWorld world;
  world.extensionAnswers();
  world.check.run();
  world.check.run();
  MacPolicy::PolicyDocument changed;
  changed.browsers.lockIn = true;
  world.reader.reading->policy = changed;
  world.check.run();
  EXPECT_EQ(world.notifier.posted().size(), 2u);
  EXPECT_EQ(world.policyCopy.read(), changed);
}

TEST(GuardianCheckTest, UntrustedBundleHandsOverItsEventsAndStops) {
  GuardianWorld world;
  world.extensionAnswers();
  world.apps.apps = {"com.google.Chrome"};
  ::chmod((world.app() / "Contents/Info.plist").c_str(), 0666);

  EXPECT_EQ(world.check.run(), GuardianCheck::Outcome::untrustedBundle);
  EXPECT_THAT(world.texts(),
              Contains(HasSubstr("writable_by_others at Contents/Info.plist (1 paths)")));
  EXPECT_THAT(world.texts(), Contains("tamper: bundle_untrusted"));
  EXPECT_THAT(world.texts(), Contains(HasSubstr("refusing to run from a bundle")));
  ASSERT_EQ(world.reader.reports.size(), 1u);
  EXPECT_THAT(kinds(world.reader.reports[0]), ElementsAre("bundle_untrusted"));
  // Nothing past the refusal ran: no copy, no manifest, no keeping.
  EXPECT_FALSE(fs::exists(MacIPC::RootOwnedFile::policy(world.paths)));
  EXPECT_FALSE(fs::exists(world.paths.resolve(kChromeManifest.string())));
  EXPECT_TRUE(world.keptPolicies.empty());
  const auto facts =
      MacHealth::MacFacts::decode(platform::fs::readFile(world.check.factsFile()).value());
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->bundleTrusted, false);
}

TEST(GuardianCheckTest, UnansweredEventsOutliveTheProcess) {
  fs::path outboxFile;
  {
    GuardianWorld world;
    world.extensionAnswers();
    world.reader.answersReports = false;
    world.probe.readings.guestEnabled = true;
    world.check.run();
    EXPECT_EQ(world.outbox.pending().size(), 1u);
    outboxFile = world.paths.guardianFolder() / std::string(Outbox::kFileName);
    struct stat info {};
    ASSERT_EQ(::stat(outboxFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // The next start takes them again, and hands them over.
    Outbox again(outboxFile, world.clock, world.log);
    ASSERT_EQ(again.pending().size(), 1u);
    EXPECT_EQ(again.pending()[0].kind, "guest_on");
    world.reader.answersReports = true;
    EXPECT_TRUE(again.flush(world.reader, 5));
    Outbox third(outboxFile, world.clock, world.log);
    EXPECT_TRUE(third.pending().empty());
  }
}

TEST(GuardianCheckTest, AnOutboxFileThatIsNotToBeTrustedIsKeptAsideAndTheOutboxStartsEmpty) {
  GuardianWorld world;
  const fs::path file = world.paths.guardianFolder() / std::string(Outbox::kFileName);
  struct Case {
    std::string text;
    mode_t mode;
    std::string keptAs;
  };
  const Case cases[] = {{"not json", 0600, ".damaged"},
                        {R"([{"kind":"guest_on","at":1}])", 0666, ".damaged-2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    platform::fs::writeFileAtomically(file, platform::toBytes(c.text), {.mode = c.mode});
    const Outbox outbox(file, world.clock, world.log);
    EXPECT_TRUE(outbox.pending().empty());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(platform::toString(platform::fs::readFile(file.native() + c.keptAs).value()), c.text);
  }
}

TEST(GuardianCheckTest, ShadowingManifestsInHomes) {
  struct Case {
    std::string content;
    bool link;
    bool shadowed;
  };
  const std::vector<Case> rows{{"", false, false},  // no file at all
                               {R"({"path": "/elsewhere"})", false, true},
                               {"not json", false, true},
                               {"", true, true}};
  // Where each browser of this system reads a person's own manifests: Chrome's and Debian
  // Chromium's folders, and Firefox's.
  for (const auto* folder :
       {".config/google-chrome/NativeMessagingHosts", ".config/chromium/NativeMessagingHosts",
        ".mozilla/native-messaging-hosts"}) {
    for (const auto& row : rows) {
      GuardianWorld world;
      const auto file =
          world.paths.resolve(std::string("/home/alice/") + folder + "/in.corvella.marvane.json");
      if (row.link) {
        fs::create_directories(file.parent_path());
        fs::create_symlink("/etc/passwd", file);
      } else if (!row.content.empty()) {
        testing::writeText(file, row.content);
      }
      EXPECT_EQ(world.manifests.shadowed(world.probe.readings.accounts), row.shadowed)
          << folder << " " << row.content << row.link;
    }
  }
  GuardianWorld world;
  const auto file =
      world.paths.resolve("/home/alice/.mozilla/native-messaging-hosts/in.corvella.marvane.json");
  testing::writeText(file, R"({"path": ")" + world.hostPath().string() + R"("})");
  EXPECT_EQ(world.manifests.shadowed(world.probe.readings.accounts), false);
}

TEST(GuardianCheckTest, ManifestsAreRewrittenWhenChangedOrNotRootsAlone) {
  GuardianWorld world;
  world.apps.apps = {"com.google.Chrome"};
  world.manifests.write();
  const auto chrome = world.paths.resolve(kChromeManifest.string());
  const auto chromium =
      world.paths.resolve("/etc/chromium/native-messaging-hosts/in.corvella.marvane.json");
  ASSERT_TRUE(fs::exists(chrome));
  ASSERT_TRUE(fs::exists(chromium));
  const auto bytes = platform::fs::readFile(chrome).value();
  world.sink->clear();
  testing::writeText(chrome, R"({"path": "/elsewhere"})");
  ::chmod(chromium.c_str(), 0666);
  world.manifests.write();
  EXPECT_EQ(platform::fs::readFile(chrome).value(), bytes);
  struct stat info {};
  ASSERT_EQ(::stat(chromium.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(world.texts().size(), 2u);

  // No host executable: nothing is written.
  world.sink->clear();
  ::chmod(world.hostPath().c_str(), 0644);
  fs::remove(chrome);
  world.manifests.write();
  EXPECT_FALSE(fs::exists(chrome));
}

// The real registry finds the browsers by their desktop entries, and the check writes and
// repairs each one's manifests where that browser reads them on Linux.
TEST(GuardianCheckTest, ManifestsGoWhereThisSystemsBrowsersReadThem) {
  GuardianWorld world;
  const auto entries = world.paths.resolve("/usr/share/applications");
  testing::writeText(entries / "chromium.desktop", "[Desktop Entry]\nType=Application\n");
  testing::writeText(entries / "firefox-esr.desktop", "[Desktop Entry]\nType=Application\n");
  // A link is no installed browser: anyone could have placed it.
  fs::create_symlink(entries / "chromium.desktop", entries / "brave-browser.desktop");
  DesktopEntryAppRegistry registry(world.paths);
  HostManifests manifests({world.paths, registry, world.log.withCategory("manifests")},
                          world.hostPath());
  manifests.write();

  const auto at = [&](const std::string& folder) {
    return world.paths.resolve(folder + "/in.corvella.marvane.json");
  };
  const auto read = [&](const std::string& folder) {
    return platform::fs::readFile(at(folder)).value();
  };
  const auto host = world.hostPath().string();
  const auto chromeBytes =
      MacBrowsers::NativeHostManifest::json(MacBrowsers::LockedBrowser::chrome, host,
                                            MacBrowsers::MarvaneExtension::Development::excluded);
  EXPECT_EQ(read("/etc/opt/chrome/native-messaging-hosts"), chromeBytes);
  EXPECT_EQ(read("/etc/chromium/native-messaging-hosts"), chromeBytes);
  EXPECT_EQ(
      read("/usr/lib/mozilla/native-messaging-hosts"),
      MacBrowsers::NativeHostManifest::json(MacBrowsers::LockedBrowser::firefox, host,
                                            MacBrowsers::MarvaneExtension::Development::excluded));
  for (const auto* absent :
       {"/usr/lib64/mozilla/native-messaging-hosts", "/etc/opt/brave/native-messaging-hosts",
        "/etc/opt/edge/native-messaging-hosts", "/Library/Google/Chrome/NativeMessagingHosts"}) {
    EXPECT_FALSE(fs::exists(at(absent))) << absent;
  }

  // A changed manifest is repaired; a system with a 64-bit library folder for Mozilla gets
  // one there too.
  testing::writeText(at("/etc/chromium/native-messaging-hosts"), R"({"path": "/elsewhere"})");
  fs::create_directories(world.paths.resolve("/usr/lib64/mozilla"));
  manifests.write();
  EXPECT_EQ(read("/etc/chromium/native-messaging-hosts"), chromeBytes);
  EXPECT_TRUE(fs::exists(at("/usr/lib64/mozilla/native-messaging-hosts")));
}

// An application that names a development extension has manifests admitting it beside the
// store's; the shipped deployment admits the store's alone.
TEST(GuardianCheckTest, ManifestsAdmitTheDevelopmentExtensionTheApplicationNames) {
  GuardianWorld world;
  testing::writeText(world.paths.resolve("/usr/share/applications/chromium.desktop"),
                     "[Desktop Entry]\nType=Application\n");
  DesktopEntryAppRegistry registry(world.paths);
  const auto origins = [&](const MacBrowsers::ExtensionDeployment& deployment) {
    HostManifests manifests({world.paths, registry, world.log.withCategory("manifests")},
                            world.hostPath(), deployment);
    manifests.write();
    const auto bytes =
        platform::fs::readFile(world.paths.resolve("/etc/chromium/native-messaging-hosts/"
                                                   "in.corvella.marvane.json"))
            .value();
    return platform::json::parse(bytes)["allowed_origins"].get<std::vector<std::string>>();
  };
  const MacBrowsers::MarvaneExtension shipped;
  const auto store = std::vector<std::string>{"chrome-extension://" + shipped.chromeID + "/",
                                              "chrome-extension://" + *shipped.edgeID + "/"};
  EXPECT_EQ(origins({}), store);

  const auto development = MacBrowsers::ExtensionDeployment::parse(
      platform::toBytes(R"({"development": "ahogdbfnnemnmfndjgpdplfmkjacfkpo"})"));
  auto admitted = store;
  admitted.push_back("chrome-extension://ahogdbfnnemnmfndjgpdplfmkjacfkpo/");
  EXPECT_EQ(origins(development), admitted);
}

}  // namespace
}  // namespace guardian
