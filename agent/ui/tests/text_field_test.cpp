// Text fields: focus by click, by binding and its end; typing, deleting and moving the
// caret a character at a time; pasting; what assistive technologies read; the caret's
// colour and place; and the two styles.

#include "agent/ui/text_field.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

const Color kInk = Color::hex(0x112233);
const Color kTint = Color::hex(0xFF0000);

// Where the caret is drawn, its offset along the line included.
Rect drawnCaret(Harness& h) {
  const Found drawn = h.get(Query::testId("caret"));
  Rect r = drawn.frame();
  r.x += drawn.drawTransform().tx;
  r.y += drawn.drawTransform().ty;
  return r;
}

struct Seen {
  std::vector<std::string> edits;  // each text onChange saw
  int submits = 0;
};

// A field in a 20-point font (10 points a character with the fixed metrics) at the top
// left, a label saying whether it is focused, and buttons that move focus by binding and
// replace the text.
struct Form {
  std::shared_ptr<Seen> seen;
  TextFieldStyle style = TextFieldStyle::plain;
  std::optional<TextContentType> content{};
  View body(Context& ctx) const {
    static constexpr ui::StateKey<std::string> kText{"text"};
    auto text = ctx.state(kText, "");
    static constexpr ui::StateKey<bool> kEditing{"editing"};
    auto editing = ctx.state(kEditing, false);
    auto s = seen;
    View field = TextField("Name", text.binding())
                     .modifier(onSubmit([s] { ++s->submits; }))
                     .modifier(textFieldStyle(style))
                     .modifier(textContentType(content));
    return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 0},
                  {field.font(Font::system(20))
                       .foregroundStyle(kInk)
                       .tint(kTint)
                       .modifier(focused(editing.binding()))
                       .frame(200, std::nullopt)
                       .modifier(onChange(text.get(),
                                          [s](const std::string&, const std::string& now) {
                                            s->edits.push_back(now);
                                          })),
                   Text(editing.get() ? "editing" : "idle"),
                   Button("Edit", [editing] { editing.set(true); }),
                   Button("Stop", [editing] { editing.set(false); }),
                   Button("Replace", [text] { text.set("replaced"); }), Spacer()})
        .frame(300, 300, Alignment::topLeading());
  }
};

struct FormTest : ::testing::Test {
  testkit::Fixture f;
  std::shared_ptr<Seen> seen = std::make_shared<Seen>();
  Harness h{Form{seen}, f.options({300, 300})};

  std::string text() { return h.get(Query::kind("textField")).element().value; }
  // Where the caret is drawn.
  std::optional<Rect> caret() {
    auto c = h.find(Query::testId("caret"));
    if (!c) return std::nullopt;
    Rect r = c->frame();
    r.x += c->drawTransform().tx;
    return r;
  }
  double fieldX() { return h.get(Query::kind("textField")).frame().x; }
};

TEST_F(FormTest, AClickFocusesTheFieldAndEachTypedCharacterIsAnEdit) {
  h.type("ab");  // no focus yet: nothing takes the keys
  EXPECT_EQ(text(), "");
  EXPECT_FALSE(h.key({.key = "a", .text = "a"}));
  EXPECT_FALSE(caret());

  h.click(Query::kind("textField"));
  EXPECT_TRUE(h.find(Query::text("editing")));  // the focus binding follows the click
  ASSERT_TRUE(caret());
  EXPECT_EQ(caret()->x, fieldX());

  h.type("h\u00e9llo");
  EXPECT_EQ(text(), "h\u00e9llo");
  EXPECT_EQ(seen->edits,
            (std::vector<std::string>{"h", "h\u00e9", "h\u00e9l", "h\u00e9ll", "h\u00e9llo"}));
  EXPECT_EQ(caret()->x, fieldX() + 50);
  EXPECT_EQ(h.get(Query::kind("textField")).textColor(), kInk.resolve(ColorScheme::light));
  EXPECT_EQ(h.get(Query::testId("caret")).fillColor(), kTint.resolve(ColorScheme::light));
}

TEST_F(FormTest, KeysMoveTheCaretAndDeleteACharacterAtATime) {
  h.click(Query::kind("textField"));
  h.type("e\u0301tre");  // an e with a combining accent is one character
  struct Step {
    KeyPress key;
    const char* text;
    double caretChars;  // code points before the caret, as the fixed metrics measure
  };
  const Step steps[] = {
      {{.key = "ArrowLeft"}, "e\u0301tre", 4},
      {{.key = "ArrowLeft"}, "e\u0301tre", 3},
      {{.key = "X", .text = "X"}, "e\u0301tXre", 4},
      {{.key = "Backspace"}, "e\u0301tre", 3},
      {{.key = "Home"}, "e\u0301tre", 0},
      {{.key = "Backspace"}, "e\u0301tre", 0},  // nothing before the caret
      {{.key = "Delete"}, "tre", 0},            // the accented e goes whole
      {{.key = "ArrowRight"}, "tre", 1},
      {{.key = "End"}, "tre", 3},
      {{.key = "Delete"}, "tre", 3},
      {{.key = "ArrowLeft", .shift = true}, "tre", 2},
      {{.key = "ArrowUp"}, "tre", 0},
      {{.key = "ArrowDown"}, "tre", 3},
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(h.key(s.key)) << s.key.key;
    EXPECT_EQ(text(), s.text) << s.key.key;
    ASSERT_TRUE(caret());
    EXPECT_EQ(caret()->x, fieldX() + 10 * s.caretChars) << s.key.key << " to " << s.text;
  }
  // Only real edits reached onChange.
  EXPECT_EQ(seen->edits.size(), 4u + 3u);
  // Keys with Ctrl or Alt type nothing and pass on.
  EXPECT_FALSE(h.key({.key = "b", .command = true}));
  EXPECT_FALSE(h.key({.key = "b", .option = true, .text = "b"}));
  EXPECT_EQ(text(), "tre");
}

// A click puts the caret at the character boundary nearest to it, focusing the field when it
// was not (10 points a character; the bordered style insets its text by 6), past the text at
// its end; a drag selects what it passes over, which typing then replaces.
TEST(TextField, AClickPlacesTheCaretAtTheNearestBoundaryAndADragSelects) {
  struct Case {
    TextFieldStyle style;
    double from, to;  // points from where the text begins
    const char* typed;
    const char* now;
  };
  const Case cases[] = {
      {TextFieldStyle::plain, 23, 23, "X", "reXplaced"},
      {TextFieldStyle::plain, 27, 27, "X", "repXlaced"},
      {TextFieldStyle::plain, 2, 2, "X", "Xreplaced"},
      {TextFieldStyle::plain, 150, 150, "X", "replacedX"},
      {TextFieldStyle::automatic, 23, 23, "X", "reXplaced"},
      {TextFieldStyle::plain, 12, 38, "Z", "rZaced"},
      {TextFieldStyle::automatic, 58, 21, "Z", "reZed"},
  };
  for (const Case& c : cases) {
    testkit::Fixture f;
    Harness h(Form{std::make_shared<Seen>(), c.style}, f.options({300, 300}));
    h.tap(Query::label("Replace"));
    ASSERT_FALSE(h.find(Query::text("editing")));
    const Rect field = h.get(Query::kind("textField")).frame();
    const double left = field.x + (c.style == TextFieldStyle::plain ? 0 : 6);
    h.input().pointerDown({left + c.from, field.midY()}, 0);
    h.input().pointerMove({left + c.to, field.midY()}, 0.05);
    h.input().pointerUp({left + c.to, field.midY()}, 0.1);
    h.update();
    EXPECT_TRUE(h.find(Query::text("editing"))) << c.from;
    h.type(c.typed);
    EXPECT_EQ(h.get(Query::kind("textField")).element().value, c.now) << c.from << " " << c.to;
  }
}

// A focused field moves its caret where it is clicked again; while an input method composes,
// a click leaves the caret with the composition.
TEST_F(FormTest, AClickInAFocusedFieldMovesTheCaretUnlessTextIsComposed) {
  h.click(Query::kind("textField"));
  h.type("abcdef");
  const Rect field = h.get(Query::kind("textField")).frame();
  const auto clickAt = [&](double x) {
    h.input().pointerDown({field.x + x, field.midY()}, 0);
    h.input().pointerUp({field.x + x, field.midY()}, 0.05);
    h.update();
  };
  clickAt(31);
  ASSERT_TRUE(caret());
  EXPECT_EQ(caret()->x, fieldX() + 30);
  h.input().mark({.text = "\u00e9", .cursor = 2});
  h.update();
  clickAt(9);
  h.input().mark({});
  h.type("!");
  EXPECT_EQ(text(), "abc!def");
}

TEST_F(FormTest, ReturnSubmitsAndTextChangedElsewhereMovesTheCaretToItsEnd) {
  h.click(Query::kind("textField"));
  h.type("abc");
  h.key({.key = "Home"});
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(seen->submits, 1);
  EXPECT_EQ(text(), "abc");

  h.tap(Query::label("Replace"));
  EXPECT_EQ(text(), "replaced");
  EXPECT_EQ(caret()->x, fieldX() + 80);
  h.type("!");
  EXPECT_EQ(text(), "replaced!");
}

TEST_F(FormTest, PastingInsertsThePasteboardsTextAsOneLineInOneEdit) {
  h.click(Query::kind("textField"));
  h.type("<>");
  h.key({.key = "ArrowLeft"});
  h.pasteboard().writeString("one\r\ntwo\tthree\x07");
  seen->edits.clear();
  EXPECT_TRUE(h.key({.key = "v", .command = true}));
  EXPECT_EQ(text(), "<one two three>");
  EXPECT_EQ(seen->edits, std::vector<std::string>{"<one two three>"});
  EXPECT_EQ(caret()->x, fieldX() + 140);

  h.pasteboard().clear();
  EXPECT_TRUE(h.key({.key = "v", .command = true}));  // nothing to paste
  h.pasteboard().writeString("");
  EXPECT_TRUE(h.key({.key = "v", .command = true}));
  EXPECT_EQ(seen->edits.size(), 1u);
}

// Shift with the moving keys selects; copying, cutting, typing and deleting work on the
// selection, and a plain arrow collapses it.
TEST_F(FormTest, ShiftSelectsAndTheSelectionIsCopiedCutOrReplaced) {
  h.click(Query::kind("textField"));
  h.type("hello");
  EXPECT_FALSE(h.find(Query::testId("selection")));
  h.key({.key = "ArrowLeft", .shift = true});
  h.key({.key = "ArrowLeft", .shift = true});
  ASSERT_TRUE(h.find(Query::testId("selection")));
  EXPECT_EQ(h.get(Query::testId("selection")).frame().width, 20);
  EXPECT_TRUE(h.key({.key = "c", .command = true}));
  EXPECT_EQ(h.pasteboard().readString(), "lo");
  EXPECT_EQ(text(), "hello");
  h.type("p");
  EXPECT_EQ(text(), "help");
  EXPECT_FALSE(h.find(Query::testId("selection")));

  h.key({.key = "Home", .shift = true});  // "help" selected from its end back to 0
  h.key({.key = "ArrowRight"});           // collapses to the end
  h.type("!");
  EXPECT_EQ(text(), "help!");
  EXPECT_TRUE(h.key({.key = "a", .command = true}));
  EXPECT_TRUE(h.key({.key = "x", .command = true}));
  EXPECT_EQ(text(), "");
  EXPECT_EQ(h.pasteboard().readString(), "help!");
  EXPECT_TRUE(h.key({.key = "v", .command = true}));
  EXPECT_EQ(text(), "help!");
  h.key({.key = "ArrowLeft", .shift = true});
  h.key({.key = "Backspace"});
  EXPECT_EQ(text(), "help");
}

// An input method's composition shows in place, typed only once it is committed.
TEST_F(FormTest, ComposedTextShowsInPlaceUntilItIsCommitted) {
  h.click(Query::kind("textField"));
  h.type("ab");
  h.key({.key = "ArrowLeft"});
  EXPECT_TRUE(h.input().mark({"ka", 1}));
  EXPECT_EQ(h.get(Query::kind("textField")).linesShown(), std::vector<std::string>{"akab"});
  EXPECT_EQ(text(), "ab");
  EXPECT_EQ(caret()->x, fieldX() + 20);
  h.input().mark({});
  EXPECT_TRUE(h.key({.key = "", .text = "\u304b"}));
  EXPECT_EQ(text(), "a\u304bb");
  EXPECT_EQ(h.get(Query::kind("textField")).linesShown(), std::vector<std::string>{"a\u304bb"});
}

TEST_F(FormTest, TheFocusBindingMovesFocusBothWaysAndEndingEditingDropsIt) {
  h.input().endEditing();  // nothing focused: nothing changes
  EXPECT_TRUE(h.find(Query::text("idle")));

  h.tap(Query::label("Edit"));
  EXPECT_TRUE(caret());
  EXPECT_TRUE(h.input().focused());
  h.type("x");
  EXPECT_EQ(text(), "x");

  h.tap(Query::label("Stop"));
  EXPECT_FALSE(caret());
  EXPECT_FALSE(h.input().focused());
  EXPECT_FALSE(h.key({.key = "y", .text = "y"}));

  h.click(Query::kind("textField"));
  EXPECT_TRUE(caret());
  h.input().endEditing();
  EXPECT_FALSE(caret());
  EXPECT_TRUE(h.find(Query::text("idle")));  // the binding was told
}

TEST(TextField, AssistiveTechnologiesReadANamedFieldWithItsTextAndContentType) {
  testkit::Fixture f;
  auto seen = std::make_shared<Seen>();
  Harness plain(Form{seen}, f.options({300, 300}));
  const AccessibilityElement& e = plain.get(Query::label("Name")).element();
  EXPECT_TRUE(e.hasTrait(AccessibilityTrait::textField));
  EXPECT_EQ(e.value, "");
  EXPECT_EQ(e.contentType, std::nullopt);

  Harness code(Form{seen, TextFieldStyle::plain, TextContentType::oneTimeCode},
               f.options({300, 300}));
  EXPECT_EQ(code.get(Query::label("Name")).element().contentType, TextContentType::oneTimeCode);
  code.click(Query::kind("textField"));
  code.type("42");
  EXPECT_EQ(code.get(Query::label("Name")).element().value, "42");
}

TEST(TextField, ThePlainStyleDrawsNoBorderNorRing) {
  testkit::Fixture f;
  auto seen = std::make_shared<Seen>();
  auto strokes = [](Harness& h) {
    std::size_t n = 0;
    for (const auto* i : h.get(Query::kind("textField")).drawn())
      if (std::holds_alternative<StrokeItem>(i->content)) ++n;
    return n;
  };
  Harness plain(Form{seen}, f.options({300, 300}));
  plain.click(Query::kind("textField"));
  EXPECT_EQ(strokes(plain), 0u);

  Harness bordered(Form{seen, TextFieldStyle::automatic}, f.options({300, 300}));
  EXPECT_EQ(strokes(bordered), 1u);
  EXPECT_FALSE(bordered.find(Query::testId("focus-ring")));
  bordered.click(Query::kind("textField"));
  EXPECT_EQ(strokes(bordered), 2u);
  EXPECT_TRUE(bordered.find(Query::testId("focus-ring")));
  // The placeholder shows while the field is empty.
  EXPECT_EQ(bordered.get(Query::kind("textField")).linesShown(), std::vector<std::string>{"Name"});
}

TEST(TextField, EndingEditingInAWindowHostClearsTheKeyWindowsFocus) {
  testkit::Fixture f;
  auto seen = std::make_shared<Seen>();
  testkit::FakeWindowHost windows(f.options({0, 0}), {{0, {0, 0, 800, 600}, {0, 0, 800, 600}}});
  windows.endEditing();  // no window: nothing happens
  const WindowId id = windows.open(Form{seen}, {.size = {300, 300}});
  windows.frameOf(id, 0);
  windows.click(id, {100, 12}, 0);
  windows.frameOf(id, 0);
  EXPECT_TRUE(windows.key({.key = "q", .text = "q"}));
  windows.endEditing();
  windows.frameOf(id, 0);
  EXPECT_FALSE(windows.key({.key = "r", .text = "r"}));
  EXPECT_EQ(seen->edits, std::vector<std::string>{"q"});
}

}  // namespace

namespace {

// A field on a box of its own, as the kit's field chrome draws it: a click on the field's
// empty part, past its text, reaches the field rather than the box behind it.
TEST(TextField, AClickPastItsTextFocusesAFieldOnABackground) {
  testkit::ViewFixture f;
  auto text = std::make_shared<std::string>();
  View field = TextField("Name", Binding<std::string>([text] { return *text; },
                                                      [text](std::string v) { *text = v; }))
                   .modifier(textFieldStyle(TextFieldStyle::plain))
                   .frame(200, 30)
                   .background(fill(RoundedRectangle(8), Color::hex(0xEEEEEE)));
  Harness h = f.show(field, {.size = {300, 100}});
  h.update();
  h.input().pointerDown({180, 15}, 0);
  h.input().pointerUp({180, 15}, 0);
  h.type("ok");
  EXPECT_EQ(*text, "ok");
}

}  // namespace

namespace {

// The input method is told where the caret is drawn, in both styles; none while the field
// is not focused.
TEST(TextField, TheRouterTellsWhereTheFocusedFieldShowsItsCaret) {
  for (TextFieldStyle style : {TextFieldStyle::plain, TextFieldStyle::automatic}) {
    testkit::Fixture f;
    Harness h(Form{std::make_shared<Seen>(), style}, f.options({300, 300}));
    EXPECT_FALSE(h.input().caretRect());
    h.click(Query::kind("textField"));
    h.type("abc");
    h.key({.key = "ArrowLeft"});
    const Rect caret = drawnCaret(h);
    ASSERT_TRUE(h.input().caretRect());
    EXPECT_EQ(*h.input().caretRect(), caret);
    h.input().endEditing();
    EXPECT_FALSE(h.input().caretRect());
  }
}

}  // namespace
namespace {

// Right to left the field's line starts at its right edge: a click there counts from that
// edge, and the input method is told the caret where it is drawn, in both styles.
TEST(TextField, RightToLeftAClickAndTheToldCaretCountFromTheRightEdge) {
  for (const auto dir : {LayoutDirection::leftToRight, LayoutDirection::rightToLeft})
    for (const auto style : {TextFieldStyle::plain, TextFieldStyle::automatic}) {
      const bool rtl = dir == LayoutDirection::rightToLeft;
      SCOPED_TRACE(std::string(rtl ? "right to left, " : "left to right, ") +
                   (style == TextFieldStyle::plain ? "plain" : "bordered"));
      testkit::ViewFixture f;
      auto text = std::make_shared<std::string>("abcdef");
      View field = TextField("Name", Binding<std::string>([text] { return *text; },
                                                          [text](std::string v) { *text = v; }))
                       .modifier(textFieldStyle(style))
                       .font(Font::system(20))
                       .frame(200, 30);
      Harness h = f.show(field, {.size = {300, 100}, .direction = dir});
      h.update();
      const Rect box = h.get(Query::kind("textField")).frame();
      const double inset = style == TextFieldStyle::plain ? 0 : 6;
      // Two characters in from where the line starts.
      const double x = rtl ? box.maxX() - inset - 22 : box.x + inset + 22;
      h.input().pointerDown({x, box.midY()}, 0);
      h.input().pointerUp({x, box.midY()}, 0.05);
      h.update();
      const Rect caret = drawnCaret(h);
      ASSERT_TRUE(h.input().caretRect());
      EXPECT_EQ(*h.input().caretRect(), caret);
      EXPECT_EQ(caret.x, rtl ? box.maxX() - inset - 20 - caret.width : box.x + inset + 20);
      h.type("X");
      EXPECT_EQ(*text, "abXcdef");
    }
}

}  // namespace
