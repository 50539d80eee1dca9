// The sheet of pinned messages and its cards: the list's height by layout, the count badge and
// the empty text, the author's name colour, the user's own quick reaction, the replies pill,
// the buttons that show, and the feedback before each action.

#include "agent/screens/chat/chat_pinned_sheet.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_pinned_card.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;
using Layout = MVChatPinnedSheet::Layout;

// Covers the pinned sheet from its list height, a plain calculation, to what it shows at different
// counts, and then the cards on their own. The card tests share CardShownPinned, which builds a
// full card and shows it with a haptics recorder. Its feedback and its actions land in one event
// list, so a test can tell that the feedback came first. Tests change the card's fields before
// showing it.
TEST(ChatPinnedSheetTest, TheListIsAsTallAsItsCardsUpTo520) {
  struct Case {
    double cards;
    Layout layout;
    MVChatPinnedSheet::ListFrame frame;
  };
  // Heights are held between 0 and 520: 900 gives 520 and -5 gives 0. On the wide layout the first
  // number drops to 120, but not above the list's own height, so cards of 60 give 60 there.
  const Case cases[] = {{900, Layout::phone, {520, 520, 520}},
                        {900, Layout::wide, {120, 520, 520}},
                        {300, Layout::phone, {300, 300, 300}},
                        {60, Layout::wide, {60, 60, 60}},
                        {-5, Layout::phone, {0, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(MVChatPinnedSheet::listFrame(c.cards, c.layout), c.frame);
}

TEST(ChatPinnedSheetTest, TheCountBadgeFromTwoAndTheEmptyTextAtNone) {
  struct Case {
    std::int64_t count;
    bool badge;
    bool empty;
  };
  // The three counts are the edges: none swaps the cards for the empty text, one shows the cards
  // without a badge, and two is the first to bring the badge.
  for (const auto& c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, false}}) {
    SCOPED_TRACE(c.count);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVChatPinnedSheet{.title = "Pinned messages",
                                                      .count = c.count,
                                                      .empty = "Nothing pinned yet",
                                                      .cards = ui::Text("card")}),
                           {.size = {390, 700}});
    // At 0 and 1 this makes sure that the number itself is not drawn.
    EXPECT_EQ(h.find(Query::text(std::to_string(c.count))).has_value(), c.badge);
    EXPECT_EQ(h.find(Query::text("Nothing pinned yet")).has_value(), c.empty);
    EXPECT_EQ(h.find(Query::text("card")).has_value(), !c.empty);
    EXPECT_TRUE(
        h.get(Query::label("Pinned messages")).element().hasTrait(ui::AccessibilityTrait::header));
  }
}

TEST(ChatPinnedSheetTest, ThePinTakesThePinnedAccentInBothAppearances) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVChatPinnedSheet{.title = "Pinned", .count = 0, .empty = "None"}),
               {.size = {390, 400}, .appearance = scheme});
    // Filled from the symbol named "pin" alone, so other symbols on the sheet cannot stand in for
    // it.
    std::optional<ui::RGBA> pin;
    for (const auto& item : h.displayList())
      if (const auto* symbol = std::get_if<ui::SymbolItem>(&item.content))
        if (symbol->name == "pin") pin = symbol->color;
    EXPECT_EQ(pin, MarvaneDesign::MVChatColor::pin.resolve(scheme));
    // The check above follows the colour token wherever it goes; these fixed values also fail when
    // the token itself changes.
    EXPECT_EQ(pin->hex(), scheme == ui::ColorScheme::light ? "#5640C2" : "#D3C9FC");
  }
}

// Holds the fixture and the event list for one card. The handlers and the recorder capture `this`,
// so the object must stay in place and outlive the harness; the tests declare it before the
// harness for that reason.
struct CardShownPinned {
  ui::testkit::ViewFixture f;
  std::vector<std::string> events;

  // A card with its handlers all set and the user's reaction among the quick ones. Tests take away
  // what they want missing.
  MVChatPinnedCard card() {
    return {.name = "Ada",
            .initials = "A",
            .hue = 3,
            .time = "9:41",
            .text = "Meeting moves to 11",
            .mine = "❤️",
            .replies = 12,
            .quick = {"👍", "❤️"},
            .labels = {"Reply", "Copy", "Share"},
            .onReact = [this](std::string e) { events.push_back("react " + e); },
            .onReply = [this] { events.push_back("reply"); },
            .onCopy = [this] { events.push_back("copy"); },
            .onShare = [this] { events.push_back("share"); }};
  }
  ui::Harness show(const MVChatPinnedCard& c, ui::ColorScheme scheme = ui::ColorScheme::light) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    // Kinds that no test expects are logged as "other" rather than dropped, so stray feedback
    // breaks the comparison of events.
    haptics->recorder = [this](MVHaptic k) {
      events.push_back(k == MVHaptic::commit       ? "commit"
                       : k == MVHaptic::controlTap ? "tap"
                                                   : "other");
    };
    ui::testkit::ShowOptions shown{.size = {360, 400}, .appearance = scheme};
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    return f.show(ui::View(c).accessibilityIdentifier("card"), std::move(shown));
  }
};

TEST(ChatPinnedCardTest, TheAuthorsNameTakesTheirColourOrThePlainOnes) {
  struct Case {
    std::optional<int> hue;
    bool team;
    const ui::Color* colour;
  };
  // Hue 3 picks its own colour, while 8 and -1 fall back to text2 instead of reading outside the
  // list. For the team the plain text colour wins even though a hue is given.
  const Case cases[] = {{3, false, &MarvaneDesign::MVChatColor::hues[3]},
                        {8, false, &MarvaneDesign::MVChatColor::text2},
                        {-1, false, &MarvaneDesign::MVChatColor::text2},
                        {3, true, &MarvaneDesign::MVChatColor::text}};
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const auto& c : cases) {
      // Made anew for the round, so no harness or event carries over.
      CardShownPinned s;
      MVChatPinnedCard card = s.card();
      card.hue = c.hue;
      card.team = c.team;
      ui::Harness h = s.show(card, scheme);
      EXPECT_EQ(*h.get(Query::text("Ada")).textColor(), c.colour->resolve(scheme));
    }
  }
}

TEST(ChatPinnedCardTest, TheUsersReactionIsRingedAndSelectedAndEveryPressFeelsFirst) {
  CardShownPinned s;
  ui::Harness h = s.show(s.card());
  // Selection comes from the card's `mine`, which matches the second quick reaction and not the
  // first.
  EXPECT_TRUE(h.get(Query::label("❤️")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("👍")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(h.find(Query::text("12")).has_value());
  h.tap(Query::label("👍"));
  h.tap(Query::label("Copy"));
  // A reaction plays the commit kind and a button the control tap, both ahead of their action.
  EXPECT_EQ(s.events, (std::vector<std::string>{"commit", "react 👍", "tap", "copy"}));
}

TEST(ChatPinnedCardTest, WithoutReplyAndCopyTheShareButtonFillsTheRow) {
  CardShownPinned s;
  MVChatPinnedCard card = s.card();
  // An empty handler removes its button, although the labels still hold the words for it.
  card.onReply = nullptr;
  card.onCopy = nullptr;
  // Zero replies hide the pill altogether; no "0" is left behind.
  card.replies = 0;
  ui::Harness h = s.show(card);
  EXPECT_FALSE(h.find(Query::label("Reply")).has_value());
  EXPECT_FALSE(h.find(Query::label("Copy")).has_value());
  EXPECT_FALSE(h.find(Query::text("0")).has_value());
  // The card's 12 points of padding on either side.
  EXPECT_EQ(h.get(Query::label("Share")).frame().width, 360 - 24);
}

}  // namespace
}  // namespace MarvaneChat
