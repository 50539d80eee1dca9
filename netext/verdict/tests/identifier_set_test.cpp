#include "netext/verdict/identifier_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "netext/verdict/browser_identity.hpp"
#include "netext/verdict/vpn_identity.hpp"

namespace netext::verdict {
namespace {

using LetterCase = IdentifierSet::LetterCase;

// The plain scan of the list that the set stands in for.
bool scanMatches(std::span<const std::string_view> entries, LetterCase letterCase,
                 std::string_view identifier) {
  const bool anyCase = letterCase == LetterCase::any;
  const std::string id = anyCase ? BrowserIdentity::lowered(identifier) : std::string(identifier);
  return std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) {
    const std::string wanted = anyCase ? BrowserIdentity::lowered(entry) : std::string(entry);
    return BrowserIdentity::matchesEntry(id, wanted);
  });
}

std::string upper(std::string text) {
  for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

// Identifiers around every entry: the entry, its case variants, descendants, near misses on
// both sides and at the dots.
std::vector<std::string> probesAround(std::span<const std::string_view> entries) {
  std::vector<std::string> probes{"", ".", "..", "com", "com.", "x", "tor"};
  for (const std::string_view view : entries) {
    const std::string entry(view);
    const std::string stem = entry.ends_with('.') ? entry.substr(0, entry.size() - 1) : entry;
    for (const std::string& base : {entry, stem}) {
      probes.push_back(base);
      probes.push_back(upper(base));
      probes.push_back(base + ".helper");
      probes.push_back(base + "..x");
      probes.push_back(upper(base) + ".Helper");
      probes.push_back(base + "x");
      probes.push_back(base + "-x.y");
      probes.push_back(base.substr(0, base.size() - 1));
      probes.push_back("x" + base);
      probes.push_back("a." + base);
    }
    // One letter changed in the middle: the same length and dots, a different text.
    std::string changed = entry;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'q' ? 'r' : 'q';
    probes.push_back(changed);
  }
  return probes;
}

TEST(IdentifierSet, AgreesWithTheScanOfEachList) {
  const struct {
    const char* name;
    std::span<const std::string_view> entries;
    LetterCase letterCase;
  } lists[] = {
      {"others", BrowserIdentity::others, LetterCase::any},
      {"supported", BrowserIdentity::supported, LetterCase::exact},
      {"vpn", VPNIdentity::known, LetterCase::any},
  };
  for (const auto& list : lists) {
    const IdentifierSet set(list.entries, list.letterCase);
    std::size_t matched = 0;
    for (const std::string& probe : probesAround(list.entries)) {
      const bool expected = scanMatches(list.entries, list.letterCase, probe);
      EXPECT_EQ(set.matches(probe), expected) << list.name << ": " << probe;
      matched += expected ? 1 : 0;
    }
    EXPECT_GT(matched, list.entries.size()) << list.name;
  }
}

TEST(IdentifierSet, Table) {
  static constexpr std::array<std::string_view, 4> entries{"com.Example.App", "org.family.", "solo",
                                                           "a.b.c"};
  const IdentifierSet exact(entries, LetterCase::exact);
  const IdentifierSet anyCase(entries, LetterCase::any);
  const struct {
    std::string id;
    bool exact;
    bool anyCase;
  } cases[] = {
      {"com.Example.App", true, true},
      {"com.example.app", false, true},
      {"com.Example.App.Helper", true, true},  // a dotted descendant
      {"com.Example.AppX", false, false},      // not at a dot
      {"com.Example", false, false},           // a parent of an entry
      {"org.family.", true, true},             // the family itself
      {"org.family.anything.else", true, true},
      {"ORG.FAMILY.X", false, true},
      {"org.family", false, false},  // the family's prefix without its dot
      {"org.familyx.y", false, false},
      {"solo", true, true},
      {"SOLO", false, true},
      {"solo.", true, true},  // an empty descendant still follows a dot
      {"solo-daemon", false, false},
      {"a.b.c", true, true},
      {"a.b", false, false},
      {"x.a.b.c", false, false},  // entries match from the start only
      {"", false, false},
      // The Kelvin sign lower-cases to "k": only a comparison in any case sees it.
      {"com.Example.App.\xE2\x84\xAA", true, true},
      {"SOL\xE2\x84\xAA", false, false},
      {"com.\xE2\x84\xAA"
       "xample.app",
       false, false},
      // Longer than the lowering buffer on the stack.
      {"ORG.FAMILY." + std::string(300, 'X'), false, true},
      {"solo." + std::string(300, 'x'), true, true},
      {std::string(300, 'x') + ".solo", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exact.matches(c.id), c.exact) << c.id;
    EXPECT_EQ(anyCase.matches(c.id), c.anyCase) << c.id;
    EXPECT_EQ(exact.matches(c.id), scanMatches(entries, LetterCase::exact, c.id)) << c.id;
    EXPECT_EQ(anyCase.matches(c.id), scanMatches(entries, LetterCase::any, c.id)) << c.id;
  }
}

TEST(IdentifierSet, ManyEntriesSharingLengthsAndPrefixes) {
  // Enough entries of equal length to collide in the slots; each is still found, and only it.
  std::vector<std::string> texts;
  for (int i = 0; i < 500; ++i) texts.push_back("com.vendor" + std::to_string(1000 + i) + ".app");
  texts.push_back("com.vendor.");
  const std::vector<std::string_view> entries(texts.begin(), texts.end());
  const IdentifierSet set(entries, LetterCase::exact);
  for (int i = 0; i < 500; ++i) {
    const std::string id = "com.vendor" + std::to_string(1000 + i) + ".app";
    EXPECT_TRUE(set.matches(id)) << id;
    EXPECT_TRUE(set.matches(id + ".x")) << id;
    EXPECT_FALSE(set.matches(id + "x")) << id;
  }
  EXPECT_FALSE(set.matches("com.vendor1500.app"));
  EXPECT_FALSE(set.matches("com.vendor"));
  EXPECT_TRUE(set.matches("com.vendor.anything"));
}

}  // namespace
}  // namespace netext::verdict
