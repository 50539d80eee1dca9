// The challenge colours and inks by hex in both appearances, aliases included.

#include "agent/kit/design/tokens/challenge_colors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "agent/kit/design/tokens/chat_tokens.hpp"

namespace MarvaneDesign {
namespace {

// One row of the table: a token, its name for failure messages, and the string challengeHex must
// give for it in each appearance.
struct ChallengeHexCase {
  const char* name;
  // A reference, so the row holds no colour of its own and needs the token to outlive the table.
  const ui::Color& color;
  const char *light, *dark;
};

// Opaque colours as #RRGGBB, translucent ones with their alpha byte.
std::string challengeHex(const ui::Color& c, ui::ColorScheme scheme) {
  const ui::RGBA v = c.resolve(scheme);
  // hex() adds two alpha digits when a colour is translucent, as in #19171F52; the first seven
  // characters are the hash and the RGB digits.
  std::string hex = v.hex().substr(0, 7);
  // The alpha is written in decimal, rounded to the nearest of 255 steps: an opacity of 0.32 is
  // 81.6, so the suffix is @82. An opaque colour gets no suffix, so a row without one also demands
  // full opacity.
  if (v.alpha < 1) hex += "@" + std::to_string(static_cast<int>(std::lround(v.alpha * 255)));
  return hex;
}

TEST(ChallengeColorsTest, EachTokenInBothAppearances) {
  const ChallengeHexCase cases[] = {
      {"mist", MVChallengeColor::mist, "#E8E6F0", "#2E2E32"},
      {"mistDeep", MVChallengeColor::mistDeep, "#DBD8E6", "#4D4C54"},
      {"lavender", MVChallengeColor::lavender, "#B9A9FF", "#B9A9FF"},
      {"ink", MVChallengeColor::ink, "#5640C2", "#D3C9FC"},
      {"sky", MVChallengeColor::sky, "#1A88D0", "#1A88D0"},
      {"amber", MVChallengeColor::amber, "#E0A21A", "#FFDC7A"},
      {"gold", MVChallengeColor::gold, "#FFC53D", "#FFDC7A"},
      {"lilac", MVChallengeColor::lilac, "#C8BBFF", "#D3C9FC"},
      {"shade", MVChallengeColor::shade, "#000000@36", "#000000@36"},
      {"rim", MVChallengeColor::rim, "#D3C9FC", "#000000@64"},
      {"stoneFace", MVChallengeInk::stoneFace, "#E8E6F0", "#2E2E32"},
      {"stoneLip", MVChallengeInk::stoneLip, "#DBD8E6", "#28272C"},
      {"seedFace", MVChallengeInk::seedFace, "#F6E7D6", "#3A2E26"},
      {"linePassed", MVChallengeInk::linePassed, "#C4F28C", "#2E5A3E"},
      {"lineSeed", MVChallengeInk::lineSeed, "#DDB68C", "#7A5A3A"},
      {"lineMuted", MVChallengeInk::lineMuted, "#DBD8E6", "#3A3940"},
      {"lineAhead", MVChallengeInk::lineAhead, "#C7C4D3", "#4D4C54"},
      {"barRest", MVChallengeInk::barRest, "#DBD8E6", "#4D4C54"},
      {"quietText", MVChallengeInk::quietText, "#DBD8E6", "#4D4C54"},
      {"accentText", MVChallengeInk::accentText, "#5640C2", "#D3C9FC"},
      {"youWash", MVChallengeInk::youWash, "#F3F0FF", "#302A4B"},
      {"cardWash", MVChallengeInk::cardWash, "#F3F0FF", "#262529"},
      {"cardEdge", MVChallengeInk::cardEdge, "#D3C9FC", "#37363C"},
      {"stageGlow", MVChallengeInk::stageGlow, "#FFFFFF@217", "#C8BBFF@41"},
      {"stageShadow", MVChallengeInk::stageShadow, "#5957BC@51", "#000000@107"},
      // The chat's wash, new beside them.
      {"chat wash", MVChatColor::wash, "#19171F@18", "#FFFFFF@31"},
  };
  // EXPECT_EQ carries on after a failure, so one run reports each row that is off, by its name.
  for (const ChallengeHexCase& c : cases) {
    EXPECT_EQ(challengeHex(c.color, ui::ColorScheme::light), c.light) << c.name;
    EXPECT_EQ(challengeHex(c.color, ui::ColorScheme::dark), c.dark) << c.name;
  }
}

}  // namespace
}  // namespace MarvaneDesign
