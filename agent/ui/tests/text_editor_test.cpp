// The editor of several lines: its buffer's edits and history, wrapping as a Text wraps,
// growth between its line limits and the scrolling past them, the command hook, moves by
// line, the selection in characters, plain paste, the prompt and what assistive
// technologies read.

#include "agent/ui/text_editor.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

TEST(TextEditBuffer, TypingInARowIsUndoneAsOneStepAndOtherEditsOneByOne) {
  TextEditBuffer b("ab");
  b.insert("c", EditKind::typing);
  b.insert("d", EditKind::typing);
  b.removeBackward();
  b.insert("e", EditKind::typing);
  b.moveTo(0, Extend::no);
  b.insert("f", EditKind::typing);  // typing elsewhere starts a step of its own
  EXPECT_EQ(b.text(), "fabce");
  const char* undone[] = {"abce", "abc", "abcd", "ab"};
  for (const char* want : undone) {
    EXPECT_TRUE(b.undo());
    EXPECT_EQ(b.text(), want);
  }
  EXPECT_FALSE(b.undo());
  EXPECT_EQ(b.caret(), 2u);  // where it was before the first edit
  EXPECT_TRUE(b.redo());
  EXPECT_EQ(b.text(), "abcd");
  b.insert("!", EditKind::other);  // a new edit drops what could be redone
  EXPECT_FALSE(b.redo());
  // A text set from outside leaves nothing to undo.
  EXPECT_TRUE(b.follow("new"));
  EXPECT_FALSE(b.undo());
  EXPECT_EQ(b.caret(), 3u);
}

TEST(TextEditBuffer, CaretsAndSelectionsCountUserPerceivedCharacters) {
  TextEditBuffer b("e\u0301a\U0001F1E9\U0001F1EAb");  // é (two code points), a, a flag, b
  b.moveTo(1, Extend::no);                            // inside the é: to its end
  EXPECT_EQ(b.caret(), 3u);
  b.removeBackward();
  EXPECT_EQ(b.text(), "a\U0001F1E9\U0001F1EAb");
  b.selectCharacters({1, 1});
  EXPECT_EQ(b.selectedText(), "\U0001F1E9\U0001F1EA");
  EXPECT_EQ(b.characterSelection(), (CharacterRange{1, 1}));
  b.selectCharacters({2, 50});  // cut at the end
  EXPECT_EQ(b.characterSelection(), (CharacterRange{2, 1}));
  b.selectCharacters({90, 3});
  EXPECT_EQ(b.characterSelection(), (CharacterRange{3, 0}));
}

TEST(TextEditBuffer, PlainPasteKeepsLineBreaksAndTabsAndDropsOtherControls) {
  const struct {
    const char* pasted;
    const char* kept;
  } cases[] = {
      {"a\r\nb\rc\nd", "a\nb\nc\nd"},
      {"\t1\x07\x7F"
       "2",
       "\t12"},
      {"\r\n\r\n", "\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainPastedText(c.pasted), c.kept) << c.pasted;
}

struct EditorSeen {
  std::vector<EditorCommand> commands;
  CommandOutcome answer = CommandOutcome::passed;
  int exits = 0;
};

// An editor 100 points wide in a 20-point font: ten characters a line with the fixed
// metrics (10 points each), lines 25 points apart. A Text of the same string sits under
// it, and a button replaces the text.
struct EditorComposer {
  std::shared_ptr<EditorSeen> seen;
  TextEditorOptions options{};
  TextAlignment alignment = TextAlignment::leading;
  View body(Context& ctx) const {
    static constexpr StateKey<std::string> kText{"text"};
    static constexpr StateKey<CharacterRange> kSelection{"selection"};
    auto text = ctx.state(kText, "");
    auto selection = ctx.state(kSelection, CharacterRange{});
    auto s = seen;
    TextEditorOptions o = options;
    o.onCommand = [s](EditorCommand c) {
      s->commands.push_back(c);
      return s->answer;
    };
    o.selection = selection.binding();
    return VStack(
               {.alignment = HorizontalAlignment::leading(), .spacing = 0},
               {ZStack(Alignment::topLeading(), {Text(text.get()).foregroundStyle(Color::clear()),
                                                 TextEditor(text.binding(), o)})
                    .font(Font::system(20))
                    .multilineTextAlignment(alignment)
                    .tint(Color::hex(0xFF0000))
                    .frame(100, std::nullopt, Alignment::topLeading())
                    .modifier(onExitCommand([s] { ++s->exits; })),
                Text("chars " + std::to_string(selection.get().start) + "+" +
                     std::to_string(selection.get().length)),
                Button("Replace", [text] { text.set("replaced"); }),
                Button("Select",
                       [selection] {
                         selection.set({0, 1});
                       }),
                Spacer()})
        .frame(300, 400, Alignment::topLeading());
  }
};

struct TextEditorTest : ::testing::Test {
  testkit::Fixture f;
  std::shared_ptr<EditorSeen> seen = std::make_shared<EditorSeen>();
  Harness h{EditorComposer{seen, {.prompt = "Message", .minLines = 2, .maxLines = 4}},
            f.options({300, 400})};

  Found editor() { return h.get(Query::kind("textEditor")); }
  std::string text() { return editor().element().value; }
  // The fills the editor draws in the tint: the caret at full strength, the selection at 30 %.
  std::vector<Rect> fills(double alpha) {
    std::vector<Rect> out;
    for (const auto* i : editor().drawn())
      if (auto* fill = std::get_if<FillItem>(&i->content))
        if (auto c = solidColor(fill->paint); c && std::abs(c->alpha - alpha) < 1e-6)
          out.push_back(fill->path.bounds());
    return out;
  }
  std::optional<Rect> caret() {
    auto c = fills(1);
    if (c.empty()) return std::nullopt;
    return c.front();
  }
  const TextItem& shownText() {
    for (const auto* i : editor().drawn())
      if (auto* t = std::get_if<TextItem>(&i->content)) return *t;
    throw std::runtime_error("no text drawn");
  }
  void focus() { h.click(Query::kind("textEditor")); }
};

TEST_F(TextEditorTest, ItWrapsAsATextDoesAndGrowsToItsMaximumThenScrollsToTheCaret) {
  focus();
  EXPECT_EQ(editor().frame().height, 50);  // two lines at least
  const struct {
    const char* typed;
    double height;
    std::size_t caretLine;  // in the frame, from its top
  } steps[] = {
      {"one two", 50, 0},
      {" three four", 50, 1},             // "one two" / "three four"
      {" five", 75, 2},                   // a third line
      {" six seven eight nine", 100, 3},  // the fourth
      {" ten eleven", 100, 3},            // a fifth: the editor scrolls instead
  };
  for (const auto& s : steps) {
    h.type(s.typed);
    EXPECT_EQ(editor().frame().height, s.height) << s.typed;
    ASSERT_TRUE(caret());
    EXPECT_EQ(caret()->y - editor().frame().y, 25.0 * static_cast<double>(s.caretLine)) << s.typed;
  }
  // The hidden Text under it breaks the same lines.
  EXPECT_EQ(h.get(Query::text(text())).linesShown(),
            (std::vector<std::string>{"one two", "three four", "five six", "seven", "eight nine",
                                      "ten eleven"}));
  EXPECT_EQ(editor().linesShown(),
            (std::vector<std::string>{"five six", "seven", "eight nine",
                                      "ten eleven"}));  // those that show: two scrolled out
  EXPECT_EQ(shownText().origin.y, editor().frame().y - 50);

  // Going up far enough scrolls back.
  for (int i = 0; i < 5; ++i) h.key({.key = "ArrowUp"});
  EXPECT_EQ(caret()->y, editor().frame().y);
  EXPECT_EQ(shownText().origin.y, editor().frame().y);
}

TEST_F(TextEditorTest, ReturnKeysGoToTheCommandHookFirst) {
  focus();
  h.type("a");
  const struct {
    KeyPress key;
    CommandOutcome answer;
    bool taken;
    const char* text;
    EditorCommand command;
  } steps[] = {
      {{.key = "Return"}, CommandOutcome::handled, true, "a", EditorCommand::enter},
      {{.key = "Return"}, CommandOutcome::passed, true, "a\n", EditorCommand::enter},
      {{.key = "Return", .shift = true},
       CommandOutcome::passed,
       true,
       "a\n\n",
       EditorCommand::shiftEnter},
      {{.key = "Return", .option = true},
       CommandOutcome::passed,
       true,
       "a\n\n\n",
       EditorCommand::optionEnter},
      {{.key = "Return", .command = true},
       CommandOutcome::passed,
       false,
       "a\n\n\n",
       EditorCommand::commandEnter},
      {{.key = "Return", .command = true},
       CommandOutcome::handled,
       true,
       "a\n\n\n",
       EditorCommand::commandEnter},
      {{.key = "Escape"}, CommandOutcome::handled, true, "a\n\n\n", EditorCommand::escape},
  };
  for (const auto& s : steps) {
    seen->answer = s.answer;
    seen->commands.clear();
    EXPECT_EQ(h.key(s.key), s.taken) << s.key.key;
    EXPECT_EQ(text(), s.text);
    EXPECT_EQ(seen->commands, std::vector<EditorCommand>{s.command});
  }
  EXPECT_EQ(seen->exits, 0);
  // Escape passed on reaches the exit command around the editor.
  seen->answer = CommandOutcome::passed;
  h.key({.key = "Escape"});
  EXPECT_EQ(seen->exits, 1);
}

TEST_F(TextEditorTest, ArrowsMoveByLineKeepingTheColumnAndHomeAndEndKeepToTheLine) {
  focus();
  h.type("abcdef\nab\nabcdefgh");
  const double x0 = editor().frame().x;
  const struct {
    KeyPress key;
    double column;  // characters from the line's left end
    double line;
  } steps[] = {
      {{.key = "ArrowUp"}, 2, 1},  // the short line holds the caret at its end
      {{.key = "ArrowUp"}, 6, 0},  // as near to column 8 as "abcdef" goes
      {{.key = "Home"}, 0, 0},      {{.key = "End"}, 6, 0}, {{.key = "ArrowDown"}, 2, 1},
      {{.key = "ArrowDown"}, 6, 2},  // the column of End, kept across the short line
      {{.key = "ArrowDown"}, 8, 2},  // down from the last line: to the text's end
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(h.key(s.key));
    ASSERT_TRUE(caret());
    EXPECT_EQ(caret()->x - x0, 10 * s.column) << s.key.key;
    EXPECT_EQ(caret()->y - editor().frame().y, 25 * s.line) << s.key.key;
  }
}

TEST_F(TextEditorTest, TheSelectionBindingCountsCharactersBothWays) {
  focus();
  h.type("e\u0301tre");
  h.key({.key = "ArrowLeft", .shift = true});
  h.key({.key = "ArrowLeft", .shift = true});
  EXPECT_TRUE(h.find(Query::text("chars 2+2")));
  ASSERT_EQ(fills(0.3).size(), 1u);
  EXPECT_EQ(fills(0.3).front().width, 20);

  h.tap(Query::label("Select"));  // the caller selects the é
  h.key({.key = "c", .command = true});
  EXPECT_EQ(h.pasteboard().readString(), "e\u0301");
  h.type("E");
  EXPECT_EQ(text(), "Etre");
  EXPECT_TRUE(h.find(Query::text("chars 1+0")));
}

TEST_F(TextEditorTest, PasteKeepsLineBreaksAndUndoTakesItBack) {
  focus();
  h.type("x");
  h.pasteboard().writeString("1\r\n2\n3\n4\n5");
  EXPECT_TRUE(h.key({.key = "v", .command = true}));
  EXPECT_EQ(text(), "x1\n2\n3\n4\n5");
  EXPECT_EQ(h.get(Query::text(text())).linesShown().size(), 5u);
  EXPECT_EQ(editor().frame().height, 100);
  EXPECT_TRUE(h.key({.key = "z", .command = true}));
  EXPECT_EQ(text(), "x");
  EXPECT_TRUE(h.key({.key = "z", .shift = true, .command = true}));
  EXPECT_EQ(text(), "x1\n2\n3\n4\n5");

  // A text the caller replaces puts the caret at its end with nothing to undo.
  h.tap(Query::label("Replace"));
  focus();
  EXPECT_EQ(text(), "replaced");
  h.key({.key = "z", .command = true});
  EXPECT_EQ(text(), "replaced");
  EXPECT_EQ(caret()->x - editor().frame().x, 80);
}

TEST(TextEditor, ThePromptShowsInItsOwnColourAndFontWhileEmptyAndNamesTheField) {
  testkit::Fixture f;
  auto seen = std::make_shared<EditorSeen>();
  const Color grey = Color::hex(0x777777);
  Harness h(
      EditorComposer{
          seen, {.prompt = "Say something", .promptColor = grey, .promptFont = Font::system(10)}},
      f.options({300, 400}));
  const Found e = h.get(Query::kind("textEditor"));
  EXPECT_EQ(e.linesShown(), (std::vector<std::string>{"Say something"}));
  EXPECT_EQ(e.textColor(), grey.resolve(ColorScheme::light));
  EXPECT_EQ(e.font()->size, 10);
  const AccessibilityElement& a = h.get(Query::label("Say something")).element();
  EXPECT_TRUE(a.hasTrait(AccessibilityTrait::textField));
  h.click(Query::kind("textEditor"));
  h.type("hi");
  EXPECT_EQ(e.linesShown(), (std::vector<std::string>{"hi"}));
  EXPECT_EQ(e.font()->size, 20);
  EXPECT_EQ(h.get(Query::label("Say something")).element().value, "hi");
}

TEST(TextEditor, CentredTextPutsTheCaretAfterTheCentredLine) {
  testkit::Fixture f;
  auto seen = std::make_shared<EditorSeen>();
  Harness h(EditorComposer{seen, {}, TextAlignment::center}, f.options({300, 400}));
  h.click(Query::kind("textEditor"));
  h.type("abcd");
  const Found e = h.get(Query::kind("textEditor"));
  std::optional<Rect> caret;
  for (const auto* i : e.drawn())
    if (auto* fill = std::get_if<FillItem>(&i->content)) caret = fill->path.bounds();
  ASSERT_TRUE(caret);
  EXPECT_EQ(caret->x - e.frame().x, 30 + 40);  // the line is 40 wide in 100
}

// In a right-to-left layout leading lines stand from the right, as a Text's do, and the caret
// follows them.
TEST(TextEditor, LeadingLinesStandFromTheRightInARightToLeftLayout) {
  testkit::Fixture f;
  auto seen = std::make_shared<EditorSeen>();
  HostOptions options = f.options({300, 400});
  options.environment.layoutDirection = LayoutDirection::rightToLeft;
  Harness h(EditorComposer{seen, {}, TextAlignment::leading}, options);
  h.click(Query::kind("textEditor"));
  h.type("ab");
  h.key({.key = "ArrowLeft"});
  const Found e = h.get(Query::kind("textEditor"));
  std::optional<TextAlignment> drawnAs;
  std::optional<Rect> caret;
  for (const auto* i : e.drawn()) {
    if (auto* text = std::get_if<TextItem>(&i->content)) drawnAs = text->alignment;
    if (auto* fill = std::get_if<FillItem>(&i->content)) caret = fill->path.bounds();
  }
  EXPECT_EQ(drawnAs, TextAlignment::trailing);
  ASSERT_TRUE(caret);
  EXPECT_EQ(caret->x - e.frame().x, 80 + 10);  // between a and b, the line 20 wide at the right
}

}  // namespace

namespace {

// An input method's composition shows marked in place, is typed only when committed,
// goes without a trace when cancelled, and lands in the caller's text as it is at commit.
TEST_F(TextEditorTest, ComposedTextShowsMarkedAndIsTypedOnlyWhenCommitted) {
  focus();
  h.type("ab");
  h.key({.key = "ArrowLeft"});
  EXPECT_TRUE(h.input().mark({"u41", 3}));
  EXPECT_EQ(editor().linesShown(), std::vector<std::string>{"au41b"});
  EXPECT_EQ(text(), "ab");
  EXPECT_EQ(caret()->x - editor().frame().x, 40);
  const std::vector<TextRun> marked = shownText().lines.front().runs;
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked.front().start, 1u);
  EXPECT_EQ(marked.front().length, 3u);
  EXPECT_TRUE(marked.front().underline);

  EXPECT_TRUE(h.input().mark({}));  // cancelled: nothing typed
  EXPECT_EQ(editor().linesShown(), std::vector<std::string>{"ab"});
  EXPECT_EQ(caret()->x - editor().frame().x, 10);

  h.input().mark({"\u00b4", 2});
  h.tap(Query::label("Replace"));  // the caller's text changes while composing
  focus();
  EXPECT_EQ(editor().linesShown(), std::vector<std::string>{"replaced\u00b4"});
  h.input().mark({});
  EXPECT_TRUE(h.key({.key = "", .text = "\u00e9"}));  // the commit types into the text as it stands
  EXPECT_EQ(text(), "replaced\u00e9");
}

// A view that shows no composed text lets the host know.
TEST(TextEditor, MarkedTextReachesOnlyAFocusedEditor) {
  testkit::Fixture f;
  auto seen = std::make_shared<EditorSeen>();
  Harness h(EditorComposer{seen}, f.options({300, 400}));
  EXPECT_FALSE(h.input().mark({"x", 1}));
  h.click(Query::label("Replace"));
  EXPECT_FALSE(h.input().mark({"x", 1}));
}

}  // namespace

namespace {

// Selectable text: the moves select and Ctrl+C copies, nothing else changes it or goes in.
TEST(SelectableText, SelectsAndCopiesButNeverChanges) {
  testkit::Fixture f;
  Harness h(VStack({SelectableText("code 4711").font(Font::system(20)).frame(200, std::nullopt),
                    Spacer()})
                .frame(300, 200, Alignment::topLeading()),
            f.options({300, 200}));
  h.click(Query::kind("textEditor"));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(h.key({.key = "ArrowLeft", .shift = true}));
  EXPECT_TRUE(h.key({.key = "c", .command = true}));
  EXPECT_EQ(h.pasteboard().readString(), "4711");
  const KeyPress refused[] = {{.key = "x", .text = "x"},
                              {.key = "Backspace"},
                              {.key = "Delete"},
                              {.key = "Return"},
                              {.key = "x", .command = true},
                              {.key = "v", .command = true},
                              {.key = "z", .command = true}};
  for (const KeyPress& k : refused) EXPECT_FALSE(h.key(k)) << k.key;
  EXPECT_FALSE(h.input().mark({"u4", 2}));
  const Found text = h.get(Query::kind("textEditor"));
  EXPECT_EQ(text.linesShown(), std::vector<std::string>{"code 4711"});
  EXPECT_TRUE(text.element().hasTrait(AccessibilityTrait::staticText));
  EXPECT_EQ(text.element().label, "code 4711");
  EXPECT_TRUE(h.key({.key = "a", .command = true}));
  EXPECT_TRUE(h.key({.key = "c", .command = true}));
  EXPECT_EQ(h.pasteboard().readString(), "code 4711");
}

}  // namespace

namespace {

// A press in the text puts the caret at the nearest character boundary of the line under
// it (a scrolled editor counts the lines scrolled out); a drag selects from the press.
struct EditorPointerTest : TextEditorTest {
  void replaceWith(const std::string& t) {
    h.key({.key = "a", .command = true});
    h.type(t);
  }
  Point at(Point local) {
    const Rect e = editor().frame();
    return {e.x + local.x, e.y + local.y};
  }
  void pressAt(Point local) {
    h.input().pointerDown(at(local), 0);
    h.input().pointerUp(at(local), 0.05);
  }
};

TEST_F(EditorPointerTest, APressPutsTheCaretAtTheNearestBoundaryOfTheLineUnderIt) {
  focus();
  const struct {
    const char* text;
    Point press;        // from the editor's top left corner
    const char* typed;  // "|" typed where the caret went
  } cases[] = {
      {"abcdef\nab\nabcdefgh", {34, 5}, "abc|def\nab\nabcdefgh"},
      {"abcdef\nab\nabcdefgh", {36, 5}, "abcd|ef\nab\nabcdefgh"},
      {"abcdef\nab\nabcdefgh", {95, 30}, "abcdef\nab|\nabcdefgh"},  // past a short line's end
      {"abcdef\nab\nabcdefgh", {1, 60}, "abcdef\nab\n|abcdefgh"},
      {"ab", {5, 40}, "ab|"},                        // under the last line: the end
      {"one two three", {2, 30}, "one two |three"},  // a wrapped line
      {"a\U0001F1E9\U0001F1EAb", {22, 5}, "a\U0001F1E9\U0001F1EA|b"},  // never inside the flag
      {"1\n2\n3\n4\n5\n6", {5, 2}, "1\n2\n|3\n4\n5\n6"},  // two lines scrolled out above
  };
  for (const auto& c : cases) {
    replaceWith(c.text);
    pressAt(c.press);
    h.type("|");
    EXPECT_EQ(text(), c.typed) << c.text << " at " << c.press.x << "," << c.press.y;
  }
}

TEST_F(EditorPointerTest, ADragSelectsFromThePressEitherWayAndTheBindingHearsIt) {
  focus();
  replaceWith("abcdefgh\nabcdefgh");
  h.input().pointerDown(at({20, 5}), 0);
  EXPECT_TRUE(h.find(Query::text("chars 2+0")));  // the press alone places the caret
  h.input().pointerMove(at({50, 30}), 0.05);
  h.input().pointerUp(at({50, 30}), 0.1);
  EXPECT_TRUE(h.find(Query::text("chars 2+12")));
  EXPECT_EQ(fills(0.3).size(), 2u);  // a tint on each line

  h.input().pointerDown(at({50, 30}), 1);  // backwards: the caret ends at the start
  h.input().pointerMove(at({20, 5}), 1.05);
  h.input().pointerUp(at({20, 5}), 1.1);
  EXPECT_TRUE(h.find(Query::text("chars 2+12")));
  h.key({.key = "ArrowLeft", .shift = true});
  EXPECT_TRUE(h.find(Query::text("chars 1+13")));
  h.type("X");
  EXPECT_EQ(text(), "aXfgh");
}

TEST_F(EditorPointerTest, APressWhileComposingLeavesTheCaretWithTheComposition) {
  focus();
  replaceWith("abcd");
  EXPECT_TRUE(h.input().mark({"u4", 2}));
  pressAt({5, 5});
  EXPECT_EQ(editor().linesShown(), std::vector<std::string>{"abcdu4"});
  h.input().mark({});
  h.type("!");
  EXPECT_EQ(text(), "abcd!");
}

// The caret's place, for an input method's window of candidates: the drawn caret's, in
// host points, and none while the editor is not focused or cannot change.
TEST_F(EditorPointerTest, TheRouterTellsWhereTheFocusedEditorShowsItsCaret) {
  EXPECT_FALSE(h.input().caretRect());
  focus();
  replaceWith("abc\nde");
  ASSERT_TRUE(h.input().caretRect());
  EXPECT_EQ(*h.input().caretRect(), *caret());
  EXPECT_EQ(h.input().caretRect()->x - editor().frame().x, 20);
  EXPECT_EQ(h.input().caretRect()->y - editor().frame().y, 25);
  h.input().endEditing();
  EXPECT_FALSE(h.input().caretRect());

  testkit::Fixture readOnly;
  Harness selectable(SelectableText("code").frame(200, 50), readOnly.options({200, 50}));
  selectable.click(Query::kind("textEditor"));
  EXPECT_FALSE(selectable.input().caretRect());
}

}  // namespace

namespace {

// Selectable text inside a control: a click runs the control, a drag selects the words
// from where it began.
TEST(SelectableText, AClickReachesTheControlAroundItAndADragSelects) {
  testkit::Fixture f;
  int taps = 0;
  Harness h(VStack({Button(SelectableText("code 4711").font(Font::system(20)).frame(200, 30),
                           [&taps] { ++taps; }),
                    Spacer()})
                .frame(300, 200, Alignment::topLeading()),
            f.options({300, 200}));
  const Rect text = h.get(Query::kind("textEditor")).frame();
  const Point at{text.x + 52, text.y + 10};
  h.input().pointerDown(at, 0);
  h.input().pointerUp(at, 0.05);
  EXPECT_EQ(taps, 1);

  h.input().pointerDown(at, 1);
  h.input().pointerMove({text.x + 95, text.y + 10}, 1.05);
  h.input().pointerUp({text.x + 95, text.y + 10}, 1.1);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(h.key({.key = "c", .command = true}));
  EXPECT_EQ(h.pasteboard().readString(), "4711");
}

}  // namespace

namespace {

// A drag that passes the editor's bottom edge scrolls it on, a line for each line passed, the
// selection reaching the line brought in; back past the top edge it scrolls back.
TEST_F(EditorPointerTest, ADragPastAnEdgeScrollsTheEditorAndSelectsOn) {
  focus();
  replaceWith("1\n2\n3\n4\n5\n6\n7\n8\n9");
  for (int i = 0; i < 8; ++i) h.key({.key = "ArrowUp"});
  h.key({.key = "ArrowLeft"});
  const double line = editor().frame().height / 4;
  ASSERT_TRUE(h.find(Query::text("chars 0+0")));
  h.input().pointerDown(at({5, line / 2}), 0);
  h.input().pointerMove(at({5, 4 * line + line / 2}), 0.05);  // a line past the bottom
  h.update();
  EXPECT_TRUE(h.find(Query::text("chars 0+8"))) << "to the start of 5";
  h.input().pointerMove(at({5, 5 * line + line / 2}), 0.1);  // two lines past
  h.update();
  EXPECT_TRUE(h.find(Query::text("chars 0+10"))) << "to the start of 6";
  h.input().pointerMove(at({5, 5 * line + line / 2}), 0.12);  // resting there: no further
  h.update();
  EXPECT_TRUE(h.find(Query::text("chars 0+10")));
  // Back in, the line under the pointer as the editor now shows it (from 3); then past the
  // top edge a line at a time.
  h.input().pointerMove(at({5, line / 2}), 0.15);
  h.update();
  EXPECT_TRUE(h.find(Query::text("chars 0+4"))) << "to the start of 3";
  h.input().pointerMove(at({5, -line / 2}), 0.2);
  h.update();
  EXPECT_TRUE(h.find(Query::text("chars 0+2"))) << "to the start of 2";
  h.input().pointerMove(at({5, 2 * line + line / 2}), 0.25);
  h.input().pointerMove(at({5, 5 * line + line / 2}), 0.3);
  h.input().pointerUp(at({5, 5 * line + line / 2}), 0.35);
  h.type("X");
  EXPECT_EQ(text(), "X7\n8\n9");  // two lines past the edge as it stood, at 2 to 5
}

}  // namespace
