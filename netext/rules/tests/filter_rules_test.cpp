/*
 * Checks how a host name or an address is judged when the user's own lists, a signed rule bundle
 * and the filter settings all have a say. The fixture signs a small bundle, pairs it with made-up
 * settings, and builds rules from a set of options; tables of hosts then state the expected
 * verdicts. Most of the tables turn on precedence: the user's blocks, the short-video switch,
 * schedules, the user's allow list, and then the bundle. The minute and the resting sites are set
 * on finished rules, so a copy can differ in them while sharing the rest. The closing tests cover
 * allow entries, reason words and verdict equality on their own.
 */
#include "netext/rules/filter_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netext/rules/allow_entry.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/json/json.hpp"

namespace netext::rules {
namespace {

using Reason = BlockReason;

std::shared_ptr<const FilterConfig> testConfig() {
  platform::settings::FilterSettings settings;
  // The suffixes keep their leading dot, so what stands before one is the carried site's label:
  // "adult-example.translate.example" leaves "adult-example".
  settings.proxySuffixes = {".translate.example", ".cache.example"};
  settings.shortVideoHosts = {"short.example", "shortcdn.example"};
  settings.privateRelayHosts = {"relay1.example", "relay2.example", "relay3.example"};
  // This is the same host the bundle gives as the target for video.example. With strict mode off
  // the tests expect the moderate host in its place, so the two strings must stay equal for that
  // case to mean anything.
  settings.youTubeStrictHost = "strict.video.example";
  settings.youTubeModerateHost = "moderate.video.example";
  settings.cloudflare.host = "safe.one.example";
  settings.adguard.host = "safe.two.example";
  return std::make_shared<const FilterConfig>(settings);
}

// Builds, signs and reads back a bundle, so the rules under test work from parsed bytes and not
// from the writer's own sets. The key pair is generated here, and its public half is the single
// key the reader is given.
std::shared_ptr<const RuleBundle> testBundle() {
  RuleBundleWriter writer(7, 1'700'000'000'000, SipHash24{0x1234, 0x5678});
  writer.exactHosts = {"exact.example"};
  // Both suffix entries clash with the allow hosts: both.example is in the two lists under the
  // same name, and fine.adult.example lies below adult.example. Each must come out as
  // allow-listed.
  writer.suffixHosts = {"adult.example", "both.example"};
  writer.allowHosts = {"fine.adult.example", "both.example"};
  writer.dohHosts = {"doh.example"};
  // The leading "!" marks an exception: "sporn" cancels the "porn" found inside it, so
  // sporn.example passes while pornhub.example is blocked.
  writer.hostKeywords = {"porn", "!sporn"};
  writer.safeSearch = {{"search.example", "safe.search.example"},
                       {"video.example", "strict.video.example"}};
  writer.blockedAddresses = {
      wire::AddressRule::parse("10.0.0.0/8 53", wire::AddressReason::encryptedDNS).value(),
      wire::AddressRule::parse("192.0.2.0/24", wire::AddressReason::torRelay).value()};
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const auto bytes = writer.build(keys.privateKey);
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  return RuleBundle::read(bytes, publicKeys);
}

class FilterRulesTest : public ::testing::Test {
 protected:
  // The defaults describe the common case, so a test names just what differs: make({.adult =
  // false}) still has the bundle and safe search. Designated initialisers must follow declaration
  // order, so moving a field here breaks callers that name several.
  struct Options {
    bool bundle = true;
    bool adult = true;
    bool safeSearch = true;
    bool strict = false;
    std::vector<std::string> sites = {};
    std::vector<std::string> allowed = {};
    bool tiktok = false;
    std::map<std::string, std::set<int>> closed = {};
    std::map<std::string, int> limits = {};
  };

  // Turning the bundle option off passes a null pointer, which stands for having no bundle at all;
  // the settings are still handed over.
  FilterRules make(const Options& o) const {
    return FilterRules(o.bundle ? bundle : nullptr,
                       {.adultBlockerOn = o.adult,
                        .safeSearchOn = o.safeSearch,
                        .youTubeStrict = o.strict,
                        .tiktok = o.tiktok,
                        .yourSites = o.sites,
                        .yourAllowed = o.allowed,
                        .siteClosedAt = o.closed,
                        .limitSites = o.limits},
                       config);
  }

  // The user's own lists, with the adult blocker on and the test bundle in force.
  FilterRules userRules(int minute) const {
    // The entries overlap so that precedence shows: blocked.example is both blocked and scheduled,
    // closed.example is allowed and scheduled, and short.example is a short-video host that is
    // also allowed and scheduled. Second spellings with capitals and a trailing dot must merge
    // with the first.
    auto rules = make(
        {.sites = {"blocked.example", "Blocked.Example.", "zz", "bad host"},
         .allowed = {"sub.blocked.example", "by-user.example", "adult.example", "closed.example",
                     "co.uk", "com", "uk.co", ".gov.br.", "relay1.example", "short.example"},
         .tiktok = true,
         .closed = {{"closed.example", {600}},
                    {"Closed.Example.", {601}},
                    {"never.example", {}},
                    {"blocked.example", {600}},
                    {"short.example", {600}}},
         .limits = {{"limited.example", 30}, {"Limited.Example.", 20}}});
    // Neither value is part of construction. Without these calls the rules would stand at minute 0
    // with nothing resting, and limited.example would not be blocked.
    rules.setMinute(minute);
    rules.setResting({"limited.example", "rest-nolimit.example"});
    return rules;
  }

  std::shared_ptr<const FilterConfig> config = testConfig();
  // GoogleTest creates a new fixture object for each test, so every test signs its own bundle and
  // the use count checked in the snapshot test is not affected by other tests.
  std::shared_ptr<const RuleBundle> bundle = testBundle();
};

struct VerdictCase {
  std::string host;
  HostVerdict expected;
};

// Uses EXPECT, not ASSERT, so one wrong verdict does not hide the ones after it. The label and the
// quoted host identify the failing row, including rows with an empty host or outer spaces.
void expectVerdicts(const FilterRules& rules, const std::vector<VerdictCase>& cases,
                    const std::string& label) {
  for (const auto& c : cases) {
    EXPECT_EQ(rules.verdict(c.host), c.expected) << label << ": \"" << c.host << '"';
  }
}

const HostVerdict kAllow = HostVerdict::allow();
const HostVerdict kListed = HostVerdict::allowListed();
HostVerdict blocked(Reason reason) { return HostVerdict::blocked(reason); }

TEST_F(FilterRulesTest, UserListsComeFirstInTheirOrder) {
  expectVerdicts(userRules(600),
                 {
                     {"", kAllow},
                     {"bad host", kAllow},
                     {std::string(254, 'a'), kAllow},
                     {"a..b", kAllow},
                     // A blocked site beats its own schedule.
                     {"blocked.example", blocked(Reason::yourSite)},
                     // A blocked parent domain beats an allowed subdomain.
                     {"  SUB.Blocked.Example. ", blocked(Reason::yourSite)},
                     {"deep.sub.blocked.example", blocked(Reason::yourSite)},
                     // A single-label blocked site covers its whole top-level domain.
                     {"anything.zz", blocked(Reason::yourSite)},
                     // The short-video switch beats both a schedule and the allow list.
                     {"short.example", blocked(Reason::shortVideo)},
                     {"v16.shortcdn.example", blocked(Reason::shortVideo)},
                     // The schedule beats the allow list; closed minutes of two spellings
                     // joined.
                     {"closed.example", blocked(Reason::siteSchedule)},
                     {"www.closed.example", blocked(Reason::siteSchedule)},
                     {"limited.example", blocked(Reason::siteSchedule)},
                     // Resting without a limit any more: not blocked.
                     {"rest-nolimit.example", kAllow},
                     {"by-user.example", kListed},
                     {"x.by-user.example", kListed},
                     // The user's allow list beats the bundle, even for private relay hosts.
                     {"adult.example", kListed},
                     {"www.adult.example", kListed},
                     {"relay1.example", kListed},
                     // Too-wide allow entries were dropped; "uk.co" is no registry zone.
                     {"shop.co.uk", kAllow},
                     {"clean.com", kAllow},
                     {"a.uk.co", kListed},
                     {"x.gov.br", kAllow},
                     {"exact.example", blocked(Reason::adultList)},
                 },
                 "minute 600");
  // Minute 601 comes from the second spelling of closed.example, so this fails if merging keeps
  // only one of the two sets. At 602 neither applies and the allow list decides, while
  // limited.example stays blocked because resting does not depend on the minute.
  const auto later = userRules(601);
  EXPECT_EQ(later.verdict("closed.example"), blocked(Reason::siteSchedule));
  const auto open = userRules(602);
  EXPECT_EQ(open.verdict("closed.example"), kListed);
  EXPECT_EQ(open.verdict("limited.example"), blocked(Reason::siteSchedule));
}

TEST_F(FilterRulesTest, ConstructionNormalisesAndMergesTheUsersLists) {
  const auto rules = userRules(0);
  // Four entries become two: the two spellings of blocked.example are one host, and "bad host" is
  // dropped for its space.
  EXPECT_EQ(rules.yourSites(), (HostSet{"blocked.example", "zz"}));
  EXPECT_EQ(rules.yourAllowed(),
            (HostSet{"sub.blocked.example", "by-user.example", "adult.example", "closed.example",
                     "uk.co", "relay1.example", "short.example"}));
  // Five schedules go in and three remain: the two spellings of closed.example join, and
  // never.example is dropped because it has no closed minutes.
  EXPECT_EQ(rules.siteClosedAt().size(), 3u);
  EXPECT_EQ(rules.siteClosedAt().at("closed.example"), (std::set<int>{600, 601}));
  // The limits given are 30 and 20, and 20 must remain. In the std::map the capitalised spelling
  // sorts first, so a merge that let later entries overwrite earlier ones would leave 30 and fail
  // here.
  EXPECT_EQ(rules.limitSites(), (HostMapOf<int>{{"limited.example", 20}}));
  const auto fresh = make({});
  EXPECT_EQ(fresh.minute(), 0);
  EXPECT_TRUE(fresh.resting().empty());
}

// The same hosts are judged with the blocker on, with it off, and without a bundle. The resolver
// and relay hosts come from the settings, yet they too are plainly allowed in the last two cases,
// so they count only when the blocker and a bundle are both present.
TEST_F(FilterRulesTest, BundleDecidesWhileTheAdultBlockerIsOn) {
  expectVerdicts(make({}),
                 {
                     {"exact.example", blocked(Reason::adultList)},
                     {"EXACT.example.", blocked(Reason::adultList)},
                     {"sub.exact.example", kAllow},  // the exact section has no parents
                     {"adult.example", blocked(Reason::adultList)},
                     {"a.b.adult.example", blocked(Reason::adultList)},
                     {"fine.adult.example", kListed},  // the bundle's allow list comes first
                     {"x.fine.adult.example", kListed},
                     {"both.example", kListed},
                     {"doh.example", blocked(Reason::encryptedDNS)},
                     {"dns.doh.example", blocked(Reason::encryptedDNS)},
                     {"safe.one.example", kListed},
                     {"safe.two.example", kListed},
                     {"x.safe.one.example", kAllow},  // safe resolvers by exact name only
                     {"relay2.example", blocked(Reason::encryptedDNS)},
                     {"x.relay2.example", kAllow},
                     {"pornhub.example", blocked(Reason::adultKeyword)},
                     {"sporn.example", kAllow},
                     {"porn.example.sporn", blocked(Reason::adultKeyword)},
                     {"clean.example", kAllow},
                     {"localhost", kAllow},
                 },
                 "adult on");
  expectVerdicts(make({.adult = false}),
                 {{"adult.example", kAllow},
                  {"safe.one.example", kAllow},
                  {"relay1.example", kAllow},
                  {"pornhub.example", kAllow}},
                 "adult off");
  expectVerdicts(
      make({.bundle = false}),
      {{"adult.example", kAllow}, {"safe.one.example", kAllow}, {"relay1.example", kAllow}},
      "no bundle");
  // The user's own list needs no bundle, so adult.example is still blocked here, with the user's
  // reason instead of the bundle's.
  expectVerdicts(make({.bundle = false, .sites = {"adult.example"}}),
                 {{"adult.example", blocked(Reason::yourSite)}}, "no bundle, own list");
}

TEST_F(FilterRulesTest, ProxiedHostsAreJudgedAsTheSiteTheyCarry) {
  // Allowing translate.example covers all hosts below it, yet adult-example.translate.example must
  // still be blocked: the hyphen is read as a dot, giving adult.example, and a block on the
  // carried site outranks the allow entry for the proxy.
  const auto rules = make({.sites = {"blocked.example"}, .allowed = {"translate.example"}});
  expectVerdicts(rules,
                 {
                     {"adult-example.translate.example", blocked(Reason::adultList)},
                     {"blocked-example.cache.example", blocked(Reason::yourSite)},
                     {"porn--site-example.cache.example", blocked(Reason::adultKeyword)},
                     // An allowed carried site decides nothing: the proxy host is judged on.
                     {"clean-example.translate.example", kListed},
                     {"fine-adult-example.cache.example", kAllow},
                     {"a.adult-example.translate.example", kListed},  // two labels: no carry
                 },
                 "proxied");
}

TEST_F(FilterRulesTest, SafeSearchTargets) {
  const auto rules = make({});
  EXPECT_EQ(rules.safeSearchTarget("search.example"), "safe.search.example");
  EXPECT_EQ(rules.safeSearchTarget(" Search.Example. "), "safe.search.example");
  EXPECT_EQ(rules.safeSearchTarget("www.search.example"), std::nullopt);
  EXPECT_EQ(rules.safeSearchTarget("bad host"), std::nullopt);
  EXPECT_EQ(rules.safeSearchTarget("video.example"), "moderate.video.example");
  EXPECT_EQ(make({.strict = true}).safeSearchTarget("video.example"), "strict.video.example");
  EXPECT_EQ(make({.safeSearch = false}).safeSearchTarget("search.example"), std::nullopt);
  EXPECT_EQ(make({.bundle = false}).safeSearchTarget("search.example"), std::nullopt);
}

// Address rules come from the bundle, but which of them apply depends on what else is being
// blocked, so the same two addresses are asked under several option sets.
TEST_F(FilterRulesTest, AddressVerdicts) {
  const auto dns = wire::IPAddress::parse("10.9.9.9").value();
  const auto tor = wire::IPAddress::parse("192.0.2.77").value();
  const auto adult = make({});
  EXPECT_EQ(adult.addressVerdict(dns, 53), Reason::encryptedDNS);
  EXPECT_EQ(adult.addressVerdict(dns, 54), std::nullopt);
  EXPECT_EQ(adult.addressVerdict(tor, 9001), Reason::tor);
  EXPECT_EQ(adult.addressVerdict(wire::IPAddress::parse("11.0.0.1").value(), 53), std::nullopt);
  // Only the user's list: encrypted DNS is refused, Tor relays are not.
  const auto own = make({.adult = false, .sites = {"blocked.example"}});
  EXPECT_EQ(own.addressVerdict(dns, 53), Reason::encryptedDNS);
  EXPECT_EQ(own.addressVerdict(tor, 9001), std::nullopt);
  // With no site blocked and the blocker off there is nothing to enforce, so even the encrypted
  // DNS rule that held for the user's list above is not applied.
  const auto nothing = make({.adult = false});
  EXPECT_FALSE(nothing.blocksAnything());
  EXPECT_EQ(nothing.addressVerdict(dns, 53), std::nullopt);
  EXPECT_EQ(make({.bundle = false}).addressVerdict(tor, 9001), std::nullopt);
}

// Entries count after normalising, not as typed: an invalid site or a schedule without minutes
// leaves nothing to block. Allow entries never count by themselves, while a limit counts even
// though no site is resting yet.
TEST_F(FilterRulesTest, BlocksAnything) {
  EXPECT_FALSE(make({.adult = false}).blocksAnything());
  EXPECT_FALSE(make({.adult = false, .allowed = {"a.example"}}).blocksAnything());
  EXPECT_FALSE(make({.adult = false, .sites = {"not a host"}}).blocksAnything());
  EXPECT_TRUE(make({}).blocksAnything());
  EXPECT_TRUE(make({.adult = false, .sites = {"a.example"}}).blocksAnything());
  EXPECT_TRUE(make({.adult = false, .tiktok = true}).blocksAnything());
  EXPECT_TRUE(make({.adult = false, .closed = {{"a.example", {1}}}}).blocksAnything());
  EXPECT_FALSE(make({.adult = false, .closed = {{"a.example", {}}}}).blocksAnything());
  EXPECT_TRUE(make({.adult = false, .limits = {{"a.example", 5}}}).blocksAnything());
}

TEST_F(FilterRulesTest, AnIndexedBundleServesManyRules) {
  // One index serves rules with different options, so the options must live in each rules object
  // and not in the index: the same host is blocked by one and allowed by the other.
  const auto index = std::make_shared<const BundleHostIndex>(bundle);
  const auto strict = FilterRules::withIndexedBundle(
      index, {.adultBlockerOn = true, .safeSearchOn = true, .youTubeStrict = true}, config);
  const auto open = FilterRules::withIndexedBundle(index, {.safeSearchOn = true}, config);
  EXPECT_EQ(strict.bundle().get(), bundle.get());
  EXPECT_EQ(strict.verdict("a.adult.example"), blocked(Reason::adultList));
  EXPECT_EQ(open.verdict("a.adult.example"), kAllow);
  EXPECT_EQ(strict.safeSearchTarget("video.example"), "strict.video.example");
  // A null index must behave like a null bundle, giving plain allow even with the blocker on, and
  // not be dereferenced.
  const auto none = FilterRules::withIndexedBundle(nullptr, {.adultBlockerOn = true}, config);
  EXPECT_EQ(none.bundle(), nullptr);
  EXPECT_EQ(none.verdict("a.adult.example"), kAllow);
}

TEST_F(FilterRulesTest, SnapshotsShareTheBundleAndLists) {
  const auto rules = userRules(600);
  // Taken after the rules exist, so the count already includes their reference. The copy may add
  // exactly one more; the equal addresses of the site lists show that those are shared as well.
  const long before = bundle.use_count();
  auto snapshot = rules;
  snapshot.setMinute(602);
  snapshot.setResting({});
  EXPECT_EQ(snapshot.bundle().get(), rules.bundle().get());
  EXPECT_EQ(bundle.use_count(), before + 1);
  EXPECT_EQ(&snapshot.yourSites(), &rules.yourSites());
  // Setting the minute and clearing the resting sites on the copy must leave the original
  // untouched: at 600 it still blocks closed.example, while the copy at 602 finds it allow-listed.
  EXPECT_EQ(rules.verdict("closed.example"), blocked(Reason::siteSchedule));
  EXPECT_EQ(snapshot.verdict("closed.example"), kListed);
  EXPECT_EQ(snapshot.verdict("limited.example"), kAllow);
}

// Leaving out the settings argument falls back to the built-in ones, which know the real
// short-video hosts. The null bundle shows that this switch works without one.
TEST_F(FilterRulesTest, DefaultSettingsAreUsedWhenNoneAreGiven) {
  const FilterRules rules(nullptr, {.adultBlockerOn = true, .tiktok = true});
  EXPECT_EQ(rules.verdict("www.tiktok.com"), blocked(Reason::shortVideo));
}

// An allow entry for a whole registry zone would let through every site below it. Outer dots are
// ignored, so "..com.." is refused like "com", but letters are compared as given: "cO.uk" passes
// where "co.uk" does not.
TEST(AllowEntry, RefusesWholeZones) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"example.com", true}, {"com", false},       {"", false},          {"..com..", false},
      {"co.uk", false},      {"gov.br", false},    {"police.uk", false}, {"co.ukk", true},
      {"uk.co", true},       {"shop.co.uk", true}, {"cO.uk", true},      {"web.de", false},
      {".co.uk.", false},    {"co.u", true},       {"co.\r\n", true}};
  for (const auto& [entry, acceptable] : cases) {
    EXPECT_EQ(AllowEntry::isAcceptable(entry), acceptable) << '"' << entry << '"';
  }
}

TEST(BlockReason, RawWordsBothWays) {
  // ASSERT ends the test on a wrong count. A new reason changes this number, and its row must sit
  // at the position of its enumerator value, which the loop checks.
  ASSERT_EQ(blockReasonWords.size(), 15u);
  for (std::size_t i = 0; i < blockReasonWords.size(); ++i) {
    const auto [reason, word] = blockReasonWords[i];
    EXPECT_EQ(static_cast<std::size_t>(reason), i);
    EXPECT_EQ(platform::rawValue(reason), word);
    EXPECT_EQ(platform::fromRawValue<BlockReason>(word), reason);
    platform::json::Json json;
    to_json(json, reason);
    EXPECT_EQ(json, std::string(word));
    EXPECT_EQ(platform::json::get<BlockReason>(json), reason);
  }
  EXPECT_EQ(platform::fromRawValue<BlockReason>("needsMarvane"), Reason::needsMarvane);
  // Words are matched by exact case, and an unknown or empty word gives no value. Through JSON the
  // same mistake throws instead, as does a value that is not a string.
  EXPECT_EQ(platform::fromRawValue<BlockReason>("NeedsMarvane"), std::nullopt);
  EXPECT_EQ(platform::fromRawValue<BlockReason>(""), std::nullopt);
  EXPECT_THROW(platform::json::get<BlockReason>(platform::json::Json("Tor")),
               platform::json::DecodeError);
  EXPECT_THROW(platform::json::get<BlockReason>(platform::json::Json(3)),
               platform::json::DecodeError);
}

TEST(HostVerdict, EqualityComparesReasonsOnlyForBlocks) {
  EXPECT_EQ(HostVerdict::blocked(Reason::tor), HostVerdict::blocked(Reason::tor));
  EXPECT_NE(HostVerdict::blocked(Reason::tor), HostVerdict::blocked(Reason::quic));
  // The two verdicts that do not block stay distinct, which is what lets the tables above tell an
  // allow-listed host from one that no rule matched.
  EXPECT_NE(HostVerdict::allow(), HostVerdict::allowListed());
  EXPECT_EQ(HostVerdict::allow().reason(), std::nullopt);
  EXPECT_EQ(HostVerdict::blocked(Reason::quic).reason(), Reason::quic);
}

}  // namespace
}  // namespace netext::rules
