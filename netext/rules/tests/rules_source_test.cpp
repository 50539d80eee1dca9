/*
 * Checks how a JSON rules source becomes a signed bundle. RulesSource::read parses the text into a
 * writer whose fields can be inspected, build signs it, and RuleBundle::read opens the result with
 * the matching public key. The remaining tests cover the smallest accepted source and the inputs
 * for which read throws instead of returning a writer.
 */
#include "netext/rules/rules_source.hpp"

#include <gtest/gtest.h>

#include <string>

#include "netext/rules/rule_bundle.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::rules {
namespace {

platform::Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(RulesSourceTest, ListsReadBackFromTheSignedBundle) {
  // Mixed case and the trailing dot are there to be normalized: Only.Example. must be stored as
  // only.example, and the safeSearch key is lowered too.
  const auto writer = RulesSource::read(bytesOf(R"({
      "rulesVersion": 42, "createdAtMs": 1000,
      "exactHosts": ["Only.Example."], "suffixHosts": ["adult.example"],
      "allowHosts": ["fine.example"], "dohHosts": ["doh.example"],
      "safeSearch": {"Search.Example": "safe.search.example"},
      "hostKeywords": ["porn", "!sporno"],
      "torRelays": ["192.0.2.0/24"], "encryptedDNSAddresses": ["198.51.100.1 443"]})"),
                                        SipHash24{3, 4});
  EXPECT_EQ(writer.rulesVersion, 42u);
  EXPECT_EQ(writer.createdAtMs, 1000u);
  EXPECT_EQ(writer.key, (SipHash24{3, 4}));
  EXPECT_TRUE(writer.exactHosts.count("only.example"));
  EXPECT_EQ(writer.safeSearch.at("search.example"), "safe.search.example");
  // The leading exclamation mark stays part of the keyword, and the order of the list is kept.
  EXPECT_EQ(writer.hostKeywords, (std::vector<std::string>{"porn", "!sporno"}));
  // torRelays and encryptedDNSAddresses end up in one list, one entry from each.
  ASSERT_EQ(writer.blockedAddresses.size(), 2u);

  const auto pair = platform::crypto::ed25519::generateKeyPair();
  // The reader takes a list of accepted public keys, so the bundle opens only because this list
  // holds the partner of the signing key.
  const std::vector<platform::Bytes> keys = {{pair.publicKey.begin(), pair.publicKey.end()}};
  const auto bundle = RuleBundle::read(writer.build(pair.privateKey), keys);
  EXPECT_EQ(bundle->rulesVersion(), 42u);
  EXPECT_TRUE(bundle->contains("only.example", RuleBundle::Section::exactHosts));
  EXPECT_TRUE(bundle->contains("www.adult.example", RuleBundle::Section::suffixHosts));
  EXPECT_TRUE(bundle->contains("fine.example", RuleBundle::Section::allowHosts));
  EXPECT_TRUE(bundle->contains("x.doh.example", RuleBundle::Section::dohHosts));
}

TEST(RulesSourceTest, OnlyTheVersionIsRequired) {
  // Absent lists read as empty, whereas a list that is present but malformed is refused.
  const auto writer = RulesSource::read(bytesOf(R"({"rulesVersion": 1})"), SipHash24{});
  EXPECT_EQ(writer.rulesVersion, 1u);
  EXPECT_TRUE(writer.suffixHosts.empty());
  EXPECT_TRUE(writer.blockedAddresses.empty());
}

TEST(RulesSourceTest, RefusesWhatWouldSilentlyShortenTheRules) {
  // Each source is paired with text that the error must mention, either the key or the offending
  // entry. One bad entry fails the whole source; skipping it would leave a rule out unnoticed. In
  // the address cases 300 exceeds the 255 of an IPv4 part, and 99999 exceeds 65535, the highest
  // port.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "rules source"},
      {"[]", "rules source"},
      {R"({})", "rulesVersion"},
      {R"({"rulesVersion": -1})", "rulesVersion"},
      {R"({"rulesVersion": 1, "suffixHosts": "adult.example"})", "suffixHosts"},
      {R"({"rulesVersion": 1, "suffixHosts": ["bad host!"]})", "bad host!"},
      {R"({"rulesVersion": 1, "safeSearch": {"a.example": ""}})", "safeSearch"},
      {R"({"rulesVersion": 1, "hostKeywords": [""]})", "hostKeywords"},
      {R"({"rulesVersion": 1, "torRelays": ["300.1.1.1"]})", "300.1.1.1"},
      {R"({"rulesVersion": 1, "encryptedDNSAddresses": ["1.1.1.1 99999"]})", "99999"},
  };
  for (const auto& [text, mentions] : cases) {
    SCOPED_TRACE(text);
    try {
      RulesSource::read(bytesOf(text), SipHash24{});
      // Reached only when read did not throw. The failure is recorded without ending the test, so
      // the later cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const RulesSource::Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(mentions), std::string::npos) << failure.what();
    }
  }
}

}  // namespace
}  // namespace netext::rules
