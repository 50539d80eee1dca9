/*
 * Pins down how host names are brought to one form or refused, and how a name is split into its
 * parents. Normalising has two forms, one returning its own string and one working in a caller's
 * buffer, and the main table runs both over the same inputs so that they cannot drift apart. The
 * remaining tests cover the length limit, an embedded NUL and the walk from a host to its last
 * label.
 */
#include "netext/wire/host_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace netext::wire {
namespace {

struct NormalisationCase {
  std::string input;
  // An empty optional means the input must be refused.
  std::optional<std::string> expected;
};

TEST(HostName, NormalisesOrRefuses) {
  // The last two rows mark the label limit: 63 bytes pass and 64 do not. Non-ASCII input is
  // refused unless trimming or lower-casing turns it into plain ASCII, as with the Kelvin sign.
  const std::vector<NormalisationCase> cases = {
      {"example.com", "example.com"},
      {"WWW.Example.COM.", "www.example.com"},
      {" \t\r\nexample.com\n ", "example.com"},
      {"localhost", "localhost"},
      {"a-.-b._srv.x_y.com", "a-.-b._srv.x_y.com"},  // edge hyphens and underscores pass
      {"xn--bcher-kva.example", "xn--bcher-kva.example"},
      {"\u00a0example.com\u2028", "example.com"},  // Unicode spaces are trimmed too
      {"\u212Aey.com", "key.com"},                 // the Kelvin sign lower-cases to "k"
      {"example.com..", std::nullopt},             // only one trailing dot goes
      {"example..com", std::nullopt},
      {".example.com", std::nullopt},
      {"exa mple.com", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"   ", std::nullopt},
      {"bücher.de", std::nullopt},
      {"exa!mple.com", std::nullopt},
      {"example.com/path", std::nullopt},
      {"\xff\xfe.com", std::nullopt},
      {std::string(63, 'a') + ".com", std::string(63, 'a') + ".com"},
      {std::string(64, 'a') + ".com", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostName::normalised(c.input), c.expected) << '"' << c.input << '"';
    HostName::Buffer buffer;
    const auto inBuffer = HostName::normalised(c.input, buffer);
    // The buffer form yields a view, so it is copied into a string to compare with the same
    // expected value.
    EXPECT_EQ(inBuffer ? std::optional<std::string>(std::string(*inBuffer)) : std::nullopt,
              c.expected)
        << "buffer form of \"" << c.input << '"';
  }
}

TEST(HostName, EmbeddedNulIsRefused) {
  // The explicit length of 12 keeps the NUL and what follows; without it the string would end at
  // "exa".
  const std::string text("exa\0mple.com", 12);
  EXPECT_EQ(HostName::normalised(text), std::nullopt);
}

// 253 bytes is the longest name; the limit counts after the trailing dot is removed.
TEST(HostName, LengthLimitCountsWithoutTheTrailingDot) {
  std::string longest;
  while (longest.size() < 253) longest += (longest.empty() ? "" : ".") + std::string(9, 'a');
  // The loop adds nine-letter labels and stops at 259 bytes. Cutting to 253 leaves a last label of
  // "aaa", so the name does not end in a dot.
  longest.resize(253);
  ASSERT_NE(longest.back(), '.');
  ASSERT_TRUE(HostName::isNormalised(longest));
  EXPECT_EQ(HostName::normalised(longest), longest);
  EXPECT_EQ(HostName::normalised(longest + "."), longest);
  // Spaces have to go before the dot is looked for, since here the dot is not the last byte.
  EXPECT_EQ(HostName::normalised(" " + longest + ". "), longest);
  // The last label only grows to "aaab", so the total of 254 is the sole reason for refusal.
  const std::string tooLong = longest + "b";
  EXPECT_EQ(HostName::normalised(tooLong), std::nullopt);
  EXPECT_EQ(HostName::normalised(tooLong + "."), std::nullopt);
  HostName::Buffer buffer;
  EXPECT_EQ(HostName::normalised(tooLong + ".", buffer), std::nullopt);
  EXPECT_EQ(HostName::normalised(longest + ".", buffer), std::optional<std::string_view>(longest));
}

TEST(HostName, SuffixesRunFromTheHostToItsLastLabel) {
  EXPECT_EQ(
      HostName::suffixes("a.b.example.com"),
      (std::vector<std::string_view>{"a.b.example.com", "b.example.com", "example.com", "com"}));
  // A name with a single label is its own only suffix, which matches parent finding nothing above
  // "com".
  EXPECT_EQ(HostName::suffixes("localhost"), (std::vector<std::string_view>{"localhost"}));
  EXPECT_EQ(HostName::parent("com"), std::nullopt);
  EXPECT_EQ(HostName::parent("example.com"), std::optional<std::string_view>("com"));
}

}  // namespace
}  // namespace netext::wire
