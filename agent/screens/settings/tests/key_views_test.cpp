// The passcode views and the code rounds: boxes per character, the sealed form (which keeps
// no trace of the code in the frame, the accessibility tree or the recorders, nor in the view
// itself), the live banner, the picks grid with equal codes told apart by place, and the
// flash dots.

#include <gtest/gtest.h>

#include "agent/screens/settings/key_code.hpp"
#include "agent/screens/settings/key_digits.hpp"
#include "agent/screens/settings/key_flash.hpp"
#include "agent/screens/settings/key_live_banner.hpp"
#include "agent/screens/settings/key_picks.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"

namespace MarvaneSettings {
namespace {

using ui::Query;

const MVKeyLiveBanner::Words kBannerWords{.title = "Your new passcode",
                                          .typeItTwice = "Type it twice in Screen Time Passcode.",
                                          .sealedNow = "Sealed now. Duvaz is keeping it."};

struct KeyViewsTest : settings_testing::SettingsViews {
  // Whether a recorder heard any of the code.
  bool recorded(const std::string& needle) {
    for (const auto& [text, priority] : f.announcer.announced)
      if (text.find(needle) != std::string::npos) return true;
    return false;
  }
};

TEST_F(KeyViewsTest, EachCharacterIsItsOwnBoxAndIsReadOneByOne) {
  auto h =
      show(ui::View(MVKeyDigits(makeKeyCode("4884"), MVKeyDigits::Size::large, false, "Sealed"))
               .accessibilityIdentifier("digits"));
  // Four large boxes of 58 with three gaps of 10 make 262.
  EXPECT_EQ(h->get(Query::testId("digits")).frame().size(), (ui::Size{4 * 58 + 3 * 10, 72}));
  EXPECT_EQ(h->count(Query::text("8")), 2u);
  // The second "8" is the third character, so its box starts after two steps of 58 + 10, at 136.
  // The glyph is 20 wide and centred in 58, which adds 19 and gives 155.
  EXPECT_EQ(h->get(Query::text("8", 1)).frame().x, 2 * 68 + (58 - 20) / 2.0);
  EXPECT_EQ(h->get(Query::text("4")).textColor()->hex(), "#19171F");
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  // The boxes form one element whose label separates the characters, so they are read singly and
  // not as the number 4884.
  EXPECT_EQ(tree.children[0].label, "4, 8, 8, 4");
  auto medium =
      show(ui::View(MVKeyDigits(makeKeyCode("12"), MVKeyDigits::Size::medium, false, "Sealed"))
               .accessibilityIdentifier("digits"));
  EXPECT_EQ(medium->get(Query::testId("digits")).frame().size(), (ui::Size{2 * 40 + 7, 50}));
}

TEST_F(KeyViewsTest, ASealedCodeKeepsItsLengthAndNothingElse) {
  MVKeyCode code = makeKeyCode("739512");
  // The weak pointer watches the secret without owning it. Once the test drops its own pointer
  // below, it expires only if the sealed view kept no share, so the reset must come after both
  // views are built and before the check.
  std::weak_ptr<const platform::crypto::SecretBytes> held = code;
  MVKeyDigits sealed(code, MVKeyDigits::Size::large, true, "Sealed");
  MVKeyLiveBanner banner(MarvaneCore::KeyLiveState{.code = "739512", .hidesAt = {}}, true,
                         kBannerWords);
  code.reset();
  EXPECT_TRUE(held.expired());  // the sealed view never held on to it

  auto h = show(ui::VStack({ui::View(sealed), ui::View(banner)}), {500, 400});
  // One bullet per character, six in all, counted over both views, so the banner adds none of its
  // own.
  EXPECT_EQ(h->count(Query::text("\u2022")), 6u);
  EXPECT_EQ(h->get(Query::text("\u2022")).textColor()->hex(), "#565266");
  // The digits are searched one at a time, so even a fragment of the code in the frame or the tree
  // fails the test.
  for (const char* digit : {"7", "3", "9", "5", "1", "2"})
    EXPECT_FALSE(settings_testing::showsAnywhere(*h, digit)) << digit;
  EXPECT_FALSE(recorded("7"));
  EXPECT_EQ(h->count(Query::label("Sealed")), 1u);
  EXPECT_EQ(h->count(Query::text("Sealed now. Duvaz is keeping it.")), 1u);
  EXPECT_EQ(h->count(Query::text("Type it twice in Screen Time Passcode.")), 0u);
}

TEST_F(KeyViewsTest, TheLiveBannerShowsTheCodeUntilSealed) {
  auto h = show(MVKeyLiveBanner(MarvaneCore::KeyLiveState{.code = "4821", .hidesAt = {}}, false,
                                kBannerWords),
                {500, 200});
  EXPECT_EQ(h->get(Query::text("4821")).textColor()->hex(), "#FFD76A");
  // The shown code is labelled with spaces between its digits, while the text itself stays whole.
  EXPECT_EQ(h->count(Query::label("4 8 2 1")), 1u);
  EXPECT_EQ(h->count(Query::text("Type it twice in Screen Time Passcode.")), 1u);
  EXPECT_EQ(h->get(Query::text("Your new passcode")).frame().x, 16 + 26 + 14);
  // An empty code: no boxes, an empty label (or "Sealed").
  auto empty = show(MVKeyDigits(makeKeyCode(""), MVKeyDigits::Size::medium, false, "Sealed"));
  ASSERT_EQ(empty->accessibilityTree().children.size(), 1u);
  EXPECT_EQ(empty->accessibilityTree().children[0].label, "");
}

struct KeyPicksTest : settings_testing::SettingsViews {
  std::vector<std::string> picked;
  // The verdict depends on the code's text alone, so equal codes in one offer share a verdict.
  // Presses are appended in order to the fixture's list.
  MVKeyPicks picks(std::vector<std::string> options) {
    return MVKeyPicks{.options = std::move(options),
                      .pick =
                          [](const std::string& c) {
                            return c == "1111"   ? MVKeyPick::right
                                   : c == "2222" ? MVKeyPick::wrong
                                                 : MVKeyPick::idle;
                          },
                      .onPick = [this](const std::string& c) { picked.push_back(c); }};
  }
};

TEST_F(KeyPicksTest, TwoColumnsColouredByVerdictAndEveryPressReported) {
  auto h = show(picks({"1111", "2222", "3333"}));
  // Two columns with a gap of 10 share 400, so a button is (400 - 10) / 2 = 195 wide and the
  // second column starts at 205. The third code wraps to a row at 60 + 10 = 70.
  EXPECT_EQ(h->get(Query::label("1 1 1 1")).frame(), (ui::Rect{0, 0, 195, 60}));
  EXPECT_EQ(h->get(Query::label("2 2 2 2")).frame(), (ui::Rect{205, 0, 195, 60}));
  EXPECT_EQ(h->get(Query::label("3 3 3 3")).frame(), (ui::Rect{0, 70, 195, 60}));
  EXPECT_EQ(h->get(Query::text("1111")).textColor()->hex(), "#1B1433");
  EXPECT_EQ(h->get(Query::label("1 1 1 1")).fillColor()->hex(), "#7DB82F");
  EXPECT_EQ(h->get(Query::label("2 2 2 2")).fillColor()->hex(), "#FF5A5F");
  EXPECT_EQ(h->get(Query::label("3 3 3 3")).fillColor()->hex(), "#FCFCFE");
  EXPECT_EQ(h->get(Query::text("3333")).textColor()->hex(), "#19171F");
  h->tap(Query::label("1 1 1 1"));  // already right: still reported
  h->tap(Query::label("3 3 3 3"));
  EXPECT_EQ(picked, (std::vector<std::string>{"1111", "3333"}));
}

TEST_F(KeyPicksTest, EqualCodesInOneOfferAreTwoButtonsEachReported) {
  auto h = show(picks({"5555", "5555"}));
  EXPECT_EQ(h->count(Query::label("5 5 5 5")), 2u);
  // The two labels are equal, so the index picks the button, and the second one must sit in the
  // right column. The reported strings are equal too, which is why just their number is checked.
  EXPECT_EQ(h->get(Query::label("5 5 5 5", 1)).frame().x, 205);
  h->tap(Query::label("5 5 5 5", 1));
  h->tap(Query::label("5 5 5 5", 0));
  EXPECT_EQ(picked.size(), 2u);
}

// Offers new codes when its button is pressed, as a round does.
struct NextRound {
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kRound{"round"};
    auto round = ctx.state(kRound, 0);
    // A press turns "0000" into "1000" while "9999" stays, so the offer changes though one of its
    // codes does not.
    return ui::VStack({MVKeyPicks{.options = {std::to_string(round.get()) + "000", "9999"},
                                  .pick = [](const std::string&) { return MVKeyPick::idle; },
                                  .onPick = [](const std::string&) {}},
                       ui::Button("Next", [round] { round.set(round.get() + 1); })});
  }
};

TEST_F(KeyPicksTest, ANewOfferPlaysOneSelectionFeedback) {
  auto h = show(NextRound{});
  // The first appearance must be silent; the exact list after the press then shows one feedback
  // for the offer, not one per button.
  EXPECT_TRUE(f.haptics.played.empty());
  h->tap(Query::text("Next"));
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

TEST_F(KeyPicksTest, TheFlashDotsMarkTheRounds) {
  struct Case {
    int round, rounds;
    std::vector<double> widths;
    std::size_t filled;
  };
  // The current round's dot is 18 wide and the others 8, and the number filled is the rounds
  // already passed. At 3 of 3 no round is current, so all are narrow and filled, and 5 of 3 gives
  // the same. A count of zero or below draws no dots.
  const Case cases[] = {{0, 3, {18, 8, 8}, 0}, {1, 3, {8, 18, 8}, 1}, {3, 3, {8, 8, 8}, 3},
                        {5, 3, {8, 8, 8}, 3},  {0, 0, {}, 0},         {0, -2, {}, 0}};
  for (const auto& c : cases) {
    auto h = show(MVKeyFlash{.code = "4821", .round = c.round, .rounds = c.rounds});
    EXPECT_EQ(h->count(Query::label("4 8 2 1")), 1u);
    std::vector<double> widths;
    std::size_t filled = 0;
    // All fills are collected, not just those known to be dots, so matching widths also show that
    // nothing else was filled. Their order in the display list must be the order of the rounds.
    for (const auto& item : h->displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        widths.push_back(fill->path.bounds().width);
        const auto* rgba = std::get_if<ui::RGBA>(&fill->paint);
        filled += rgba && rgba->hex() == "#A08CF3";
      }
    EXPECT_EQ(widths, c.widths) << c.round << "/" << c.rounds;
    EXPECT_EQ(filled, c.filled) << c.round << "/" << c.rounds;
  }
}

}  // namespace
}  // namespace MarvaneSettings
