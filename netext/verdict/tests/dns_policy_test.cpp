/*
 * Checks how DNS queries are judged against the filter rules, where they are sent, and how the
 * upstream reply is rebuilt and learned from. The fixture holds one configuration and one signed
 * rule bundle, from which each case makes its rules. The reply tests follow a query through
 * decide, a made-up upstream answer and respond, which also fills a host map. Where a method has a
 * second form that takes an earlier decision, the tables run both and expect the same result, so
 * the two must be changed together.
 */
#include "netext/verdict/dns_policy.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle_writer.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::verdict {
namespace {

// Record types by their registered DNS numbers. Of these, only kA and kAAAA ask for addresses,
// which is what block reports and family questions depend on.
constexpr std::uint16_t kA = 1;
constexpr std::uint16_t kCNAME = 5;
constexpr std::uint16_t kAAAA = 28;
constexpr std::uint16_t kHTTPS = 65;
// A fixed moment in place of the clock, so the expiry checks can test the exact second at which an
// entry ends.
constexpr platform::Date kNow(1'700'000'000.0);
const char* const kSafari = "com.apple.Safari";

std::shared_ptr<const rules::FilterConfig> testConfig() {
  platform::settings::FilterSettings settings;
  settings.cloudflare.host = "safe.one.example";
  settings.adguard.host = "safe.two.example";
  settings.privateRelayHosts = {"relay1.example", "relay2.example", "relay3.example"};
  platform::settings::FamilySettings family;
  family.cloudflareByName = "https://family.one.example/dns-query";
  family.cloudflareByAddress = "https://192.0.2.53/dns-query";
  family.openDNSFamilyShield = "https://family.two.example/dns-query";
  family.adGuardFamily = "https://family.three.example/dns-query";
  family.marvaneServer = "https://backend.example/api/v1/family/classify";
  family.neverAskSuffixes = {"vendor.example"};
  // These three names are the whole refused set. The fixture test compares it exactly, so the
  // privateRelayHosts above must not turn up in it.
  family.alwaysRefused = {"canary.example", "relay-a.example", "relay-b.example"};
  return std::make_shared<const rules::FilterConfig>(settings, family);
}

// Writes a bundle, signs it and reads it back with the matching public key, so the tests use rules
// that went through the real format. The key pair is new on each call, and nothing may depend on
// the exact bytes.
std::shared_ptr<const rules::RuleBundle> testBundle() {
  rules::RuleBundleWriter writer(7, 1'700'000'000'000, rules::SipHash24{0x1234, 0x5678});
  writer.suffixHosts = {"adult.example"};
  // The second search host is also in the fixture's yourSites, which lets a test show that a block
  // wins over a rewrite.
  writer.safeSearch = {{"search.example", "safe.search.example"},
                       {"blockedsearch.example", "safe.search.example"}};
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const auto bytes = writer.build(keys.privateKey);
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  return rules::RuleBundle::read(bytes, publicKeys);
}

// Makes an ordinary query: flags 0x0100 ask for recursion and the final 1 is the Internet class.
// The name is stored just as given, so cases can pass capitals, a final dot or an invalid name.
wire::DNSMessage query(const std::string& name, std::uint16_t type = kA,
                       std::uint16_t id = 0x1234) {
  wire::DNSMessage message;
  message.id = id;
  message.flags = 0x0100;
  message.questions.push_back({name, type, 1});
  return message;
}

// A message with an empty question section. It serves both as a query without a name and as an
// upstream reply that lost its question, with an ID unlike the default one of query.
wire::DNSMessage noQuestion() {
  wire::DNSMessage message;
  message.id = 0x4321;
  message.flags = 0x0100;
  return message;
}

wire::DNSMessage::Record record(const std::string& name, std::uint16_t type, std::uint32_t ttl,
                                platform::Bytes data) {
  return wire::DNSMessage::Record{name, type, 1, ttl, std::move(data)};
}

// Encodes a dotted name as length-prefixed labels closed by a zero byte, without compression:
// a.example.net becomes 1 a, 7 example, 3 net, 0. An empty name gives the zero alone. Label
// lengths are not checked, so callers keep them below 64. The function can share its name with the
// wire namespace because a name before :: is never looked up as a function.
platform::Bytes wire(const std::string& dotted) {
  platform::Bytes out;
  std::size_t start = 0;
  while (start < dotted.size()) {
    // For the last label find returns npos, which min turns into the end of the text.
    const auto dot = std::min(dotted.find('.', start), dotted.size());
    out.push_back(static_cast<std::uint8_t>(dot - start));
    out.insert(out.end(), dotted.begin() + static_cast<std::ptrdiff_t>(start),
               dotted.begin() + static_cast<std::ptrdiff_t>(dot));
    // After the last label this lands one past the end, which also ends the loop.
    start = dot + 1;
  }
  out.push_back(0);
  return out;
}

// GoogleTest makes a new fixture object for each test, so the configuration and bundle are built
// afresh every time and no test sees another's.
class DNSPolicyTest : public ::testing::Test {
 protected:
  // Makes new rules on each call from the shared configuration and bundle. Only the adult blocker
  // varies; safe search, the user's own lists and the closed site stay the same, so a case that
  // changes with the flag depends on that blocker alone.
  rules::FilterRules rules(bool adult = true) const {
    rules::FilterRules made(bundle,
                            {.adultBlockerOn = adult,
                             .safeSearchOn = true,
                             .yourSites = {"blockedsearch.example", "mine-blocked.example"},
                             .yourAllowed = {"mine.example"},
                             .siteClosedAt = {{"closed.example", {600}}}},
                            config);
    // The same minute that siteClosedAt names for closed.example, which puts that site in its
    // closed time.
    made.setMinute(600);
    return made;
  }

  std::shared_ptr<const rules::FilterConfig> config = testConfig();
  std::shared_ptr<const rules::RuleBundle> bundle = testBundle();
};

// Look here first when many tests fail together: if these verdicts are wrong, the fixture has
// changed and the tables below rest on false assumptions.
TEST_F(DNSPolicyTest, TheFixtureJudgesAsTheCasesAssume) {
  const auto on = rules();
  EXPECT_EQ(on.verdict("closed.example"),
            rules::HostVerdict::blocked(rules::BlockReason::siteSchedule));
  EXPECT_EQ(on.verdict("mine.example"), rules::HostVerdict::allowListed());
  EXPECT_EQ(on.verdict("adult.example"),
            rules::HostVerdict::blocked(rules::BlockReason::adultList));
  EXPECT_EQ(DNSPolicy::alwaysRefused(*config),
            (rules::HostSet{"canary.example", "relay-a.example", "relay-b.example"}));
}

// A refused name is answered at once with an NXDOMAIN reply made from the query itself; anything
// else goes on unchanged. Names match in any letter case, with or without a final dot, and for
// every record type tried. The user's own blocked site is refused even with the adult blocker off,
// while the adult list and the always refused names need it on.
TEST_F(DNSPolicyTest, DecideRefusesBlockedAndRefusedNamesAndForwardsTheRest) {
  struct Case {
    wire::DNSMessage query;
    bool adult;
    bool answered;
  };
  const std::vector<Case> cases = {
      {query("adult.example"), true, true},
      {query("WWW.Adult.Example."), true, true},
      {query("adult.example", kHTTPS), true, true},
      {query("adult.example"), false, false},  // the adult list is off
      {query("mine-blocked.example"), false, true},
      {query("canary.example"), true, true},
      {query("Relay-A.Example."), true, true},
      {query("canary.example"), false, false},  // refused only while the adult blocker is on
      {query("closed.example"), true, false},   // closed sites are not refused in DNS
      {query("mine.example"), true, false},
      {query("www.example.com"), true, false},
      {query("bad name"), true, false},
      {noQuestion(), true, false},
  };
  for (const auto& c : cases) {
    const std::string label = c.query.questions.empty() ? "(none)" : c.query.questions[0].name;
    const auto action = DNSPolicy::decide(c.query, rules(c.adult));
    if (c.answered) {
      EXPECT_EQ(action, DNSAction::answer(c.query.nxdomain())) << label;
    } else {
      EXPECT_EQ(action, DNSAction::forward(c.query)) << label;
    }
    // The longer form must reach the same action, since it differs only in also returning the name
    // and verdict it found.
    const auto decision = DNSPolicy::decideWithVerdict(c.query, rules(c.adult));
    EXPECT_EQ(decision.action, action) << label;
    // Handed the name and verdict a reader of the same query found, the same decision.
    if (decision.name && decision.verdict) {
      // Skipped for queries without a usable name, which have no verdict to hand over.
      EXPECT_EQ(
          DNSPolicy::decideOnVerdict(c.query, rules(c.adult), *decision.name, *decision.verdict),
          decision)
          << label;
    }
  }
}

TEST_F(DNSPolicyTest, ADecisionCarriesTheNormalisedNameAndItsVerdict) {
  struct Case {
    wire::DNSMessage query;
    std::optional<std::string> name;
    std::optional<rules::HostVerdict> verdict;
  };
  const std::vector<Case> cases = {
      {query("WWW.Adult.Example."), "www.adult.example",
       rules::HostVerdict::blocked(rules::BlockReason::adultList)},
      {query("canary.example"), "canary.example",
       rules::HostVerdict::allow()},  // refused, not blocked
      {query("Search.Example."), "search.example", rules::HostVerdict::allow()},
      {query("mine.example"), "mine.example", rules::HostVerdict::allowListed()},
      {query("closed.example"), "closed.example",
       rules::HostVerdict::blocked(rules::BlockReason::siteSchedule)},
      {query("bad name"), std::nullopt, std::nullopt},
      {noQuestion(), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string label = c.query.questions.empty() ? "(none)" : c.query.questions[0].name;
    const auto decision = DNSPolicy::decideWithVerdict(c.query, rules());
    EXPECT_EQ(decision.name, c.name) << label;
    EXPECT_EQ(decision.verdict, c.verdict) << label;
  }
}

TEST_F(DNSPolicyTest, DecideRewritesASearchHostButRefusesABlockedOne) {
  wire::DNSMessage asked = query("Search.Example.", kAAAA);
  // Type 41 is the EDNS OPT record. It must survive the rewrite, which may change nothing but the
  // name in the question.
  asked.additional.push_back(record("", 41, 0, {}));
  const auto action = DNSPolicy::decide(asked, rules());
  wire::DNSMessage rewritten = asked;
  rewritten.questions[0].name = "safe.search.example";
  // The second argument carries the normalised original name, which respond later needs to turn
  // the answer back.
  EXPECT_EQ(action, DNSAction::forward(rewritten, "search.example"));

  // This host has a safe search entry as well as a block, and the block must win: no query leaves
  // for the safe host.
  const auto blocked = query("blockedsearch.example");
  EXPECT_EQ(DNSPolicy::decide(blocked, rules()), DNSAction::answer(blocked.nxdomain()));
}

// A report needs a block by the rules that DNS enforces, so the canary and the site closed by a
// schedule give none. The host is reported in the spelling that was asked, and the flag is set
// only for an address query from a browser. An HTTPS query keeps its reason but loses both, so one
// page visit that sends A and HTTPS queries names its host just once.
TEST_F(DNSPolicyTest, BlockReportsCarryTheHostAndBrowserOnlyForAddressQueries) {
  struct Case {
    std::string label;
    wire::DNSMessage query;
    std::optional<std::string> app;
    std::optional<DNSBlockReport> expected;
  };
  const std::vector<Case> cases = {
      {"A from a browser", query("WWW.Adult.Example."), kSafari,
       DNSBlockReport{rules::BlockReason::adultList, true, "WWW.Adult.Example."}},
      {"AAAA from another app", query("adult.example", kAAAA), "com.example.mail",
       DNSBlockReport{rules::BlockReason::adultList, false, "adult.example"}},
      {"A from an unknown app", query("mine-blocked.example"), std::nullopt,
       DNSBlockReport{rules::BlockReason::yourSite, false, "mine-blocked.example"}},
      {"HTTPS from a browser", query("adult.example", kHTTPS), kSafari,
       DNSBlockReport{rules::BlockReason::adultList, false, std::nullopt}},
      {"refused only as the canary", query("canary.example"), kSafari, std::nullopt},
      {"closed by a schedule", query("closed.example"), kSafari, std::nullopt},
      {"allowed", query("www.example.com"), kSafari, std::nullopt},
      {"no question", noQuestion(), kSafari, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DNSPolicy::blockReport(c.query, rules(), c.app), c.expected) << c.label;
    // The bare reason must exist exactly when a report does, and must agree with it.
    EXPECT_EQ(DNSPolicy::blockReason(c.query, rules()),
              c.expected ? std::optional(c.expected->reason) : std::nullopt)
        << c.label;
    // Repeats both checks from a decision already made, which spares a caller from judging the
    // query twice.
    const auto decision = DNSPolicy::decideWithVerdict(c.query, rules());
    EXPECT_EQ(DNSPolicy::blockReport(c.query, decision, c.app), c.expected) << c.label;
    EXPECT_EQ(DNSPolicy::blockReason(decision), DNSPolicy::blockReason(c.query, rules()))
        << c.label;
  }
}

TEST_F(DNSPolicyTest, FamilyQuestionOnlyForPlainAllowedAddressQueries) {
  struct Case {
    wire::DNSMessage query;
    bool adult;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {query("WWW.Example.COM."), true, "www.example.com"},
      {query("www.example.com", kAAAA), true, "www.example.com"},
      {query("www.example.com", kHTTPS), true, std::nullopt},
      {query("www.example.com"), false, std::nullopt},
      {query("family.two.example"), true, std::nullopt},  // a family resolver itself
      {query("192.0.2.53"), true, std::nullopt},
      {query("cdn.vendor.example"), true, std::nullopt},  // never asked
      {query("mine.example"), true, std::nullopt},        // allow-listed
      {query("closed.example"), true, std::nullopt},      // closed, so not plain allow
      {query("adult.example"), true, std::nullopt},
      {query("bad name"), true, std::nullopt},
      {noQuestion(), true, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string label = c.query.questions.empty() ? "(none)" : c.query.questions[0].name;
    EXPECT_EQ(DNSPolicy::familyQuestion(c.query, rules(c.adult)), c.expected) << label;
    const auto decision = DNSPolicy::decideWithVerdict(c.query, rules(c.adult));
    EXPECT_EQ(DNSPolicy::familyQuestion(c.query, decision, rules(c.adult)), c.expected) << label;
  }
}

// With safe DNS off, each query goes to the resolver it was meant for. With it on, the safe
// resolver is the default even for a query without a valid name, and only allow-listed sites and
// the configured resolvers' own hosts keep the resolver asked.
TEST_F(DNSPolicyTest, UpstreamSendsOnlyOrdinaryNamesToTheSafeResolver) {
  struct Case {
    wire::DNSMessage query;
    bool safeDNS;
    DNSUpstream expected;
  };
  const std::vector<Case> cases = {
      {query("www.example.com"), false, DNSUpstream::asked},
      {noQuestion(), false, DNSUpstream::asked},
      {query("www.example.com"), true, DNSUpstream::safeDNS},
      {noQuestion(), true, DNSUpstream::safeDNS},
      {query("bad name"), true, DNSUpstream::safeDNS},
      {query("closed.example"), true, DNSUpstream::safeDNS},
      {query("Mine.Example."), true, DNSUpstream::asked},  // the user's own allow list
      {query("safe.two.example"), true, DNSUpstream::asked},
      {query("family.one.example"), true, DNSUpstream::asked},
  };
  for (const auto& c : cases) {
    const std::string label = c.query.questions.empty() ? "(none)" : c.query.questions[0].name;
    EXPECT_EQ(DNSPolicy::upstream(c.query, rules(), c.safeDNS), c.expected)
        << label << " safeDNS=" << c.safeDNS;
    EXPECT_EQ(
        DNSPolicy::upstream(DNSPolicy::decideWithVerdict(c.query, rules()), rules(), c.safeDNS),
        c.expected)
        << label << " safeDNS=" << c.safeDNS;
  }
}

class DNSPolicyRespondTest : public DNSPolicyTest {
 protected:
  // New for each test, so size() counts only what that test has learned.
  rules::HostMap map{100};
};

// Follows one safe search query all the way: decide renames it, the upstream answers for the safe
// host, and respond restores the question and puts an alias in front, so the app sees an answer to
// what it asked.
TEST_F(DNSPolicyRespondTest, ASafeSearchAnswerShowsTheNameAskedForAliasedToTheSafeHost) {
  const wire::DNSMessage asked = query("Search.Example.", kA, 0x1234);
  // Relies on the fixture rewriting search.example, since the Forward part is dereferenced without
  // a check.
  const auto forward = *DNSPolicy::decide(asked, rules()).as<DNSAction::Forward>();
  wire::DNSMessage upstream = forward.message;
  // Unlike the query's 0x1234, to show that respond puts the app's ID back.
  upstream.id = 0x9999;
  upstream.flags = 0x8180;
  upstream.answers = {record("safe.search.example", kA, 120, {192, 0, 2, 10}),
                      record("safe.search.example", kA, 90, {192, 0, 2, 11})};

  ASSERT_TRUE(DNSPolicy::needsRewrite(upstream, forward.safeSearchFrom, asked.id));
  const auto reply = DNSPolicy::respond(asked, upstream, forward.safeSearchFrom, map, kNow);
  EXPECT_EQ(reply.id, 0x1234);
  EXPECT_EQ(reply.flags, 0x8180);
  EXPECT_EQ(reply.questions, asked.questions);
  ASSERT_EQ(reply.answers.size(), 3u);
  // The alias takes the shortest time to live of the answers, 90 of 120 and 90, so it does not
  // outlast the addresses it leads to.
  EXPECT_EQ(reply.answers[0], record("search.example", kCNAME, 90, wire("safe.search.example")));
  EXPECT_EQ(reply.answers[1], upstream.answers[0]);
  // The alias reads back as written (its data stands alone, uncompressed).
  const auto reread = wire::DNSMessage::parse(reply.encoded());
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->answers, reply.answers);
  // The safe host's addresses are learned under the name the app asked for.
  EXPECT_EQ(map.host("192.0.2.10", kNow), "search.example");
  EXPECT_EQ(map.host("192.0.2.11", kNow), "search.example");
}

// Flags 0x8183 make this an NXDOMAIN reply. With no record to take a time to live from, the alias
// gets 300 seconds, and with no address in the answer the map stays empty.
TEST_F(DNSPolicyRespondTest, ASafeSearchAnswerWithoutRecordsGetsAFiveMinuteAlias) {
  const wire::DNSMessage asked = query("search.example");
  wire::DNSMessage upstream = query("safe.search.example");
  upstream.flags = 0x8183;
  const auto reply = DNSPolicy::respond(asked, upstream, "search.example", map, kNow);
  ASSERT_EQ(reply.answers.size(), 1u);
  EXPECT_EQ(reply.answers[0].type, kCNAME);
  EXPECT_EQ(reply.answers[0].ttl, 300u);
  EXPECT_EQ(map.size(), 0u);
}

// Without a question in the reply there is no name to restore and no place for an alias, so only
// the ID is corrected. needsRewrite must still say yes, or the app would receive a reply carrying
// an ID it never sent.
TEST_F(DNSPolicyRespondTest, AnAnswerWithoutQuestionsGetsNoAliasButTheQueryId) {
  const wire::DNSMessage asked = query("search.example", kA, 0x0102);
  wire::DNSMessage upstream = noQuestion();
  upstream.flags = 0x8182;
  const auto reply = DNSPolicy::respond(asked, upstream, "search.example", map, kNow);
  EXPECT_EQ(reply.id, 0x0102);
  EXPECT_TRUE(reply.questions.empty());
  EXPECT_TRUE(reply.answers.empty());
  EXPECT_TRUE(DNSPolicy::needsRewrite(upstream, "search.example", asked.id));
}

// Five records teach two addresses. The alias and the HTTPS record hold none, and the A record
// with five bytes is passed over.
TEST_F(DNSPolicyRespondTest, OnlyAddressRecordsAreLearnedUnderTheNameAskedFor) {
  const wire::DNSMessage asked = query("WWW.Example.com.");
  wire::DNSMessage upstream = asked;
  upstream.flags = 0x8180;
  upstream.answers = {
      record("www.example.com", kCNAME, 300, wire("cdn.example.net")),
      record("cdn.example.net", kA, 30, {198, 51, 100, 1}),
      record("cdn.example.net", kAAAA, 7200,
             {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
      record("cdn.example.net", kA, 300, {198, 51, 100, 2, 9}),  // not 4 bytes
      record("cdn.example.net", kHTTPS, 300, {0, 1, 0}),
  };
  const auto reply = DNSPolicy::respond(asked, upstream, std::nullopt, map, kNow);
  // The limits on time to live apply only to the map: the app still gets the 30 and 7200 seconds
  // of the upstream.
  EXPECT_EQ(reply, upstream);
  EXPECT_FALSE(DNSPolicy::needsRewrite(upstream, std::nullopt, asked.id));
  EXPECT_EQ(map.size(), 2u);
  // Time to live kept within a minute and an hour.
  EXPECT_EQ(map.host("198.51.100.1", kNow.adding(59)), "www.example.com");
  EXPECT_EQ(map.host("198.51.100.1", kNow.adding(60)), std::nullopt);
  // The map is keyed by address text, with IPv6 written as eight groups without leading zeros and
  // without the :: short form.
  EXPECT_EQ(map.host("2001:db8:0:0:0:0:0:1", kNow.adding(3599)), "www.example.com");
  EXPECT_EQ(map.host("2001:db8:0:0:0:0:0:1", kNow.adding(3600)), std::nullopt);
}

// What counts is the name in the query. The upstream's question and answer are both valid here,
// yet nothing may be stored.
TEST_F(DNSPolicyRespondTest, NothingIsLearnedForAQueryWithoutAName) {
  wire::DNSMessage upstream = query("www.example.com");
  upstream.answers = {record("www.example.com", kA, 300, {198, 51, 100, 1})};
  DNSPolicy::respond(noQuestion(), upstream, std::nullopt, map, kNow);
  DNSPolicy::respond(query("bad name"), upstream, std::nullopt, map, kNow);
  EXPECT_EQ(map.size(), 0u);
}

// Three things each force a rewrite: an ID other than the query's, a safe search name to restore,
// and encrypted hello keys in an HTTPS record. When no ID is given, IDs are not compared.
TEST_F(DNSPolicyRespondTest, NeedsRewriteForEncryptedHelloKeysAndForeignIds) {
  wire::DNSMessage plain = query("www.example.com", kHTTPS, 0x0AAA);
  plain.flags = 0x8180;
  // Priority 1, the root as target, alpn "h2".
  plain.answers = {record("www.example.com", kHTTPS, 300, {0, 1, 0, 0, 1, 0, 3, 2, 'h', '2'})};
  wire::DNSMessage withKeys = plain;
  // The same, with an ech parameter (key 5) after it.
  withKeys.answers[0].data = {0, 1, 0, 0, 1, 0, 3, 2, 'h', '2', 0, 5, 0, 2, 0xAB, 0xCD};

  EXPECT_FALSE(DNSPolicy::needsRewrite(plain, std::nullopt, 0x0AAA));
  EXPECT_FALSE(DNSPolicy::needsRewrite(plain, std::nullopt, std::nullopt));
  EXPECT_TRUE(DNSPolicy::needsRewrite(plain, std::nullopt, 0x0BBB));
  EXPECT_TRUE(DNSPolicy::needsRewrite(plain, "www.example.com", 0x0AAA));
  EXPECT_TRUE(DNSPolicy::needsRewrite(withKeys, std::nullopt, 0x0AAA));

  const auto reply = DNSPolicy::respond(query("www.example.com", kHTTPS, 0x0AAA), withKeys,
                                        std::nullopt, map, kNow);
  // Only the ech parameter is cut out. The priority, target and alpn bytes before it must stay as
  // they were, which leaves exactly the plain reply.
  EXPECT_EQ(reply, plain);
}

// An address is learned only if its owner name can be reached from the name asked for through the
// reply's own aliases. This keeps a reply about one site from teaching addresses for an unrelated
// owner such as bank.example. Order does not matter, so a single pass from top to bottom would
// fail the row with its chain reversed, and the looping row must still come to an end.
TEST_F(DNSPolicyRespondTest, OnlyAddressesOnTheAliasChainFromTheNameAskedForAreLearned) {
  const platform::Bytes v4{198, 51, 100, 7};
  struct Case {
    std::string label;
    std::vector<wire::DNSMessage::Record> answers;
    bool learned;
  };
  const std::vector<Case> cases = {
      {"the name itself", {record("www.example.com", kA, 300, v4)}, true},
      {"the name in another spelling", {record("WWW.Example.Com.", kA, 300, v4)}, true},
      {"a name never asked about", {record("bank.example", kA, 300, v4)}, false},
      {"at the end of a chain",
       {record("www.example.com", kCNAME, 300, wire("a.example.net")),
        record("A.example.net", kCNAME, 300, wire("b.example.net")),
        record("b.example.net", kA, 300, v4)},
       true},
      {"a chain listed out of order",
       {record("b.example.net", kA, 300, v4),
        record("a.example.net", kCNAME, 300, wire("b.example.net")),
        record("www.example.com", kCNAME, 300, wire("a.example.net"))},
       true},
      {"an alias of another name",
       {record("www.example.com", kCNAME, 300, wire("a.example.net")),
        record("bank.example", kCNAME, 300, wire("b.example.net")),
        record("b.example.net", kA, 300, v4)},
       false},
      {"an alias pointing back at the name",
       {record("www.example.com", kCNAME, 300, wire("a.example.net")),
        record("a.example.net", kCNAME, 300, wire("www.example.com")),
        record("bank.example", kA, 300, v4)},
       false},
      {"alias data that is not a name",
       {record("www.example.com", kCNAME, 300, {3, 'a', 'b'}), record("ab", kA, 300, v4)},
       false},
  };
  for (const auto& c : cases) {
    // A new map for each case, since an address learned by an earlier row would make a later one
    // look learned.
    rules::HostMap fresh{100};
    wire::DNSMessage upstream = query("www.example.com");
    upstream.flags = 0x8180;
    upstream.answers = c.answers;
    DNSPolicy::respond(query("www.example.com"), upstream, std::nullopt, fresh, kNow);
    EXPECT_EQ(fresh.host("198.51.100.7", kNow),
              c.learned ? std::optional<std::string>("www.example.com") : std::nullopt)
        << c.label;
    EXPECT_EQ(fresh.size(), c.learned ? 1u : 0u) << c.label;
    // Learning alone, for an answer passed on unchanged, teaches the same.
    rules::HostMap learned{100};
    // learn is the path for a reply that needs no rewrite. It must store the same as respond, or
    // the map would depend on which path a reply took.
    DNSPolicy::learn(query("www.example.com"), upstream, learned, kNow);
    EXPECT_EQ(learned.host("198.51.100.7", kNow), fresh.host("198.51.100.7", kNow)) << c.label;
    EXPECT_EQ(learned.size(), fresh.size()) << c.label;
    // The lesson, worked out before the map is touched, holds exactly that.
    const auto lesson = DNSPolicy::lesson(query("www.example.com"), upstream);
    EXPECT_EQ(lesson.host, "www.example.com") << c.label;
    using Addresses = std::vector<DNSAddressLesson::Address>;
    const Addresses expected = c.learned ? Addresses{{"198.51.100.7", 300}} : Addresses{};
    // The lesson keeps its host even when no address qualifies, so an empty address list, not a
    // missing host, means there is nothing to learn.
    EXPECT_EQ(lesson.addresses, expected) << c.label;
  }
}

// The chain is one alias longer than the limit allows. The address at n(links - 1) is
// maxAliasChain aliases away and is still learned; the one at n(links) is a step further and is
// not. Changing the limit moves both ends, because the names are derived from it.
TEST_F(DNSPolicyRespondTest, AnAliasChainIsFollowedOnlySoFar) {
  wire::DNSMessage upstream = query("n0.example");
  const std::size_t links = DNSPolicy::maxAliasChain + 1;
  for (std::size_t i = 0; i < links; ++i) {
    upstream.answers.push_back(record("n" + std::to_string(i) + ".example", kCNAME, 300,
                                      wire("n" + std::to_string(i + 1) + ".example")));
  }
  upstream.answers.push_back(
      record("n" + std::to_string(links - 1) + ".example", kA, 300, {192, 0, 2, 1}));
  upstream.answers.push_back(
      record("n" + std::to_string(links) + ".example", kA, 300, {192, 0, 2, 2}));
  DNSPolicy::respond(query("n0.example"), upstream, std::nullopt, map, kNow);
  EXPECT_EQ(map.host("192.0.2.1", kNow), "n0.example");
  EXPECT_EQ(map.host("192.0.2.2", kNow), std::nullopt);
}

// After a rewrite the chain starts at the safe host, the name the upstream was really asked for,
// while its addresses are stored under the name the app used. The record for bank.example is off
// that chain and stays unlearned.
TEST_F(DNSPolicyRespondTest, AfterARewriteTheSafeHostsChainIsLearnedButNothingElse) {
  const wire::DNSMessage asked = query("search.example");
  const auto forward = *DNSPolicy::decide(asked, rules()).as<DNSAction::Forward>();
  wire::DNSMessage upstream = forward.message;
  upstream.flags = 0x8180;
  upstream.answers = {record("safe.search.example", kCNAME, 300, wire("edge.example.net")),
                      record("edge.example.net", kA, 300, {192, 0, 2, 20}),
                      record("bank.example", kA, 300, {192, 0, 2, 21})};
  DNSPolicy::respond(asked, upstream, forward.safeSearchFrom, map, kNow);
  EXPECT_EQ(map.host("192.0.2.20", kNow), "search.example");
  EXPECT_EQ(map.host("192.0.2.21", kNow), std::nullopt);
}

}  // namespace
}  // namespace netext::verdict
