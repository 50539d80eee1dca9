// The profile editor's controls and the toasts: the photo chip's tones and hit area, the
// toggle card flipped once by any tap, the read-only field, the face choice's check mark and
// tick, and the note and door toasts' sizes and reading order.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/door_toast.hpp"
#include "agent/screens/profile/face_choice.hpp"
#include "agent/screens/profile/note_toast.hpp"
#include "agent/screens/profile/photo_chip.hpp"
#include "agent/screens/profile/read_only_field.hpp"
#include "agent/screens/profile/toggle_card.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// The view fixture also records the haptics played, which the check mark test reads at its end.
struct EditingControlsTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

// Two identifiers tell the sizes apart: "photo-chip" is the capsule drawn inside the view, while
// "chip" is put round the whole of it and so measures the hit area.
TEST_F(EditingControlsTest, ThePhotoChipKeepsItsCapsuleInATallerHitArea) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    // Declared inside the loop, so each colour scheme counts its own tap from zero.
    int taps = 0;
    ui::Harness h = f.show(ui::View(MVPhotoChip{.label = "Remove",
                                                .systemImage = "trash",
                                                .tone = MVPhotoChip::Tone::ink,
                                                .action = [&] { ++taps; }})
                               .accessibilityIdentifier("chip"),
                           {.size = {300, 100}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("photo-chip")).frame().height, 32);
    EXPECT_EQ(h.get(Query::testId("chip")).frame().height, 44);
    EXPECT_EQ(h.get(Query::testId("photo-chip")).fillColor()->hex(),
              MVColor::well.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::text("Remove")).textColor()->hex(),
              MVColor::text2.resolve(scheme).hex());
    // The hit area is 44 high and the capsule 32, which leaves 6 points above a centred capsule. A
    // press 2 points down is therefore outside the drawn shape but must still count.
    const ui::Rect r = h.get(Query::testId("chip")).frame();
    h.input().pointerDown({r.midX(), r.y + 2}, 1);  // above the capsule, inside the 44
    h.input().pointerUp({r.midX(), r.y + 2}, 1.05);
    EXPECT_EQ(taps, 1);
  }
}

// The card and the switch inside it can both be tapped. If one tap reached both, the value would
// flip twice and end where it began, so checking the value after a single tap is enough to catch
// it.
TEST_F(EditingControlsTest, TheToggleCardFlipsOnceWhereverItIsTapped) {
  bool on = false;
  const ui::Binding<bool> isOn([&] { return on; }, [&](bool v) { on = v; });
  ui::Harness h =
      f.show(MVToggleCard{.title = "Show my flame", .line = "Friends see it.", .isOn = isOn},
             {.size = {390, 200}});
  EXPECT_TRUE(h.tap(Query::text("Friends see it.")));
  EXPECT_TRUE(on);
  // Lets the view take in the new value before the second tap, which has to turn it off again.
  h.update();
  EXPECT_TRUE(h.tap(Query::label("Show my flame")));  // the switch alone
  EXPECT_FALSE(on);
}

TEST_F(EditingControlsTest, TheReadOnlyFieldStaysOnOneLine) {
  // Ninety letters without a space cannot fit in 300 points and offer no word break, so the field
  // has to cut the text instead of wrapping it.
  const std::string text(90, 'x');
  ui::Harness h = f.show(MVReadOnlyField{.text = text}, {.size = {300, 100}});
  EXPECT_EQ(h.get(Query::text(text)).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::testId("read-only-field")).frame().width, 300);
}

TEST_F(EditingControlsTest, TheCheckMarkSpringsInWithOneTickAndLeavesSilently) {
  struct Row {
    // A pointer, so that the row reads the test's current value each time its body is built.
    bool* selected;
    ui::View body(ui::Context&) const {
      return MVFaceChoice{.title = "Duvaz",
                          .line = "Your flame",
                          .selected = *selected,
                          .action = [] {},
                          .lead = ui::View(ui::Color::clear()).frame(40, 40)};
    }
  };
  bool selected = false;
  ui::Harness h = f.show(Row{&selected}, {.size = {390, 200}});
  EXPECT_FALSE(h.find(Query::testId("choice-check")));
  selected = true;
  // The root is replaced within the same host, so the choice sees a change from unselected to
  // selected. Calling show again would start a new view that is selected from the outset, with no
  // change to animate.
  h.host().setRoot(ui::testkit::ViewFixture::placed(Row{&selected}));
  h.update();
  EXPECT_TRUE(h.find(Query::testId("choice-check")));
  // The whole list is compared, so a second animation beside the spring would fail as well.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::spring(0.42, 0.65)});
  ASSERT_FALSE(h.accessibilityTree().children.empty());
  EXPECT_TRUE(ui::has(h.accessibilityTree().children[0].traits, ui::AccessibilityTrait::selected));
  selected = false;
  h.host().setRoot(ui::testkit::ViewFixture::placed(Row{&selected}));
  h.update();
  // Checked after both changes: the one entry comes from selecting, and clearing the choice must
  // have added none.
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

// The action and the close button have separate counters, so a tap that reached the wrong one, or
// both, would show.
TEST_F(EditingControlsTest, TheDoorToastIsFiftySixHighAndReadsInOrder) {
  int actions = 0, closes = 0;
  ui::Harness h = f.show(ui::View(MVDoorToast{.text = "Door open",
                                              .systemImage = "door.left.hand.open",
                                              .action = "Open",
                                              .onAction = [&] { ++actions; },
                                              .close = "Close",
                                              .onClose = [&] { ++closes; }})
                             .accessibilityIdentifier("toast"),
                         {.size = {390, 200}});
  EXPECT_EQ(h.get(Query::testId("toast")).frame().height, 56);
  EXPECT_TRUE(h.tap(Query::label("Close")));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(actions, 0);
  const auto& tree = h.accessibilityTree();
  // An assertion and not an expectation, because the lines below index three children and would
  // read past the end of a shorter list.
  ASSERT_GE(tree.children.size(), 3u);
  EXPECT_EQ(tree.children[0].label, "Door open");
  EXPECT_EQ(tree.children[1].label, "Open");
  EXPECT_EQ(tree.children[2].label, "Close");
  // A long sentence wraps, never the pill's word.
  const std::string longText(120, 'w');
  ui::Harness wrapped = f.show(MVDoorToast{.text = longText,
                                           .systemImage = "door.left.hand.open",
                                           .action = "Open",
                                           .onAction = [] {},
                                           .close = "Close",
                                           .onClose = [] {}},
                               {.size = {390, 300}});
  // The long text has no spaces, so it can wrap only inside the word. The button has to keep its
  // width meanwhile, with "Open" whole on one line.
  EXPECT_GT(wrapped.get(Query::text(longText)).linesShown().size(), 1u);
  EXPECT_EQ(wrapped.get(Query::text("Open")).linesShown(), std::vector<std::string>{"Open"});
}

TEST_F(EditingControlsTest, TheNoteToastReadsAsItsSentence) {
  ui::Harness h =
      f.show(MVNoteToast{.text = "Photo saved", .systemImage = "checkmark"}, {.size = {390, 200}});
  const auto& tree = h.accessibilityTree();
  // Exactly one element: the symbol must not be announced beside the sentence.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Photo saved");
  // Compared with a literal colour and not a palette entry, so any change to the drawn ground
  // fails here.
  EXPECT_EQ(h.get(Query::testId("toast-ground")).fillColor()->hex(), "#19171F");
}

}  // namespace
}  // namespace MarvaneProfile
