// The mention suggestions card: the first five people with the first highlighted, a press
// that feels and reports its person, the message and the single line, and the shadow in the
// light appearance only.

#include "agent/screens/chat/mention_suggestions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// Numbers people from 1, so the third has the id "u3" and the handle "@person3".
std::vector<MVMentionSuggestions::Person> suggestionPeople(int n) {
  std::vector<MVMentionSuggestions::Person> out;
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i + 1);
    out.push_back({.id = "u" + k, .name = "Person " + k, .line = "@person" + k, .initials = k});
  }
  return out;
}

// Seven people are given and five may show. The haptic and the pick go into one list, which lets
// the end of the test check that the feedback comes before the report.
TEST(MentionSuggestionsTest, TheFirstFiveShowTheFirstHighlightedAndAPressReportsItsPerson) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> events;
  auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
  haptics->recorder = [&](MVHaptic k) {
    events.push_back(k == MVHaptic::controlTap ? "tap" : "other");
  };
  ui::testkit::ShowOptions shown{.size = {340, 500}};
  shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
  ui::Harness h = f.show(
      ui::View(MVMentionSuggestions{
          .content = MVMentionSuggestions::People{"Members", "Tab to pick", suggestionPeople(7)},
          .onPick = [&](MVMentionSuggestions::Person p) { events.push_back(p.id); }}),
      std::move(shown));
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(h.find(Query::text("Person " + std::to_string(i))).has_value(), i <= 5);
  // Only the first row sits on the highlight.
  std::size_t highlights = 0;
  // The highlight is found by its resolved colour, so it must be resolved for the appearance the
  // card is shown in. Counting fills of that colour catches both a missing highlight and a second
  // one.
  const auto wash = MarvaneDesign::MVColor::brandWash.resolve(ui::ColorScheme::light);
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto* c = std::get_if<ui::RGBA>(&fill->paint)) highlights += *c == wash;
  EXPECT_EQ(highlights, 1u);
  // The title and the hint are read as one heading.
  EXPECT_TRUE(h.get(Query::label("Members, Tab to pick"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::header));
  // A row is one element whose label joins its parts; the name occurs in it twice, so the query
  // has to repeat it.
  h.tap(Query::label("Person 3, Person 3, @person3"));
  EXPECT_EQ(events, (std::vector<std::string>{"tap", "u3"}));
}

TEST(MentionSuggestionsTest, AMessageWrapsAndALineStandsAlone) {
  ui::testkit::ViewFixture f;
  // One word of 200 letters has no space to break at, so it must be broken inside the word to fit
  // the 300-point card.
  const std::string longLine(200, 'w');
  ui::Harness info = f.show(
      ui::View(MVMentionSuggestions{.content = MVMentionSuggestions::Info{"No one here", longLine}})
          .accessibilityIdentifier("card"),
      {.size = {300, 600}});
  EXPECT_GT(info.get(Query::text(longLine)).linesShown().size(), 1u);
  ui::Harness line =
      f.show(ui::View(MVMentionSuggestions{.content = MVMentionSuggestions::Line{""}})
                 .accessibilityIdentifier("card"),
             {.size = {300, 600}});
  // Even an empty line keeps the card at the full width it is offered, so the card does not shrink
  // while there is nothing to say.
  EXPECT_EQ(line.get(Query::testId("card")).frame().width, 300);
}

// Looks for the shadow on the drawing groups. A shadow with zero alpha counts as none, so the dark
// card may either leave it out or draw it fully transparent.
TEST(MentionSuggestionsTest, TheCardCastsItsShadowOnlyInTheLight) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVMentionSuggestions{.content = MVMentionSuggestions::Line{"Type a name"}}),
               {.size = {300, 200}, .appearance = scheme});
    bool shadowed = false;
    for (const auto& item : h.displayList())
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
        shadowed = shadowed || (g->shadow && g->shadow->color.alpha > 0);
    EXPECT_EQ(shadowed, scheme == ui::ColorScheme::light);
  }
}

}  // namespace
}  // namespace MarvaneChat
