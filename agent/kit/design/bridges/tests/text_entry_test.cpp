// Text-entry shims and the pasteboard bridge: the one-time-code content type, ending
// editing in the key window, and what reading and writing the pasteboard leave.

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "agent/kit/design/bridges/pasteboard.hpp"
#include "agent/kit/design/bridges/platform_shims.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/in_memory_pasteboard.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign {
namespace {

// Without a content type the plain field is returned unwrapped, which gives the test its baseline.
// The constant binding is enough because nothing is typed here.
ui::View field(std::optional<MVTextContent> content) {
  ui::View f = ui::TextField("Email", ui::Binding<std::string>::constant(""));
  return content ? mvTextContent(f, *content) : f;
}

TEST(TextContent, OnlyAOneTimeCodeGivesTheFieldAContentType) {
  ui::testkit::Fixture f;
  struct Case {
    std::optional<MVTextContent> content;
    std::optional<ui::TextContentType> expected;
  };
  // The email address expects the same empty result as no request at all; only the one-time code
  // reaches the element.
  const Case cases[] = {{std::nullopt, std::nullopt},
                        {MVTextContent::emailAddress, std::nullopt},
                        {MVTextContent::oneTimeCode, ui::TextContentType::oneTimeCode}};
  for (const auto& c : cases) {
    ui::Harness h(field(c.content), f.options({300, 100}));
    EXPECT_EQ(h.get(ui::Query::label("Email")).element().contentType, c.expected);
  }
}

// A field that says whether it has focus.
struct Editor {
  // The focus modifier writes to the editing state, and the text below the field repeats that
  // state in words. Focus can then be read from what a window draws, without asking the window for
  // it.
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kText{"text"};
    auto text = ctx.state(kText, "");
    static constexpr ui::StateKey<bool> kEditing{"editing"};
    auto editing = ctx.state(kEditing, false);
    return ui::VStack(
               {ui::TextField("Name", text.binding()).modifier(ui::focused(editing.binding())),
                ui::Text(editing.get() ? "editing" : "idle")})
        .frame(300, 100);
  }
};

TEST(EndEditing, TheKeyWindowsFieldLosesFocusAndWithoutAKeyWindowNothingHappens) {
  ui::testkit::Fixture f;
  ui::testkit::FakeWindowHost windows(f.options({0, 0}), {{0, {0, 0, 800, 600}, {0, 0, 800, 600}}});
  // Nothing is asserted for this call: getting past it with no window open is the check.
  mvEndEditing(windows);  // no window at all

  const ui::WindowId first = windows.open(Editor{}, {.size = {300, 100}});
  // The second window opens without taking key status, so the first one is still key until the
  // clicks below.
  const ui::WindowId second = windows.open(Editor{}, {.size = {300, 100}, .becomesKey = false});
  windows.frameOf(first, 0);
  windows.frameOf(second, 0);
  // The field's place is measured in a separate harness of the same 300 by 100 size as both
  // windows, so one midpoint is right for each of them.
  const ui::Rect field =
      ui::Harness(Editor{}, f.options({300, 100})).get(ui::Query::kind("textField")).frame();
  windows.click(second, {field.midX(), field.midY()}, 0);  // focuses it and makes it key
  // The first window is clicked last so that it ends up key, while the second keeps the focus it
  // was just given.
  windows.click(first, {field.midX(), field.midY()}, 0);
  windows.frameOf(first, 0);
  windows.frameOf(second, 0);
  // Draws the window again and looks for a line that equals the text exactly, so each check sees
  // the state after the latest call.
  auto shows = [&](ui::WindowId id, const char* text) {
    const auto list = windows.frameOf(id, 0);
    for (const auto& item : list)
      if (auto* t = std::get_if<ui::TextItem>(&item.content))
        for (const auto& line : t->lines)
          if (line.text == text) return true;
    return false;
  };
  // Both fields report editing at once: focus is kept per window, and a click in one does not end
  // editing in the other.
  EXPECT_TRUE(shows(first, "editing"));
  EXPECT_TRUE(shows(second, "editing"));

  mvEndEditing(windows);  // the first is key
  EXPECT_TRUE(shows(first, "idle"));
  // The second window is the real test of reach: it is focused but not key, so it has to stay as
  // it was.
  EXPECT_TRUE(shows(second, "editing"));
  mvEndEditing(windows);  // nothing focused there any more: nothing changes
  EXPECT_TRUE(shows(first, "idle"));
  EXPECT_TRUE(shows(second, "editing"));
}

TEST(Pasteboard, WritingClearsFirstAndNoneOnlyClears) {
  ui::InMemoryPasteboard board;
  // A new board has no text, which reads as no value; the lines below keep that apart from a held
  // empty text.
  EXPECT_EQ(MVPasteboard::string(board), std::nullopt);
  MVPasteboard::setString(board, "ABC123");
  EXPECT_EQ(MVPasteboard::string(board), "ABC123");
  MVPasteboard::setString(board, "");
  EXPECT_EQ(MVPasteboard::string(board), "");  // the empty text is held
  MVPasteboard::setString(board, std::nullopt);
  EXPECT_EQ(MVPasteboard::string(board), std::nullopt);
}

TEST(Pasteboard, ClearingGoesBeforeWriting) {
  // A pasteboard that records what was asked of it.
  struct Recording final : ui::Pasteboard {
    // One list for both kinds of call keeps their order relative to each other, which two counters
    // would lose.
    std::vector<std::string> calls;
    std::optional<std::string> readString() override { return std::nullopt; }
    void clear() override { calls.push_back("clear"); }
    void writeString(const std::string& t) override { calls.push_back("write " + t); }
  } board;
  MVPasteboard::setString(board, "x");
  MVPasteboard::setString(board, std::nullopt);
  // The first call gives "clear" and "write x"; the second, with no text, gives only the last
  // "clear".
  EXPECT_EQ(board.calls, (std::vector<std::string>{"clear", "write x", "clear"}));
}

}  // namespace
}  // namespace MarvaneDesign
