// Inline markdown to plain and strong runs, and the view in a text style.

#include "agent/kit/design/controls/emphasis_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// Checks how inline markdown becomes attributed text: the split into plain and strong runs, the
// attributes a strong run gets, and the text that a mounted view shows. The table test goes
// through runs(), which flattens the attributed parts to Span values, so its comparison sees only
// the text and whether a font is set. The view tests mount through a harness and read lines, font
// and colour back from the text element.
struct Span {
  std::string text;
  bool strong;
  friend bool operator==(const Span&, const Span&) = default;
};
// Puts the asterisks back around a strong span, so a failed comparison shows the difference as
// markdown.
std::ostream& operator<<(std::ostream& os, const Span& r) {
  return os << (r.strong ? "**" : "") << r.text << (r.strong ? "**" : "");
}

std::vector<Span> runs(const std::string& markdown) {
  std::vector<Span> out;
  // The loop binds to a data member of the returned temporary, which keeps that temporary alive
  // until the loop ends. A part counts as strong once it has a font of its own.
  for (const auto& part : emphasisAttributed(markdown, MVTextStyle::body, "en").parts)
    out.push_back({part.text, part.attributes.font.has_value()});
  return out;
}

TEST(EmphasisText, StrongSpansAndTheOtherMarks) {
  struct Case {
    std::string markdown;
    std::vector<Span> expected;
  };
  // Marks other than strong vanish without splitting the text, so "a *single* mark" is one span
  // and not three. An empty text gives no spans, not one empty span.
  const Case cases[] = {
      {"Tap **Allow** now", {{"Tap ", false}, {"Allow", true}, {" now", false}}},
      {"a *single* mark", {{"a single mark", false}}},
      {"an _underscore_ and `code`", {{"an underscore and code", false}}},
      {"see [the guide](https://example.com) **now**", {{"see the guide ", false}, {"now", true}}},
      {"two  spaces\nand a break", {{"two  spaces\nand a break", false}}},
      {"unclosed **strong", {{"unclosed **strong", false}}},
      {"a lone * star", {{"a lone * star", false}}},
      {"escaped \\*\\*not\\*\\*", {{"escaped **not**", false}}},
      {"**all**", {{"all", true}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(runs(c.markdown), c.expected) << c.markdown;
}

TEST(EmphasisText, StrongRunsTakeNunitoBlackAtTheStylesSizeInTheTextColour) {
  const auto text = emphasisAttributed("Tap **Allow** now", MVTextStyle::overline, "en");
  // Fatal, because the indexing below would read out of range if the split gave fewer parts.
  ASSERT_EQ(text.parts.size(), 3u);
  const auto& strong = text.parts[1].attributes;
  EXPECT_EQ(strong.font, ui::Font::custom("Nunito-Black", 12, ui::TextStyle::caption));
  EXPECT_EQ(strong.color, MVColor::text);
  // The plain run sets neither font nor colour, so only the strong run departs from the text
  // around it.
  EXPECT_FALSE(text.parts[0].attributes.font);
  EXPECT_FALSE(text.parts[0].attributes.color);
}

TEST(EmphasisText, TheViewShowsTheTextInTheStyleAndInk) {
  ui::testkit::Fixture f;
  ui::Harness h(MVEmphasisText{"Tap **Allow** now", MVTextStyle::body, MVColor::text2},
                f.options({300, 200}));
  const ui::Found text = h.get(ui::Query::kind("text"));
  EXPECT_EQ(text.linesShown(), std::vector<std::string>{"Tap Allow now"});
  // The element reports the style and ink passed to the view, not those of the strong run inside
  // it.
  EXPECT_EQ(text.font()->face, "Nunito-Bold");
  EXPECT_EQ(text.textColor()->hex(), "#3E3B4A");
}

// The style sets the case itself: capitals for the overline, the text's own case for the
// others, whatever case a container around it asks for.
TEST(EmphasisText, TheStyleDecidesTheCaseInsideAnEnclosingCase) {
  ui::testkit::Fixture f;
  struct Case {
    MVTextStyle style;
    const char* shown;
  };
  // The enclosing stack asks for capitals in both cases, so the body case is the one that shows
  // its request being overridden.
  for (const Case c :
       {Case{MVTextStyle::body, "Tap Allow now"}, Case{MVTextStyle::overline, "TAP ALLOW NOW"}}) {
    ui::Harness h(
        ui::VStack({ui::View(MVEmphasisText{"Tap **Allow** now", c.style, MVColor::text2})})
            .textCase(ui::TextCase::uppercase),
        f.options({300, 200}));
    EXPECT_EQ(h.get(ui::Query::kind("text")).linesShown(), std::vector<std::string>{c.shown});
  }
}

}  // namespace
}  // namespace MarvaneDesign
