// The chat's dialogs: the order of their buttons, a disabled strong button keeping the card's
// height, the radio list's marks, the dialog text's small emphasis, and the presenter's scrim,
// escape and side-swipe hold.

#include "agent/screens/chat/chat_dialog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/threads/side_swipe.hpp"
#include "agent/screens/chat/chat_dialog_presenter.hpp"
#include "agent/screens/chat/chat_dialog_text.hpp"
#include "agent/screens/chat/chat_radio_list.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using Ink = MVChatDialog::Action::Ink;
using ui::Query;

TEST(ChatDialogTest, StrongButtonsStandAboveTheQuietOnes) {
  // Accent and danger count equally as strong, so b stands before d only because it was given
  // first. Each group keeps its given order, which turns a, b, c, d into b, d, a, c.
  const std::vector<MVChatDialog::Action> given = {{.label = "a", .ink = Ink::secondary},
                                                   {.label = "b", .ink = Ink::accent},
                                                   {.label = "c", .ink = Ink::secondary},
                                                   {.label = "d", .ink = Ink::danger}};
  std::vector<std::string> order;
  for (const auto& a : MVChatDialog::orderedActions(given)) order.push_back(a.label);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
  // No actions is valid input and gives an empty list, as for the dialogs further down that have
  // only a title and content.
  EXPECT_TRUE(MVChatDialog::orderedActions({}).empty());
}

// Shows the same card twice, with the strong button enabled and then disabled, and compares the
// heights. A card that dropped or shrank the disabled button would change size when the button is
// switched on.
TEST(ChatDialogTest, ADisabledStrongButtonKeepsTheCardsHeight) {
  std::vector<double> heights;
  for (const bool enabled : {true, false}) {
    // Each pass has its own fixture and counter, so the press in the enabled pass cannot affect
    // the disabled one.
    ui::testkit::ViewFixture f;
    int left = 0;
    ui::Harness h =
        f.show(ui::View(MVChatDialog{.title = "Leave the room?",
                                     .actions = {{.label = "Leave",
                                                  .ink = Ink::danger,
                                                  .enabled = enabled,
                                                  .action = [&] { ++left; }},
                                                 {.label = "Stay", .ink = Ink::secondary}},
                                     .content = ui::Text("You can come back.")})
                   .accessibilityIdentifier("dialog"),
               {.size = {400, 600}});
    heights.push_back(h.get(Query::testId("dialog")).frame().height);
    EXPECT_TRUE(h.get(Query::testId("dialog")).element().hasTrait(ui::AccessibilityTrait::isModal));
    // The disabled button is still found by its label, but pressing it must not run its action.
    h.tap(Query::label("Leave"));
    EXPECT_EQ(left, enabled ? 1 : 0);
  }
  EXPECT_EQ(heights[0], heights[1]);
}

// The list's caller, whose selection the test reads.
struct RadioHost {
  // Points at the test's own variable and does not own it. The variable must outlive the harness,
  // since the binding reads and writes through this pointer.
  std::optional<std::string>* chosen;
  std::vector<MVChatRadioList::Option> options;
  // The binding's closures copy the pointer rather than capture the host, so they stay valid if
  // the host value that made them is gone.
  ui::View body(ui::Context&) const {
    return ui::View(MVChatRadioList{
        .options = options,
        .selection = ui::Binding<std::optional<std::string>>(
            [c = chosen] { return *c; }, [c = chosen](std::optional<std::string> v) { *c = v; })});
  }
};

TEST(ChatRadioListTest, RowsHoldingTheSelectionAreMarkedAndAPressChooses) {
  std::optional<std::string> chosen;
  // Two options share the value "spam" on purpose. Marks follow the value and not the row, so
  // pressing "Junk" marks "Spam" as well.
  const std::vector<MVChatRadioList::Option> options = {
      {"spam", "Spam"}, {"abuse", "Abuse"}, {"spam", "Junk"}};
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(RadioHost{&chosen, options}), {.size = {320, 300}});
  const auto marked = [&](const char* label) {
    return h.get(Query::label(label)).element().hasTrait(ui::AccessibilityTrait::selected);
  };
  EXPECT_FALSE(marked("Spam") || marked("Abuse") || marked("Junk"));
  EXPECT_EQ(h.get(Query::label("Spam")).frame().height, 48);
  h.tap(Query::label("Junk"));
  h.update();
  EXPECT_EQ(chosen, "spam");
  EXPECT_TRUE(marked("Spam") && marked("Junk"));
  EXPECT_FALSE(marked("Abuse"));
  // A press on a row that is already marked keeps the choice; the list does not toggle it off.
  h.tap(Query::label("Spam"));
  EXPECT_EQ(chosen, "spam");
  // A selection that no option holds is allowed, and the next press simply replaces it.
  chosen = "other";
  h.tap(Query::label("Abuse"));
  h.update();
  EXPECT_EQ(chosen, "abuse");
}

// Compares the small emphasised text, size 13 in the text colour, with the default one, size 14 in
// text2. Colours are resolved in the light scheme because the drawn text reports a resolved
// colour.
TEST(ChatDialogTextTest, SmallEmphasisIsRegularInThePrimaryColour) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVChatDialogText{.text = "Read first", .emphasis = true, .small = true}));
  EXPECT_EQ(h.get(Query::text("Read first")).font()->size, 13);
  EXPECT_EQ(*h.get(Query::text("Read first")).textColor(),
            MarvaneDesign::MVChatColor::text.resolve(ui::ColorScheme::light));
  ui::Harness plain = f.show(ui::View(MVChatDialogText{.text = "Read first"}));
  EXPECT_EQ(plain.get(Query::text("Read first")).font()->size, 14);
  EXPECT_EQ(*plain.get(Query::text("Read first")).textColor(),
            MarvaneDesign::MVChatColor::text2.resolve(ui::ColorScheme::light));
}

// The item the dialog is bound to. Its id doubles as the card's title, so a test can tell by text
// which item is showing.
struct DialogItem {
  std::string id;
};

// A room with a dialog over it, whose item the test sets and reads.
struct DialogHost {
  // Belongs to the test and must outlive the harness. The presenter dismisses the card by writing
  // an empty optional through it.
  std::optional<DialogItem>* item;
  ui::View body(ui::Context&) const {
    const ui::Binding<std::optional<DialogItem>> bound(
        [i = item] { return *i; }, [i = item](std::optional<DialogItem> v) { *i = v; });
    return mvChatDialog<DialogItem>(
        ui::View(ui::Color::white()).frame(400, 600), bound, [](const DialogItem& d) {
          return ui::View(MVChatDialog{.title = d.id, .content = ui::Text("body")})
              .accessibilityIdentifier("dialog");
        });
  }
};

// Follows one item through both ways of closing: the escape action on the card, then a press on
// the scrim after a second item is set. The swipe hold is read while a card is up and again once
// it has gone.
TEST(ChatDialogPresenterTest, TheScrimAndEscapeClearTheItemAndTheSwipeHoldsMeanwhile) {
  // The test and the presenter share this object through the environment, which lets the test read
  // a hold it did not take itself.
  auto holds = std::make_shared<MarvaneDesign::MVSideSwipeHolds>();
  std::optional<DialogItem> item = DialogItem{"Leave?"};
  ui::testkit::ViewFixture f;
  ui::testkit::ShowOptions shown{.size = {400, 600}};
  shown.environment.set<MarvaneDesign::mvSideSwipeHolds>(holds);
  ui::Harness h = f.show(ui::View(DialogHost{&item}), std::move(shown));
  h.update();
  EXPECT_TRUE(holds->isHeld());
  h.activate(Query::testId("dialog"), ui::kEscapeAction);
  EXPECT_FALSE(item.has_value());
  // The item is assigned directly and not through the binding, so the root is set again below to
  // make the host's body read it.
  item = DialogItem{"Again?"};
  h.host().setRoot(f.placed(ui::View(DialogHost{&item})));
  h.update();
  EXPECT_TRUE(h.find(Query::text("Again?")).has_value());
  // The point lies in the corner of the 400 by 600 room, clear of the card, so the press lands on
  // the scrim.
  h.input().pointerDown({10, 10}, 10);
  h.input().tick(10.05);
  h.input().pointerUp({10, 10}, 10.1);
  h.update();
  EXPECT_FALSE(item.has_value());
  // The caller builds its room again without the item: the hold goes with the card.
  h.host().setRoot(f.placed(ui::View(DialogHost{&item})));
  h.update();
  // The clock moves on a second between two updates so that the card's departure can finish. Only
  // then are the released hold and the missing title checked.
  f.clock.advance(1);
  h.update();
  EXPECT_FALSE(holds->isHeld());
  EXPECT_FALSE(h.find(Query::text("Again?")).has_value());
}

}  // namespace
}  // namespace MarvaneChat
