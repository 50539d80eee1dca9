/*
 * Checks the text of code signing requirements built from a team, an identifier and an optional
 * minimum build, and how several are joined into one. Input with characters outside a small set
 * gives no value instead of being escaped. The last test hands the built text to the code identity
 * layer, so the builder and the reader are proven to agree on the format.
 */
#include "lib/ipc/peer_requirement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codesign/requirement.hpp"

namespace MacIPC {
namespace {

// The text is compared whole because another layer parses it, so spacing and quotes count.
TEST(PeerRequirement, IsTheExactText) {
  EXPECT_EQ(PeerRequirement::string("R5KX8WQ3TE", "in.corvella.marvane.mac.net"),
            "anchor apple generic and certificate leaf[subject.OU] = \"R5KX8WQ3TE\" and "
            "identifier \"in.corvella.marvane.mac.net\"");
}

TEST(PeerRequirement, AppendsAMinimumBuild) {
  // The third argument adds a clause on the bundle version; without it, as in the test above, the
  // clause is absent.
  const auto text = PeerRequirement::string("R5KX8WQ3TE", "in.corvella.marvane.mac", 412);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->ends_with(" and info[CFBundleVersion] >= \"412\"")) << *text;
  EXPECT_EQ(*text,
            "anchor apple generic and certificate leaf[subject.OU] = \"R5KX8WQ3TE\" and "
            "identifier \"in.corvella.marvane.mac\" and info[CFBundleVersion] >= \"412\"");
  // Zero and negative builds are written out like others, so 0 does not mean "no minimum".
  EXPECT_TRUE(PeerRequirement::string("R5KX8WQ3TE", "a", -7)->ends_with(">= \"-7\""));
  EXPECT_TRUE(PeerRequirement::string("R5KX8WQ3TE", "a", 0)->ends_with(">= \"0\""));
}

TEST(PeerRequirement, RefusesTextOutsideTheAllowedCharacters) {
  // Several of these could change the requirement's meaning if pasted in: a quote would end the
  // quoted value, while parentheses, "=" and " or " belong to the requirement syntax. Underscore
  // and non-ASCII letters are refused as well.
  const std::vector<std::string> bad = {
      "",    " ",   "R5KX 8WQ3TE", "R5KX\"8WQ3TE", "a(b",  "a)b", "a=b",  "a\nb", "a_b",
      "a/b", "a]b", "a b",         "caf\xc3\xa9",  "a\tb", "a*b", "a\\b", "a\"",  "a or b"};
  for (const auto& text : bad) {
    // Each bad text is tried in both places, since both values end up between quotes.
    EXPECT_EQ(PeerRequirement::string(text, "in.corvella.marvane.mac"), std::nullopt) << text;
    EXPECT_EQ(PeerRequirement::string("R5KX8WQ3TE", text), std::nullopt) << text;
  }
  // Letters of either case, digits, dots and hyphens pass.
  EXPECT_TRUE(PeerRequirement::string("a-Z.0", "in.corvella-marvane.MAC.9"));
}

TEST(PeerRequirement, JoinsAlternatives) {
  // No alternatives give empty text, one comes back unchanged without parentheses, and from two on
  // each is wrapped.
  EXPECT_EQ(PeerRequirement::any({}), "");
  EXPECT_EQ(PeerRequirement::any({"x"}), "x");
  const auto app = *PeerRequirement::string("R5KX8WQ3TE", "in.corvella.marvane.mac");
  EXPECT_EQ(PeerRequirement::any({app}), app);
  EXPECT_EQ(PeerRequirement::any({"a", "b", "c", "d"}), "(a) or (b) or (c) or (d)");
}

// The four peers of the network extension's listener, read back by the code
// identity layer that enforces them.
TEST(PeerRequirement, ListenerRequirementReadsBackForTheCodeIdentityLayer) {
  std::vector<std::string> texts;
  for (const char* identifier :
       {"in.corvella.marvane.mac", "in.corvella.marvane.mac.agent",
        "in.corvella.marvane.mac.guardian", "in.corvella.marvane.mac.safari"}) {
    texts.push_back(*PeerRequirement::string("R5KX8WQ3TE", identifier));
  }
  const std::string listener = PeerRequirement::any(texts);
  EXPECT_EQ(listener,
            "(" + texts[0] + ") or (" + texts[1] + ") or (" + texts[2] + ") or (" + texts[3] + ")");

  using platform::codesign::CodeIdentity;
  using platform::codesign::meetsRequirement;
  // These two match the second and the fourth alternative, so the reader does look past the first.
  EXPECT_TRUE(
      meetsRequirement(CodeIdentity{"in.corvella.marvane.mac.agent", "R5KX8WQ3TE"}, listener));
  EXPECT_TRUE(
      meetsRequirement(CodeIdentity{"in.corvella.marvane.mac.safari", "R5KX8WQ3TE"}, listener));
  // The right team with an unlisted identifier fails, and so does a listed identifier with another
  // team: both parts of one alternative must hold.
  EXPECT_FALSE(
      meetsRequirement(CodeIdentity{"in.corvella.marvane.mac.nmh", "R5KX8WQ3TE"}, listener));
  EXPECT_FALSE(
      meetsRequirement(CodeIdentity{"in.corvella.marvane.mac.agent", "OTHERTEAM1"}, listener));
  // An empty requirement admits nobody, so a list left empty by mistake does not open the
  // listener.
  EXPECT_FALSE(meetsRequirement(CodeIdentity{"in.corvella.marvane.mac", "R5KX8WQ3TE"},
                                PeerRequirement::any({})));

  const auto fromBuild = *PeerRequirement::string("R5KX8WQ3TE", "in.corvella.marvane.mac", 412);
  // The minimum is inclusive: build 412 meets it and 411 does not.
  EXPECT_TRUE(
      meetsRequirement(CodeIdentity{"in.corvella.marvane.mac", "R5KX8WQ3TE", "412"}, fromBuild));
  EXPECT_FALSE(
      meetsRequirement(CodeIdentity{"in.corvella.marvane.mac", "R5KX8WQ3TE", "411"}, fromBuild));
}

}  // namespace
}  // namespace MacIPC
