// The composer in a real window on a private X server, typed by a person through the server's
// test extension: Return breaks the line and never sends, runs of blank lines fold, and the
// field grows to four lines and then scrolls.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/chat/chat_composer.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::backends::xtest::GtkHostTest;
using ui::backends::xtest::Person;

const ui::AccessibilityElement* labelled(const ui::AccessibilityElement& e,
                                         const std::string& label) {
  if (e.label == label) return &e;
  for (const auto& child : e.children) {
    if (const auto* found = labelled(child, label)) return found;
  }
  return nullptr;
}

class ChatComposerWindowTest : public GtkHostTest {
 protected:
  ui::WindowId open() {
    const ui::Binding<std::string> text([this] { return text_; },
                                        [this](std::string t) { text_ = std::move(t); });
    const ui::Binding<bool> focused([this] { return focused_; }, [this](bool f) { focused_ = f; });
    return windows_->open(ui::GeometryReader([this, text, focused](const ui::GeometryProxy&) {
                            return ui::VStack({ui::Spacer(), ui::View(MVChatComposer{
                                                                 .text = text,
                                                                 .placeholder = "Message",
                                                                 .sendLabel = "Send",
                                                                 .focused = focused,
                                                                 .onCancelContext = [] {},
                                                                 .onSend = [this] { ++sent_; }})});
                          }),
                          {.title = "composer", .size = {360, 320}});
  }
  double fieldHeight(ui::WindowId id) {
    const auto* field = labelled(windows_->views(id)->accessibilityTree(), "Message");
    return field ? field->frame.height : 0;
  }

  std::string text_;
  bool focused_ = false;
  int sent_ = 0;
};

TEST_F(ChatComposerWindowTest, ReturnBreaksTheLineNeverSendsAndTheFieldStopsGrowingAtFour) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id = open();
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 120, at.y + at.height - 28});  // the middle of the field
  pumpUntil([&] { return focused_; });
  ASSERT_TRUE(focused_);

  // One line, then a line more at each Return, up to four; then it scrolls.
  person.key(XK_a);
  pumpUntil([&] { return text_ == "a"; });
  std::vector<double> heights;
  for (int line = 1; line <= 6; ++line) {
    windows_->runFor(0.15);
    heights.push_back(fieldHeight(id));
    const std::size_t before = text_.size();
    person.key(XK_Return);
    person.key(XK_c);
    pumpUntil([&] { return text_.size() >= before + 2; });
  }
  ASSERT_EQ(heights.size(), 6u);
  EXPECT_LT(heights[0], heights[1]);
  EXPECT_LT(heights[1], heights[2]);
  EXPECT_LT(heights[2], heights[3]);
  EXPECT_EQ(heights[4], heights[3]);
  EXPECT_EQ(heights[5], heights[3]);

  // Four breaks in a row fold to two, and Return never sent.
  for (int i = 0; i < 4; ++i) person.key(XK_Return);
  person.key(XK_b);
  pumpUntil([&] { return text_.ends_with("c\n\nb"); });
  EXPECT_TRUE(text_.ends_with("c\n\nb")) << text_;
  EXPECT_EQ(sent_, 0);
  windows_->close(id);
  windows_->runFor(0.1);
}

}  // namespace
}  // namespace MarvaneChat
