// The open menu's keyboard: which presses are menu keys, how the arrows move the lit spot
// through the bar and the list, what choosing runs, and the layer's handling by mode and
// direction.

#include "agent/screens/chat_feed/menu_keys.hpp"

#include <gtest/gtest.h>

namespace MarvaneChatFeed {
namespace {

using MVWideMenuKeys::Choice;
using MVWideMenuKeys::Key;
using MVWideMenuKeys::Pressed;
using MVWideMenuKeys::Spot;
using OptSpot = std::optional<Spot>;

// keyOf answers with an optional: a press that is no menu key gives no value rather than a default
// Key. The modifiers outrank the key's name, so Return alone is choose while Return with command
// gives nothing.
TEST(MenuKeys, ReadsTheMenuKeysWithoutCtrlOrAlt) {
  struct Case {
    ui::KeyPress press;
    std::optional<Key> key;
  };
  // Three different names lead to choose: Return, the space character itself and the keypad's
  // Enter. Tab is deliberately among the presses that give no key, next to plain letters.
  const Case cases[] = {
      {{.key = "Return"}, Key::choose},
      {{.key = " "}, Key::choose},
      {{.key = "KP_Enter"}, Key::choose},
      {{.key = "Escape"}, Key::escape},
      {{.key = "ArrowLeft"}, Key::left},
      {{.key = "ArrowRight"}, Key::right},
      {{.key = "ArrowDown"}, Key::down},
      {{.key = "ArrowUp"}, Key::up},
      {{.key = "ArrowUp", .shift = true}, Key::up},  // Shift does not matter
      {{.key = "Return", .command = true}, std::nullopt},
      {{.key = "ArrowDown", .option = true}, std::nullopt},
      {{.key = "a", .text = "a"}, std::nullopt},
      {{.key = "Tab"}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The trace holds the key's name alone, so the plain and the modified Return read the same in
    // a failure; the expected value tells them apart.
    SCOPED_TRACE(c.press.key);
    EXPECT_EQ(MVWideMenuKeys::keyOf(c.press), c.key);
  }
}

// move works only from the spot, the key and the two counts, so the cases need no layer. A step
// with nowhere to go returns the spot it came from, and an empty bar or list is never entered: its
// target falls back to the other part, or to no spot when both are empty.
TEST(MenuKeys, ArrowsMoveTheSpotThroughTheBarAndTheList) {
  struct Case {
    const char* name;
    OptSpot from;
    Key key;
    // Both are counts, not last indexes. The bar's count includes the more button: 7 means spots 0
    // to 6, with more at 6. With 5 rows the last is 5 - 1 = 4, which is where up from no spot
    // lands.
    std::size_t bar, rows;
    OptSpot to;
  };
  const Case cases[] = {
      {"none up: last row", std::nullopt, Key::up, 7, 5, Spot::row(4)},
      {"none up, no rows: first emoji", std::nullopt, Key::up, 7, 0, Spot::bar(0)},
      {"none down: first row", std::nullopt, Key::down, 7, 5, Spot::row(0)},
      {"none down, no rows", std::nullopt, Key::down, 7, 0, Spot::bar(0)},
      {"none right: first emoji", std::nullopt, Key::right, 7, 5, Spot::bar(0)},
      {"none left: first emoji", std::nullopt, Key::left, 7, 5, Spot::bar(0)},
      {"none left, empty bar", std::nullopt, Key::left, 0, 5, Spot::row(0)},
      {"none, nothing at all", std::nullopt, Key::down, 0, 0, std::nullopt},
      {"bar up stays", Spot::bar(3), Key::up, 7, 5, Spot::bar(3)},
      {"bar down: first row", Spot::bar(3), Key::down, 7, 5, Spot::row(0)},
      {"bar down, no rows stays", Spot::bar(3), Key::down, 7, 0, Spot::bar(3)},
      {"bar left", Spot::bar(3), Key::left, 7, 5, Spot::bar(2)},
      {"bar left at the start stays", Spot::bar(0), Key::left, 7, 5, Spot::bar(0)},
      {"last emoji right: more", Spot::bar(5), Key::right, 7, 5, Spot::bar(6)},
      {"more right: no wrap", Spot::bar(6), Key::right, 7, 5, Spot::bar(6)},
      {"row up", Spot::row(2), Key::up, 7, 5, Spot::row(1)},
      {"first row up: first emoji", Spot::row(0), Key::up, 7, 5, Spot::bar(0)},
      {"first row up, no bar", Spot::row(0), Key::up, 0, 5, Spot::row(0)},
      {"row down", Spot::row(2), Key::down, 7, 5, Spot::row(3)},
      {"last row down stays", Spot::row(4), Key::down, 7, 5, Spot::row(4)},
      {"row sideways stays", Spot::row(2), Key::right, 7, 5, Spot::row(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MVWideMenuKeys::move(c.from, c.key, c.bar, c.rows), c.to);
  }
}

// chosen checks the spot against the counts before naming a choice, so a row index outside 0 to 4
// yields the empty Choice instead of an index the caller could not use. A more choice carries
// index 0 whatever the spot's own index was.
TEST(MenuKeys, ChoosingRunsWhatIsLit) {
  struct Case {
    OptSpot spot;
    Choice choice;
  };
  const Case cases[] = {
      {std::nullopt, {}},
      {Spot::row(2), {Choice::Kind::row, 2}},
      {Spot::row(5), {}},  // past the items: nothing
      {Spot::row(-1), {}},
      {Spot::bar(0), {Choice::Kind::pick, 0}},
      {Spot::bar(5), {Choice::Kind::pick, 5}},
      {Spot::bar(6), {Choice::Kind::more, 0}},   // the more button
      {Spot::bar(40), {Choice::Kind::more, 0}},  // any other bar index acts as it
  };
  // The 6 here counts the emoji without the more button, unlike the bar count of 7 given to move;
  // that is why bar spot 5 is still a pick and 6 is more.
  for (const Case& c : cases) EXPECT_EQ(MVWideMenuKeys::chosen(c.spot, 6, 5), c.choice);
}

// press returns a Pressed whose kind says what the key led to: a spot to light, a choice or a
// close. The arrows' outcome depends on mode and direction as well as on the counts.
TEST(MenuKeys, TheLayerHandlesKeysByModeAndDirection) {
  using Mode = MVWideMessageMenuMode;
  constexpr auto ltr = ui::LayoutDirection::leftToRight;
  constexpr auto rtl = ui::LayoutDirection::rightToLeft;
  // Down lights the first row in full mode, the first emoji where there is no list.
  EXPECT_EQ(MVWideMenuKeys::press(std::nullopt, Key::down, Mode::full, ltr, 6, 5).spot,
            Spot::row(0));
  // Five items are passed here too, so it is the mode and not an empty list that sends down to the
  // bar.
  EXPECT_EQ(MVWideMenuKeys::press(std::nullopt, Key::down, Mode::reactions, ltr, 6, 5).spot,
            Spot::bar(0));
  // Right to left: the left arrow goes to the next emoji.
  EXPECT_EQ(MVWideMenuKeys::press(Spot::bar(2), Key::left, Mode::full, rtl, 6, 5).spot,
            Spot::bar(3));
  EXPECT_EQ(MVWideMenuKeys::press(Spot::bar(2), Key::right, Mode::full, rtl, 6, 5).spot,
            Spot::bar(1));
  // In the picker the arrows change nothing; Escape still closes.
  const Pressed still = MVWideMenuKeys::press(std::nullopt, Key::right, Mode::picker, ltr, 6, 5);
  // An ignored arrow still comes back as kind spot, holding the spot it was given. Outside the
  // picker, right from no spot would light the first emoji, so the empty spot shows that the mode
  // was heeded.
  EXPECT_EQ(still.kind, Pressed::Kind::spot);
  EXPECT_EQ(still.spot, std::nullopt);
  EXPECT_EQ(MVWideMenuKeys::press(std::nullopt, Key::escape, Mode::picker, ltr, 6, 5).kind,
            Pressed::Kind::close);
  EXPECT_EQ(MVWideMenuKeys::press(Spot::row(1), Key::choose, Mode::full, ltr, 6, 5).kind,
            Pressed::Kind::choose);
}

}  // namespace
}  // namespace MarvaneChatFeed
