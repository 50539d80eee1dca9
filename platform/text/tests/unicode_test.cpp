#include "platform/text/unicode.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform::text {
namespace {

// Suites are named after the target so that `ctest -R platform_text` selects them.

struct TextCase {
  std::string input;
  std::string expected;
};

// Readable names for failure messages: bytes as escapes when not printable.
std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    }
  }
  return out;
}

TEST(platform_text_unicode, TrimmedRemovesWhiteSpaceAndLineBreaksAtBothEnds) {
  const std::vector<TextCase> cases = {
      {"", ""},
      {" \t\n\r\v\f ", ""},
      {"\u00A0\u2003\u3000\u0085\u2028\u2029", ""},
      {"  hello  ", "hello"},
      {"\r\nx y\t", "x y"},
      {"\u00A0x\u3000", "x"},
      {"\u0085\u2028x\u00A0y\u2029", "x\u00A0y"},
      {"\u202F\u00E9\u205F", "\u00E9"},
      {"\u1680a\u2000\u200A", "a"},
      // Zero-width space and the byte order mark are not white space.
      {"\u200Bx\u200B", "\u200Bx\u200B"},
      {"\uFEFFx", "\uFEFFx"},
      {"x", "x"},
      // Ill-formed bytes read as U+FFFD, which is not white space.
      {" \xFF"
       "a ",
       "\uFFFD"
       "a"},
      {" \xC3", "\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trimmed(c.input), c.expected) << shown(c.input);
  }
}

TEST(platform_text_unicode, IsWhiteSpaceFollowsTheWhiteSpaceProperty) {
  for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680',
                     U'\u2000', U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
    EXPECT_TRUE(isWhiteSpace(c)) << static_cast<unsigned>(c);
  }
  for (char32_t c : {U'a', U'\u200B', U'\uFEFF', U'\u180E', char32_t{0x110000}}) {
    EXPECT_FALSE(isWhiteSpace(c)) << static_cast<unsigned>(c);
  }
}

TEST(platform_text_unicode, LowercasedUsesFullRootLocaleMapping) {
  const std::vector<TextCase> cases = {
      {"", ""},
      {"Shop.Example.COM", "shop.example.com"},
      {"@SomeName-1_x", "@somename-1_x"},
      {"\u00C0\u00C9\u00CE", "\u00E0\u00E9\u00EE"},
      // Dotted capital I keeps its dot as a combining mark.
      {"\u0130", "i\u0307"},
      // Root locale: plain I is i, not the dotless Turkish one.
      {"I", "i"},
      // Final sigma.
      {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"},
      {"\u00DF", "\u00DF"},
      {"\u0410\u0411\u0412", "\u0430\u0431\u0432"},
      {"A\xC3", "a\uFFFD"},
      {"\xE2\x82\xACX\xFF", "\u20ACx\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lowercased(c.input), c.expected) << shown(c.input);
  }
}

TEST(platform_text_unicode, UppercasedUsesFullRootLocaleMapping) {
  const std::vector<TextCase> cases = {
      {"", ""},
      {"abc-1", "ABC-1"},
      {"\u00DF", "SS"},
      {"stra\u00DFe", "STRASSE"},
      {"\uFB01", "FI"},
      {"i", "I"},
      {"\u00E9", "\u00C9"},
      {"\u01C6", "\u01C4"},
      {"a\x80", "A\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uppercased(c.input), c.expected) << shown(c.input);
  }
}

TEST(platform_text_unicode, CharacterCountCountsExtendedGraphemeClusters) {
  const struct {
    std::string input;
    std::size_t expected;
  } cases[] = {
      {"", 0},
      {"   ", 3},
      {"abc", 3},
      {"\r\n", 1},
      {"a\r\nb\n\r", 5},
      {"e\u0301", 1},
      {"\u00E9", 1},
      {"q\u0307\u0323", 1},
      {"\U0001F1E9\U0001F1EA", 1},                                        // flag
      {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 2},                    // two flags
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 1},  // family
      {"\U0001F44D\U0001F3FD", 1},                                        // skin tone
      {"\u1112\u1161\u11AB", 1},                                          // Hangul jamo
      {"a\u0301b\u0302", 2},
      {"\xFF\xFE", 2},  // two replacement characters
      {"x\xE2\x82", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(characterCount(c.input), c.expected) << shown(c.input);
  }
}

TEST(platform_text_unicode, CharactersSplitsIntoClusters) {
  EXPECT_EQ(characters(""), std::vector<std::string>{});
  EXPECT_EQ(characters("ae\u0301\U0001F1E9\U0001F1EA\r\n"),
            (std::vector<std::string>{"a", "e\u0301", "\U0001F1E9\U0001F1EA", "\r\n"}));
  EXPECT_EQ(characters("a\xC0"), (std::vector<std::string>{"a", "\uFFFD"}));
}

TEST(platform_text_unicode, CharacterOffsetsIndexTheTextItself) {
  using Offsets = std::vector<std::size_t>;
  const struct {
    std::string input;
    Offsets expected;
  } cases[] = {
      {"", {0}},
      {"ab\r\nc", {0, 1, 2, 4, 5}},
      {"ae\u0301\U0001F1E9\U0001F1EAx", {0, 1, 4, 12, 13}},
      // Ill-formed: byte by byte, never the repaired text's offsets.
      {"a\xC0\xC1", {0, 1, 2, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(characterOffsets(c.input), c.expected) << shown(c.input);
}

TEST(platform_text_unicode, PrefixCutsAtClusterBoundaries) {
  const std::string text = "ae\u0301\U0001F1E9\U0001F1EAx";
  EXPECT_EQ(prefix(text, 0), "");
  EXPECT_EQ(prefix(text, 2), "ae\u0301");
  EXPECT_EQ(prefix(text, 3), "ae\u0301\U0001F1E9\U0001F1EA");
  EXPECT_EQ(prefix(text, 4), text);
  EXPECT_EQ(prefix(text, 100), text);
  EXPECT_EQ(prefix("", 3), "");
}

TEST(platform_text_unicode, CanonicalEquivalence) {
  const struct {
    std::string a;
    std::string b;
    bool equal;
  } cases[] = {
      {"", "", true},
      {"\u00E9", "e\u0301", true},
      {"caf\u00E9", "cafe\u0301", true},
      {"\u00C5", "A\u030A", true},
      {"\u212B", "\u00C5", true},                // Angstrom sign is a singleton
      {"q\u0307\u0323", "q\u0323\u0307", true},  // combining marks reorder
      {"\u00E9", "e", false},
      {"\uFB01", "fi", false},  // compatibility only
      {"a", "A", false},
      {"\xFF", "\xFF", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(canonicallyEqual(c.a, c.b), c.equal) << shown(c.a) << " vs " << shown(c.b);
    EXPECT_EQ(canonicallyEqual(c.b, c.a), c.equal) << shown(c.b) << " vs " << shown(c.a);
    EXPECT_EQ(canonicalCompare(c.a, c.b) == 0, c.equal) << shown(c.a) << " vs " << shown(c.b);
  }
  EXPECT_TRUE(canonicalCompare("a", "b") < 0);
  EXPECT_TRUE(canonicalCompare("e", "e\u0301") < 0);
  EXPECT_TRUE(canonicalCompare("\u00E9", "z") > 0);
}

TEST(platform_text_unicode, NormalisationForms) {
  EXPECT_EQ(toNFC("e\u0301"), "\u00E9");
  EXPECT_EQ(toNFD("\u00E9"), "e\u0301");
  EXPECT_EQ(toNFC("\u212B"), "\u00C5");
  EXPECT_EQ(toNFD("\u1100\u1161"), "\u1100\u1161");
  EXPECT_EQ(toNFC("\u1100\u1161"), "\uAC00");
  EXPECT_EQ(toNFC(""), "");
  EXPECT_EQ(toNFC("plain"), "plain");
  EXPECT_EQ(toNFC("e\u0301\xFF"), "\u00E9\uFFFD");
}

TEST(platform_text_unicode, IllFormedUtf8IsDetectedAndReplacedByMaximalSubparts) {
  const struct {
    std::string input;
    bool valid;
    std::string repaired;
  } cases[] = {
      {"", true, ""},
      {"abc", true, "abc"},
      {std::string("a\0b", 3), true, std::string("a\0b", 3)},
      {"\u00E9\U0001F600", true, "\u00E9\U0001F600"},
      {"\x80", false, "\uFFFD"},
      {"a\x80"
       "b",
       false,
       "a\uFFFD"
       "b"},
      {"\xC3", false, "\uFFFD"},
      {"\xC0\xAF", false, "\uFFFD\uFFFD"},                      // overlong
      {"\xE2\x82", false, "\uFFFD"},                            // truncated, one subpart
      {"\xF0\x9F\x98", false, "\uFFFD"},                        // truncated four-byte form
      {"\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", false, "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xFF\xFE", false, "\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isValidUtf8(c.input), c.valid) << shown(c.input);
    EXPECT_EQ(repairedUtf8(c.input), c.repaired) << shown(c.input);
    EXPECT_TRUE(isValidUtf8(repairedUtf8(c.input))) << shown(c.input);
    // Every operation reads the text as its repaired form.
    EXPECT_EQ(lowercased(c.input), lowercased(c.repaired)) << shown(c.input);
    EXPECT_EQ(trimmed(c.input), trimmed(c.repaired)) << shown(c.input);
    EXPECT_EQ(characterCount(c.input), characterCount(c.repaired)) << shown(c.input);
    EXPECT_TRUE(canonicallyEqual(c.input, c.repaired)) << shown(c.input);
  }
}

}  // namespace
}  // namespace platform::text
