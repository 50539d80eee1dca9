#include "netext/rules/host_keywords.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace netext::rules {
namespace {

using Anchor = HostKeywords::Anchor;

TEST(HostKeywords, BuildsRulesFromTheirSyntax) {
  const HostKeywords keywords{"Sex",    "^porn",    "=xxx",      "!essex", "!^sussex",
                              "ad-ult", "bad word", "caf\u00e9", "",       "^",
                              "!",      "--",       "\u212Aink"};
  EXPECT_EQ(keywords.matches(), (std::vector<HostKeywords::Rule>{{"sex", Anchor::anywhere},
                                                                 {"porn", Anchor::wordStart},
                                                                 {"xxx", Anchor::wholeWord},
                                                                 {"adult", Anchor::anywhere},
                                                                 {"kink", Anchor::anywhere}}));
  EXPECT_EQ(keywords.exceptions(),
            (std::vector<HostKeywords::Rule>{{"essex", Anchor::anywhere},
                                             {"sussex", Anchor::wordStart}}));
  EXPECT_EQ(keywords.matches()[1].text(), "^porn");
  EXPECT_EQ(keywords.matches()[2].text(), "=xxx");
  EXPECT_EQ(keywords.exceptions()[0].text(), "essex");  // no mark for exceptions
}

struct MatchCase {
  std::vector<std::string> words;
  std::string host;
  std::optional<std::string> rule;  // the matching rule's text
};

TEST(HostKeywords, MatchesWordAware) {
  const std::vector<MatchCase> cases = {
      // Labels that are never searched.
      {{"porn"}, "porn", std::nullopt},          // one label: nothing to search
      {{"porn"}, "example.porn", std::nullopt},  // the top-level label
      {{"porn"}, "porn.example.com", "porn"},
      {{"www"}, "www.example.com", std::nullopt},  // a leading www label is skipped
      {{"www"}, "www2.www.com", "www"},            // ... but only the first one
      {{"porn"}, "www123.porn.com", "porn"},       // middle labels still searched
      {{"w1"}, "www1.example.com", std::nullopt},
      {{"porn"}, "xn--porn-abc.example.com", std::nullopt},
      {{"xn"}, "xn--abc.example.com", std::nullopt},
      // Word starts.
      {{"^porn"}, "superporn.com", std::nullopt},
      {{"^porn"}, "porn-hub.com", "^porn"},
      {{"^porn"}, "super-porn.com", "^porn"},
      {{"^porn"}, "12porn.com", "^porn"},  // a digit run ends a word
      {{"porn"}, "superporn.com", "porn"},
      // Whole words.
      {{"=sex"}, "sex123.com", "=sex"},
      {{"=sex"}, "sexy.com", std::nullopt},
      {{"=sex"}, "my-sex-shop.com", "=sex"},
      {{"=sex"}, "mysex.com", std::nullopt},
      {{"=ab12"}, "ab12.com", "=ab12"},
      // Hyphens neither hide nor split a word.
      {{"adult"}, "ad-ult.com", "adult"},
      {{"=adult"}, "ad-ult.com", "=adult"},     // a boundary inside does not matter
      {{"adult"}, "a.dult.com", std::nullopt},  // never across labels
      // Exceptions cancel only occurrences wholly inside them.
      {{"sex", "!essex"}, "essex.com", std::nullopt},
      {{"sex", "!essex"}, "essex-sex.com", "sex"},
      {{"sex", "!essex"}, "essexsex.com", "sex"},
      {{"sex", "!sexy"}, "sexy.com", std::nullopt},
      {{"sex", "!^sussex"}, "sussex.com", std::nullopt},
      {{"sex", "!^sussex"}, "xsussex.com", "sex"},  // the exception's own anchor holds
      {{"sex", "!=essex"}, "essexy.com", "sex"},
      {{"sex", "!essex"}, "middlesex.com", "sex"},
      // The first rule in input order wins within a label; the first label wins overall.
      {{"porn", "sex"}, "sexporn.com", "porn"},
      {{"porn", "sex"}, "sex.porn.com", "sex"},
      {{"sex", "porn"}, "sexporn.com", "sex"},
      {{"sex", "porn", "!sexp"}, "sexporn.com", "porn"},
      {{"a", "aa"}, "aaaa.com", "a"},
      {{"!porn"}, "porn.example.com", std::nullopt},  // exceptions alone match nothing
      {{"porn"}, "p_orn.example.com", std::nullopt},
  };
  for (const auto& c : cases) {
    const HostKeywords keywords(c.words);
    const auto rule = keywords.match(c.host);
    EXPECT_EQ(rule ? std::optional<std::string>(rule->text()) : std::nullopt, c.rule)
        << c.host << " with " << ::testing::PrintToString(c.words);
  }
}

TEST(HostKeywords, OverlappingWordsAndLongLabels) {
  // Words that share prefixes and suffixes are all found by one pass over the label.
  const HostKeywords keywords{"she", "he", "hers", "!ushers"};
  EXPECT_EQ(keywords.match("ushers.com"), std::nullopt);
  EXPECT_EQ(keywords.match("ushersshe.com")->word, "she");
  EXPECT_EQ(keywords.match("hhe.com")->word, "he");

  // A label longer than a host name allows is still read safely.
  const HostKeywords long_word{"zz"};
  EXPECT_EQ(long_word.match(std::string(300, 'a') + "zz.com")->word, "zz");
  EXPECT_EQ(long_word.match(std::string(300, 'a') + ".com"), std::nullopt);
}

TEST(HostKeywords, NoRulesMatchNothing) {
  EXPECT_EQ(HostKeywords{}.match("porn.example.com"), std::nullopt);
  EXPECT_EQ(HostKeywords{"!porn"}.match("porn.example.com"), std::nullopt);
  EXPECT_EQ(HostKeywords{"porn"}.match(""), std::nullopt);
  EXPECT_EQ(HostKeywords{"porn"}.match(".."), std::nullopt);
}

TEST(HostKeywords, EqualityComparesRules) {
  EXPECT_EQ(HostKeywords({"Sex", "!essex"}), HostKeywords({"sex", "!Es-sex"}));
  EXPECT_NE(HostKeywords({"sex"}), HostKeywords({"^sex"}));
  EXPECT_NE(HostKeywords({"sex"}), HostKeywords({"sex", "!essex"}));
}

}  // namespace
}  // namespace netext::rules
