/*
 * Puts forced values in place through the managed fixture, reads them back against a wanted
 * profile and checks the verdict. A read compares each browser's policies and the marker domain
 * with the profile, then gives one overall state, a state for each browser and the version found.
 * The layer state is worked out from that result together with a flag for whether the lock-in is
 * expected. Most tests install the complete profile first and then disturb one thing, so the order
 * of install and change matters. Some tests change file owners, which the system allows only to a
 * privileged user.
 */
#include "lib/browsers/lock_in_read_back.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "lib/browsers/tests/managed_files_fixture.hpp"

namespace MacBrowsers {
namespace {

namespace plist = platform::plist;
using LockInReadBack::BrowserState;
using LockInReadBack::Result;
using ReadBackState = LockInReadBack::State;
using LockInReadBackKind = ReadBackState::Kind;
using MacHealth::LayerState;

constexpr auto chrome = LockedBrowser::chrome;
constexpr auto edge = LockedBrowser::edge;
constexpr auto brave = LockedBrowser::brave;
constexpr auto firefox = LockedBrowser::firefox;

// Every key a read-back asked, with whether it had an answer.
class Recording final : public ManagedPreferences {
 public:
  // Keeps only a reference, so the wrapped source has to outlive the recording.
  explicit Recording(const ManagedPreferences& inner) : inner_(inner) {}
  // Passes the question on unchanged and notes whether a value came back. Asking the same key of
  // the same domain again overwrites the entry, so the map counts distinct keys and not calls.
  std::optional<plist::Value> forced(std::string_view key, std::string_view domain) const override {
    auto value = inner_.forced(key, domain);
    asked[{std::string(domain), std::string(key)}] = value.has_value();
    return value;
  }
  // Mutable because the interface makes forced() const while the recording still has to write
  // here.
  mutable std::map<std::pair<std::string, std::string>, bool> asked;

 private:
  const ManagedPreferences& inner_;
};

// Forced values held in memory, by domain and key.
class Held final : public ManagedPreferences {
 public:
  // A key that is not held gives nullopt, which is what lets a chain of sources go on to another
  // one.
  std::optional<plist::Value> forced(std::string_view key, std::string_view domain) const override {
    const auto found = values.find({std::string(domain), std::string(key)});
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::pair<std::string, std::string>, plist::Value> values;
};

class LockInReadBackTest : public ::testing::Test {
 protected:
  // Reads the files anew on each call, so a test can change them between two calls. Without an
  // argument the wanted profile is the current one with its default choice, which has private
  // windows off.
  Result readBack(const LockInProfile& wanted = LockInProfile::current()) const {
    return LockInReadBack::read(wanted, files);
  }
  void setMarker(plist::Dictionary marker) const {
    managed.writeDomain(LockInProfile::markerDomain, marker);
  }
  // One browser's wanted policies with a change, in force.
  void force(LockedBrowser browser, std::string_view key, plist::Value value,
             const LockInProfile& profile = LockInProfile::current()) const {
    // Starting from the browser's full wanted set leaves the given key as the only difference. A
    // key the set already has is replaced, and one it lacks is added.
    auto policies = profile.policies(browser);
    policies.insert_or_assign(std::string(key), std::move(value));
    managed.writeDomain(policyDomain(browser), policies);
  }

  // Must stay declared before files, whose initializer calls managed.managed(); members are built
  // in declaration order.
  testing::ManagedFiles managed;
  ManagedPreferencesFiles files{managed.managed()};
};

TEST_F(LockInReadBackTest, NothingInForce) {
  const auto result = readBack();
  EXPECT_EQ(result.state, ReadBackState{LockInReadBackKind::missing});
  EXPECT_EQ(result.installedVersion, std::nullopt);
  EXPECT_FALSE(result.present());
  // The map holds an entry for each browser even when nothing was found, since at() would throw on
  // an absent one.
  for (const auto browser : {chrome, edge, brave, firefox}) {
    EXPECT_EQ(result.browsers.at(browser), BrowserState{BrowserState::Kind::missing});
  }
  // The same missing state reads two ways: a setup still to be done when the lock-in is not
  // expected yet, and a loss when it is.
  EXPECT_EQ(result.layerState(false), LayerState::settingUp("install_profile"));
  EXPECT_EQ(result.layerState(true), LayerState::lost("profile_removed"));
  // nothing() has an empty browser map, so it is not equal to the result above, which lists four
  // missing browsers.
  EXPECT_EQ(Result::nothing(),
            (Result{ReadBackState{LockInReadBackKind::missing}, {}, std::nullopt}));
}

TEST_F(LockInReadBackTest, TheInstalledProfileReadsBackInstalledWithEveryKeySeen) {
  managed.install(LockInProfile::current());
  // Wraps the fixture's own source, so the answers are those of a normal read and the questions
  // can be counted afterwards.
  Recording recording(files);
  const auto result = LockInReadBack::read(LockInProfile::current(), recording);

  EXPECT_EQ(result.state, ReadBackState{LockInReadBackKind::installed});
  EXPECT_EQ(result.installedVersion, 3);
  EXPECT_TRUE(result.present());
  EXPECT_EQ(result.layerState(true), LayerState::on());
  for (const auto browser : {chrome, edge, brave, firefox}) {
    EXPECT_EQ(result.browsers.at(browser), BrowserState{BrowserState::Kind::applied});
  }
  // 11 keys each for Chrome and Edge, 12 for Brave, 7 for Firefox (with the
  // shipped add-on list), and the marker's two.
  std::map<std::string, int> perDomain;
  // Here asked is the map's key, a pair of domain first and policy key second. An unanswered
  // question would mean that the read looks for a key the installed profile does not write.
  for (const auto& [asked, answered] : recording.asked) {
    EXPECT_TRUE(answered) << asked.first << " " << asked.second;
    ++perDomain[asked.first];
  }
  // Comparing whole maps also fails on a domain that should not have been asked or one that was
  // left out. The counts change whenever a policy is added to or dropped from the profile.
  EXPECT_EQ(perDomain, (std::map<std::string, int>{{"com.google.Chrome", 11},
                                                   {"com.microsoft.Edge", 11},
                                                   {"com.brave.Browser", 12},
                                                   {"org.mozilla.firefox", 7},
                                                   {"in.corvella.marvane.mac.lockin", 2}}));
}

TEST_F(LockInReadBackTest, TheMarkerDecidesVersionAndChoice) {
  struct Case {
    const char* name;
    // nullopt stands for a marker file that is removed, which differs from a marker that is there
    // with an unusable value.
    std::optional<plist::Dictionary> marker;
    ReadBackState expected;
    std::optional<std::int64_t> version;
  };
  // The wanted version is 3. Version 2 is below it and so outdated, while 4 is not and counts as
  // installed. 2.9 is cut to 2 and not rounded to 3, so it is outdated as well. The text "3" gives
  // no version, and the state then rests on the browsers, as it does without a marker. A choice of
  // 1 is not a flag, so it does not turn the state into the other choice.
  const std::vector<Case> cases{
      {"no marker", std::nullopt, ReadBackState{LockInReadBackKind::installed}, std::nullopt},
      {"older", plist::Dictionary{{"ProfileVersion", 2}},
       ReadBackState{.kind = LockInReadBackKind::outdated, .installed = 2}, 2},
      {"newer", plist::Dictionary{{"ProfileVersion", 4}},
       ReadBackState{LockInReadBackKind::installed}, 4},
      {"a real counts by its whole value", plist::Dictionary{{"ProfileVersion", 2.9}},
       ReadBackState{.kind = LockInReadBackKind::outdated, .installed = 2}, 2},
      {"text is no version", plist::Dictionary{{"ProfileVersion", "3"}},
       ReadBackState{LockInReadBackKind::installed}, std::nullopt},
      {"choice as a number", plist::Dictionary{{"ProfileVersion", 3}, {"PrivateWindowsOff", 1}},
       ReadBackState{LockInReadBackKind::installed}, 3},
  };
  for (const auto& c : cases) {
    // Installing again for each case puts back the marker that the case before it replaced or
    // removed.
    managed.install(LockInProfile::current());
    if (c.marker) {
      setMarker(*c.marker);
    } else {
      std::filesystem::remove(managed.managed() / "in.corvella.marvane.mac.lockin.plist");
    }
    const auto result = readBack();
    EXPECT_EQ(result.state, c.expected) << c.name;
    EXPECT_EQ(result.installedVersion, c.version) << c.name;
  }
}

TEST_F(LockInReadBackTest, AnOlderMarkerIsOutdatedWhateverTheBrowsers) {
  // Only the marker is written and no browser has a policy. The version therefore has to be judged
  // before the browsers, or the state would be missing or partial.
  setMarker({{"ProfileVersion", 2}});
  const auto result = readBack();
  EXPECT_EQ(result.state, (ReadBackState{.kind = LockInReadBackKind::outdated, .installed = 2}));
  EXPECT_TRUE(result.present());
  EXPECT_EQ(result.browsers.at(chrome), BrowserState{BrowserState::Kind::missing});
  EXPECT_EQ(result.layerState(true), LayerState::degraded("profile_outdated"));

  // A newer wanted profile finds the installed one outdated.
  managed.install(LockInProfile::current());
  // Only the version of the copy is raised, so the policies still match and the outdated state
  // comes from 3 being below 4 alone.
  auto newer = LockInProfile::current();
  newer.version = 4;
  EXPECT_EQ(readBack(newer).state,
            (ReadBackState{.kind = LockInReadBackKind::outdated, .installed = 3}));
}

TEST_F(LockInReadBackTest, TheOtherChoice) {
  // The argument is the private-windows choice: false gives the variant that leaves them open.
  // readBack() without an argument still wants the other one.
  const auto allowed = LockInProfile::current(false);
  managed.install(allowed);
  auto result = readBack();
  EXPECT_EQ(result.state,
            (ReadBackState{.kind = LockInReadBackKind::otherChoice, .privateWindowsOff = false}));
  EXPECT_EQ(result.installedVersion, 3);
  EXPECT_TRUE(result.present());
  EXPECT_EQ(result.browsers.at(firefox), BrowserState{BrowserState::Kind::applied});
  // Windows left open against the wish get their own reason. The opposite mismatch, checked
  // further down, is reported as just another choice.
  EXPECT_EQ(result.layerState(false), LayerState::degraded("private_windows_open"));

  // Wanting the allowed variant while the other is in force.
  managed.install(LockInProfile::current());
  result = readBack(allowed);
  EXPECT_EQ(result.state,
            (ReadBackState{.kind = LockInReadBackKind::otherChoice, .privateWindowsOff = true}));
  EXPECT_EQ(result.layerState(false), LayerState::degraded("profile_other_choice"));

  // Part of the other variant missing: that variant's partial.
  managed.install(allowed);
  std::filesystem::remove(managed.managed() / "com.brave.Browser.plist");
  result = readBack();
  // Only Brave is listed, so the other three counted as applied although the default profile was
  // wanted. They are held against the variant in force, and its gap outranks the differing choice.
  EXPECT_EQ(result.state, (ReadBackState{.kind = LockInReadBackKind::partial, .missing = {brave}}));
  EXPECT_FALSE(result.present());
}

TEST_F(LockInReadBackTest, DifferingValuesNameTheirKeys) {
  struct Case {
    const char* name;
    LockedBrowser browser;
    const char* key;
    plist::Value value;
  };
  // Values are compared with their types: 0 does not pass for false, 0.0 not for 0, and true not
  // for an integer. Containers have to match in full, so one extra extension entry or one changed
  // nested value is a difference.
  const std::vector<Case> cases{
      {"another text", chrome, "DnsOverHttpsMode", "automatic"},
      {"an integer where a flag is wanted", edge, "BrowserGuestModeEnabled", 0},
      {"a real where an integer is wanted", brave, "DeveloperToolsAvailability", 0.0},
      {"a flag where an integer is wanted", chrome, "IncognitoModeAvailability", true},
      {"an extra extension entry", brave, "ExtensionSettings",
       plist::Dictionary{
           {"*", plist::Dictionary{{"blocked_permissions", plist::Array{"proxy", "vpnProvider"}}}},
           {"extraextensionaaaaaaaaaaaaaaaaaa",
            plist::Dictionary{{"installation_mode", "allowed"}}},
       }},
      {"a nested value", firefox, "Proxy", plist::Dictionary{{"Mode", "none"}, {"Locked", false}}},
  };
  for (const auto& c : cases) {
    managed.install(LockInProfile::current());
    // Has to follow the install, which would otherwise write the wanted value back over the
    // changed one.
    force(c.browser, c.key, c.value);
    const auto result = readBack();
    // The key listed is the top-level policy. For the nested case that is "Proxy" and not
    // "Locked".
    EXPECT_EQ(result.browsers.at(c.browser), (BrowserState{BrowserState::Kind::different, {c.key}}))
        << c.name;
    EXPECT_EQ(result.state,
              (ReadBackState{.kind = LockInReadBackKind::partial, .missing = {c.browser}}))
        << c.name;
    // Partial depends on the expectation: an expected lock-in with a gap is lost, and one not yet
    // expected is only degraded.
    EXPECT_EQ(result.layerState(true), LayerState::lost("profile_partial")) << c.name;
    EXPECT_EQ(result.layerState(false), LayerState::degraded("profile_partial")) << c.name;
  }
}

TEST_F(LockInReadBackTest, PartialListsBrowsersInTheProfilesOrderWithKeysAscending) {
  auto policies = LockInProfile::current().policies(firefox);
  // Erased in the reverse of the expected order, so the ascending list cannot come from the order
  // of removal.
  policies.erase("Proxy");
  policies.erase("DNSOverHTTPS");
  managed.writeDomain(policyDomain(firefox), policies);
  force(chrome, "TorDisabled", true);  // an extra key is not asked about
  const auto result = readBack();
  EXPECT_EQ(result.browsers.at(firefox),
            (BrowserState{BrowserState::Kind::different, {"DNSOverHTTPS", "Proxy"}}));
  EXPECT_EQ(result.browsers.at(chrome), BrowserState{BrowserState::Kind::applied});
  // Edge and Brave have no policies at all and Firefox lacks two, yet the three are listed alike.
  // Chrome being applied makes this partial and not missing.
  EXPECT_EQ(result.state, (ReadBackState{.kind = LockInReadBackKind::partial,
                                         .missing = {edge, brave, firefox}}));
}

TEST_F(LockInReadBackTest, FilesAnAdministratorDidNotWriteCountForNothing) {
  managed.install(LockInProfile::current());
  const auto chromeFile = managed.managed() / "com.google.Chrome.plist";
  // Only the owner changes and the contents still match, so the missing state comes from ownership
  // alone. ASSERT ends the test here if the owner cannot be changed.
  ASSERT_EQ(::chown(chromeFile.c_str(), 1000, 1000), 0);
  EXPECT_EQ(readBack().browsers.at(chrome), BrowserState{BrowserState::Kind::missing});

  ASSERT_EQ(::chown(chromeFile.c_str(), 0, 0), 0);
  // With the owner back to root, the group's write bit in 0664 is the one thing left that
  // disqualifies the file.
  ASSERT_EQ(::chmod(chromeFile.c_str(), 0664), 0);
  EXPECT_EQ(readBack().browsers.at(chrome), BrowserState{BrowserState::Kind::missing});

  ASSERT_EQ(::chmod(chromeFile.c_str(), 0644), 0);
  // The file's own mode is restored first, so the folder's mode decides. A folder open to writing
  // by everyone discards the files in it together, which makes the whole state missing.
  ASSERT_EQ(::chmod(managed.managed().c_str(), 0777), 0);
  EXPECT_EQ(readBack().state, ReadBackState{LockInReadBackKind::missing});
}

TEST_F(LockInReadBackTest, TheFilesComeBeforeTheSecondSource) {
  auto held = std::make_shared<Held>();
  held->values[{"com.google.Chrome", "DnsOverHttpsMode"}] = "automatic";
  held->values[{"com.google.Chrome", "TorDisabled"}] = true;
  // The file answers only one of Chrome's two held keys. The fallback works by key and not by
  // domain: "off" wins over the held "automatic", while TorDisabled is still taken from the second
  // source.
  managed.writeDomain("com.google.Chrome", {{"DnsOverHttpsMode", "off"}});
  const FirstForced source(std::make_shared<ManagedPreferencesFiles>(managed.managed()), held);
  EXPECT_EQ(source.forced("DnsOverHttpsMode", "com.google.Chrome"), plist::Value("off"));
  EXPECT_EQ(source.forced("TorDisabled", "com.google.Chrome"), plist::Value(true));
  EXPECT_EQ(source.forced("Other", "com.google.Chrome"), std::nullopt);
}

TEST(LockInReadBackLayer, StatesMapToTheLayer) {
  const auto layer = [](ReadBackState state, bool expected) {
    // The result has no browsers and no version, so the layer is shown to follow from the state
    // and the expectation alone.
    return Result{std::move(state), {}, {}}.layerState(expected);
  };
  // These states give the same layer whether or not the lock-in is expected. Missing and partial
  // do depend on it and are checked with real reads above.
  for (const bool expected : {false, true}) {
    EXPECT_EQ(layer(ReadBackState{LockInReadBackKind::installed}, expected), LayerState::on());
    EXPECT_EQ(layer(ReadBackState{.kind = LockInReadBackKind::outdated, .installed = 1}, expected),
              LayerState::degraded("profile_outdated"));
    EXPECT_EQ(
        layer(ReadBackState{.kind = LockInReadBackKind::otherChoice, .privateWindowsOff = true},
              expected),
        LayerState::degraded("profile_other_choice"));
    EXPECT_EQ(
        layer(ReadBackState{.kind = LockInReadBackKind::otherChoice, .privateWindowsOff = false},
              expected),
        LayerState::degraded("private_windows_open"));
  }
}

}  // namespace
}  // namespace MacBrowsers
