/*
 * Checks how requirement text is parsed into alternatives of team, identifier and minimum build,
 * and how a code identity is judged against that text. The texts below are shared by the parsing
 * and the judging tests. Refused texts go through both functions, so that a text which does not
 * parse is also shown to admit no identity.
 */
#include "platform/codesign/requirement.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::codesign {
namespace {

const std::string kNet =
    "anchor apple generic and certificate leaf[subject.OU] = \"R5KX8WQ3TE\" and identifier "
    "\"in.corvella.marvane.mac.net\"";
const std::string kApp =
    "anchor apple generic and certificate leaf[subject.OU] = \"R5KX8WQ3TE\" and identifier "
    "\"in.corvella.marvane.mac\"";
// Has to stay below kNet: strings at namespace scope are initialised in the order they stand in
// the file, and this one copies kNet.
const std::string kNetFrom412 = kNet + " and info[CFBundleVersion] >= \"412\"";

TEST(RequirementText, ReadsOneRequirement) {
  const auto parsed = parseRequirement(kNet);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, (std::vector<Requirement>{{"R5KX8WQ3TE", "in.corvella.marvane.mac.net"}}));
}

TEST(RequirementText, ReadsMinimumBuildAndAlternatives) {
  const auto parsed = parseRequirement("(" + kNetFrom412 + ") or (" + kApp + ")");
  ASSERT_TRUE(parsed);
  // The alternatives keep the order of the text, and a minimum build belongs to its own
  // alternative: 412 applies to the first and leaves the second without one.
  EXPECT_EQ(*parsed, (std::vector<Requirement>{{"R5KX8WQ3TE", "in.corvella.marvane.mac.net", 412},
                                               {"R5KX8WQ3TE", "in.corvella.marvane.mac"}}));
  const auto negative = parseRequirement(kNet + " and info[CFBundleVersion] >= \"-3\"");
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->front().minimumBuild, -3);
}

// Anything not exactly of the built form admits nobody.
TEST(RequirementText, RefusesEverythingElse) {
  // The number must be plain digits with at most a minus sign: "+4" is refused here although "-3"
  // is read above. The twenty nines exceed what 64 bits can hold, and are refused rather than
  // wrapped or clamped.
  const std::vector<std::string> refused = {
      "",
      " " + kNet,
      kNet + " ",
      "(" + kNet + ")",                        // one alternative is never wrapped
      "(" + kNet + ") or " + kApp,             // the second is not wrapped
      "(" + kNet + ") and (" + kApp + ")",     // only " or " joins
      "(" + kNet + ") or (" + kApp + ") or ",  // dangling " or "
      "(" + kNet + ")or(" + kApp + ")",
      "anchor apple generic and certificate leaf[subject.OU] = \"R5KX 8WQ3TE\" and identifier "
      "\"in.corvella.marvane.mac.net\"",
      "anchor apple generic and certificate leaf[subject.OU] = \"\" and identifier \"x\"",
      "anchor apple generic and certificate leaf[subject.OU] = \"R5KX8WQ3TE\" and identifier "
      "\"in.corvella.marvane.mac.net\" or identifier \"evil\"",
      "anchor apple generic and identifier \"in.corvella.marvane.mac.net\"",
      kNet + " and info[CFBundleVersion] >= \"\"",
      kNet + " and info[CFBundleVersion] >= \"4x\"",
      kNet + " and info[CFBundleVersion] >= \"+4\"",
      kNet + " and info[CFBundleVersion] >= \"99999999999999999999\"",
      kNet + " and info[CFBundleVersion] > \"4\"",
      "true",
  };
  for (const auto& text : refused) {
    EXPECT_FALSE(parseRequirement(text)) << text;
    // This identity has the team and identifier of kNet and a build above 412, so a parser that
    // skipped a stray space or an unknown tail would admit it. The refusal can then come from the
    // text alone.
    EXPECT_FALSE(meetsRequirement({"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "999"}, text))
        << text;
  }
}

TEST(RequirementCheck, JudgesIdentitiesAsATable) {
  struct Case {
    CodeIdentity identity;
    std::string requirement;
    bool met;
  };
  const std::string both = "(" + kNet + ") or (" + kApp + ")";
  // The minimum is inclusive: against 412, builds 412 and 413 pass and 411 fails. The version must
  // be a whole number to its last character, so "412a" is not cut to 412, and one too large to
  // hold fails although it exceeds the minimum. An absent version fails where a minimum is set but
  // passes against plain kNet. Identifiers match whole and by case: the guardian one begins with
  // kApp's and is still refused.
  const std::vector<Case> cases = {
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE"}, kNet, true},
      {{"in.corvella.marvane.mac.net", "OTHERTEAM1"}, kNet, false},
      {{"in.corvella.marvane.mac.agent", "R5KX8WQ3TE"}, kNet, false},
      {{"IN.CORVELLA.MARVANE.MAC.NET", "R5KX8WQ3TE"}, kNet, false},
      {{"in.corvella.marvane.mac.net", "r5kx8wq3te"}, kNet, false},
      {{"in.corvella.marvane.mac", "R5KX8WQ3TE"}, both, true},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE"}, both, true},
      {{"in.corvella.marvane.mac.guardian", "R5KX8WQ3TE"}, both, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "412"}, kNetFrom412, true},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "413"}, kNetFrom412, true},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "411"}, kNetFrom412, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "412a"}, kNetFrom412, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "4.12"}, kNetFrom412, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", ""}, kNetFrom412, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", std::nullopt}, kNetFrom412, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "99999999999999999999"}, kNetFrom412, false},
      {{"in.corvella.marvane.mac.net", "R5KX8WQ3TE", "0"},
       kNet + " and info[CFBundleVersion] >= \"-1\"",
       true},
  };
  for (const auto& c : cases) {
    // "(none)" tells an absent version apart from an empty one, whose rows would otherwise print
    // the same message.
    EXPECT_EQ(meetsRequirement(c.identity, c.requirement), c.met)
        << c.identity.identifier << " " << c.identity.team << " "
        << c.identity.version.value_or("(none)") << " vs " << c.requirement;
  }
}

}  // namespace
}  // namespace platform::codesign
