// The message bubble: its corners in a run, which bubbles draw an edge and in what colour,
// the header, quote, words and chips it holds and their frames under the fixed measurer, its
// fill in both appearances, the highlight's strength, and what its parts report.

#include "agent/screens/chat/chat_bubble.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/screens/chat/chat_composed_words.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

namespace MVChatColor = MarvaneDesign::MVChatColor;
using MarvaneDesign::MVChatBubbleEdges;
using ui::Query;

// Builds a bubble with textBubble, changes the few properties a case is about, and checks either
// the bubble's own rules or what it draws. Corners and highlight strength are asked of the value
// directly. The other tests go through showBubble, which supplies the composed words and tags the
// bubble, and then read its stroke, fill, frames and texts by query. Each shown case has its own
// view fixture, so nothing drawn for one carries over to the next.
const MVChatBubble::Labels kBubbleLabels{
    .admin = "Admin", .sending = "Sending", .quoteHint = "Goes to the message it answers"};

// The wash is set to 0 and not left empty, because an empty wash means full strength and would lay
// the highlight over every bubble built here.
MVChatBubble textBubble(std::string words) {
  return {.name = "Ada",
          .hue = 2,
          .content = MVChatBubble::Text{std::move(words)},
          .time = "9:41",
          .wash = 0,
          .labels = kBubbleLabels};
}

// The identifier goes on before the wide frame, so "bubble" names the bubble itself and not the
// full-width area around it. That area pins the bubble to the top leading corner and lets it keep
// its own width.
ui::Harness showBubble(ui::testkit::ViewFixture& f, const MVChatBubble& b,
                       ui::testkit::ShowOptions shown = {.size = {320, 400}}) {
  shown.environment.set<mvChatComposedWords>(
      std::make_shared<MVChatComposedWords>(MVChatLinkDetector::make()));
  return f.show(ui::View(b).accessibilityIdentifier("bubble").frame(
                    {.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()}),
                std::move(shown));
}

TEST(ChatBubbleTest, CornersTightenOnTheSendersSideInsideARun) {
  struct Case {
    bool outgoing, first, last;
    ui::CornerRadii radii;  // top-leading, bottom-leading, bottom-trailing, top-trailing
  };
  // Only the sender's side changes: trailing for outgoing, leading for incoming. A corner that
  // touches a neighbour in the run is 8, the bottom corner of the last bubble is 6, and the top
  // corner of the first is 18. A middle outgoing bubble is therefore 18, 18, 8, 8.
  const Case cases[] = {
      {true, true, true, {18, 18, 6, 18}},   {true, false, false, {18, 18, 8, 8}},
      {false, true, true, {18, 6, 18, 18}},  {false, false, false, {8, 8, 18, 18}},
      {false, true, false, {18, 8, 18, 18}},
  };
  for (const auto& c : cases) {
    MVChatBubble b = textBubble("hi");
    b.outgoing = c.outgoing;
    b.first = c.first;
    b.last = c.last;
    EXPECT_EQ(b.corners(), c.radii) << c.outgoing << c.first << c.last;
  }
}

TEST(ChatBubbleTest, EdgesByWhoSentItWhetherItMentionsTheUserAndWhetherItIsGone) {
  const std::vector<MVChatMention> you = {{"me", "Me", true}};
  struct Case {
    const char* name;
    bool outgoing;
    MVChatBubbleEdges edges;
    bool mentionsYou;
    bool gone;
    double width;
    const ui::Color* colour;
  };
  // The user's own bubble has no edge even with all edges on and a mention. For the others a
  // mention brings the mention colour, but a removed message loses it: it has no edge under
  // mentionsOnly and the plain one under all.
  const Case cases[] = {
      {"own, all", true, MVChatBubbleEdges::all, true, false, 0, nullptr},
      {"mentions only, none", false, MVChatBubbleEdges::mentionsOnly, false, false, 0, nullptr},
      {"mentions only, mentioned", false, MVChatBubbleEdges::mentionsOnly, true, false, 2,
       &MVChatColor::mentionEdge},
      {"mentions only, mentioned but gone", false, MVChatBubbleEdges::mentionsOnly, true, true, 0,
       nullptr},
      {"all, plain", false, MVChatBubbleEdges::all, false, false, 2, &MVChatColor::edge},
      {"all, mentioned", false, MVChatBubbleEdges::all, true, false, 2, &MVChatColor::mentionEdge},
      {"all, mentioned but gone", false, MVChatBubbleEdges::all, true, true, 2, &MVChatColor::edge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MVChatBubble b = textBubble("hi @Me");
    b.outgoing = c.outgoing;
    b.edges = c.edges;
    if (c.mentionsYou) b.mentions = you;
    // The mentions stay in place while the content is replaced, so the bubble has to look at the
    // content as well as at the list.
    if (c.gone) b.content = MVChatBubble::Gone{"Message removed"};
    ui::testkit::ViewFixture f;
    ui::Harness h = showBubble(f, b);
    const auto stroke = h.get(Query::testId("bubble")).stroke();
    // This has to stop the case on a mismatch, because rows without an edge carry a null colour
    // that the block below would follow.
    ASSERT_EQ(stroke.has_value(), c.width > 0);
    if (stroke) {
      EXPECT_EQ(stroke->style.lineWidth, c.width);
      EXPECT_EQ(ui::solidColor(stroke->paint), c.colour->resolve(ui::ColorScheme::light));
    }
  }
}

TEST(ChatBubbleTest, FillsInBothAppearances) {
  struct Case {
    const char* name;
    bool outgoing, admin;
    const char* light;
    const char* dark;
  };
  // The first row is both outgoing and admin: being the user's own wins over the administrator's
  // fill, and that fill is the same in both appearances.
  const Case cases[] = {{"own", true, true, "#5957BC", "#5957BC"},
                        {"administrator", false, true, "#FFF9E6", "#35302A"},
                        {"someone", false, false, "#FCFCFE", "#262529"}};
  for (const auto& c : cases) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      SCOPED_TRACE(c.name);
      MVChatBubble b = textBubble("hi");
      b.outgoing = c.outgoing;
      b.admin = c.admin;
      ui::testkit::ViewFixture f;
      ui::Harness h = showBubble(f, b, {.size = {320, 400}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("bubble")).fillColor()->hex(),
                scheme == ui::ColorScheme::dark ? c.dark : c.light);
    }
  }
}

TEST(ChatBubbleTest, TheHeaderNamesTheSenderOrTheirRoleOnlyAtTheStartOfTheirRun) {
  struct Case {
    const char* name;
    bool outgoing, first, admin;
    bool showsName, showsAdmin;
  };
  // The role replaces the name, so no row shows both. The last row is first in its run and an
  // administrator's, yet it shows neither because the user sent it.
  const Case cases[] = {
      {"someone's first", false, true, false, true, false},
      {"someone's second", false, false, false, false, false},
      {"an administrator's first", false, true, true, false, true},
      {"an administrator's second", false, false, true, false, false},
      {"the user's own", true, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MVChatBubble b = textBubble("hi");
    b.outgoing = c.outgoing;
    b.first = c.first;
    b.admin = c.admin;
    ui::testkit::ViewFixture f;
    ui::Harness h = showBubble(f, b);
    EXPECT_EQ(h.find(Query::text("Ada")).has_value(), c.showsName);
    EXPECT_EQ(h.find(Query::text("Admin")).has_value(), c.showsAdmin);
    if (c.showsAdmin) {
      EXPECT_EQ(h.get(Query::text("Admin")).textColor()->hex(), "#7A5000");
    }
  }
}

TEST(ChatBubbleTest, WordsWrapAtTheWidthOfferedWithinTheMargins) {
  for (const double width : {480.0, 120.0}) {
    SCOPED_TRACE(width);
    MVChatBubble b = textBubble("a few words that wrap at a narrow width");
    // Without a name there is no header, so the words begin right at the top margin and the
    // distances below measure the margins alone.
    b.name.reset();
    ui::testkit::ViewFixture f;
    ui::Harness h = showBubble(f, b, {.size = {width, 400}});
    const ui::Rect bubble = h.get(Query::testId("bubble")).frame();
    EXPECT_LE(bubble.width, width);
    const auto lines = h.get(Query::testId("bubble")).linesShown();
    // The words must take one line at 480 and more than one at 120; 200 merely separates the two
    // widths.
    EXPECT_EQ(lines.size() > 1, width < 200) << lines.size();
    const ui::Rect words = h.get(Query::kind("text")).frame();
    EXPECT_DOUBLE_EQ(words.x - bubble.x, 12);
    EXPECT_DOUBLE_EQ(words.y - bubble.y, 8);
    EXPECT_DOUBLE_EQ(bubble.y + bubble.height - (words.y + words.height), 8);
  }
}

TEST(ChatBubbleTest, TheHighlightIsClampedAndFullWhenNotGiven) {
  // A missing value means full strength, while an explicit 0 means none, so the two must not be
  // merged. Values outside 0 to 1 are clamped: 1.7 becomes 1 and -0.2 becomes 0.
  const std::pair<std::optional<double>, double> rows[] = {
      {std::nullopt, 1}, {0.4, 0.4}, {1.7, 1}, {-0.2, 0}, {0, 0}};
  for (const auto& [given, stored] : rows) {
    MVChatBubble b = textBubble("hi");
    b.wash = given;
    EXPECT_DOUBLE_EQ(b.washStrength(), stored);
  }
}

TEST(ChatBubbleTest, TheQuoteAndTheChipsReportToTheCaller) {
  int quoted = 0;
  std::vector<std::string> reacted;
  MVChatBubble b = textBubble("hi");
  b.reply = MVChatBubble::Reply{.name = "Bo", .preview = "earlier words", .hue = 1};
  b.reactions = {{"🙏", 2, false}};
  b.onQuote = [&] { ++quoted; };
  b.onReaction = [&](std::string e) { reacted.push_back(std::move(e)); };
  ui::testkit::ViewFixture f;
  ui::Harness h = showBubble(f, b);
  EXPECT_TRUE(h.tap(Query::text("earlier words")));
  EXPECT_EQ(quoted, 1);
  // The chip is read as the emoji and its count together, but the callback receives the emoji
  // alone.
  h.tap(Query::label("🙏 2"));
  EXPECT_EQ(reacted, std::vector<std::string>{"🙏"});

  // With no callback a tap on the quote must do nothing. A second fixture shows the changed
  // bubble, and the count staying at 1 proves the earlier callback is not reached through it.
  b.onQuote = nullptr;
  ui::testkit::ViewFixture g;
  ui::Harness still = showBubble(g, b);
  still.tap(Query::text("earlier words"));
  EXPECT_EQ(quoted, 1);
}

TEST(ChatBubbleTest, ARemovedMessageShowsItsNoticeInItalicsInTheQuieterColour) {
  MVChatBubble b = textBubble("");
  b.name.reset();
  // The notice contains something that looks like a web address, and showBubble supplies a link
  // detector, so this also checks that the notice keeps its quiet colour and italics around such
  // words.
  b.content = MVChatBubble::Gone{"Removed, see example.com"};
  ui::testkit::ViewFixture f;
  ui::Harness h = showBubble(f, b);
  const auto words = h.get(Query::kind("text"));
  EXPECT_EQ(words.textColor()->hex(), "#3E3B4A");
  EXPECT_TRUE(words.font()->italic);
}

}  // namespace
}  // namespace MarvaneChat
