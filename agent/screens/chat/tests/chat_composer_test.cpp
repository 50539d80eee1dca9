// The composer: the disc, counter and border by the text, Return breaking the line and never
// sending, blank lines folding, growth to four lines, the context strip and its cancel.

#include "agent/screens/chat/chat_composer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// Plays the composer's caller: the fields hold the state a screen would own, the bindings read and
// write them, and the callbacks only count or record. The closures capture this, so a harness must
// not be used after its fixture.
struct ChatComposerTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::string text;
  bool focused = false;
  bool sending = false;
  std::optional<MVChatComposer::Context> context;
  int sent = 0;
  int cancelled = 0;
  std::vector<MVHaptic> felt;

  // The text and focus go in as bindings and are read when asked, but context and sending are
  // copied in. A change to either copied value reaches the screen only when the composer is built
  // again.
  MVChatComposer composer() {
    return MVChatComposer{
        .text = ui::Binding<std::string>([this] { return text; },
                                         [this](std::string v) { text = std::move(v); }),
        .placeholder = "Message",
        .sendLabel = "Send",
        .context = context,
        .sending = sending,
        .focused = ui::Binding<bool>([this] { return focused; }, [this](bool v) { focused = v; }),
        .onCancelContext = [this] { ++cancelled; },
        .onSend = [this] { ++sent; }};
  }
  ui::Harness show(ui::testkit::ShowOptions shown = {.size = {360, 400}}) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    // Haptics are recorded in felt in the order they are reported, and the recorder has to be in
    // the environment before the view is shown.
    haptics->recorder = [this](MVHaptic kind) { felt.push_back(kind); };
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    // The composer is rebuilt from the test's values, as its caller rebuilds it.
    return f.show(ui::GeometryReader([this](const ui::GeometryProxy&) {
                    return ui::View(composer()).accessibilityIdentifier("composer");
                  }),
                  std::move(shown));
  }
  // Setting the host's size and updating runs the reader's closure again, so the composer picks up
  // values the test assigned directly. The size matches the default in show(); a test that shows
  // another size would be resized here.
  void rebuild(ui::Harness& h) {
    h.host().setSize({360, 400});
    h.update();
  }
};

TEST_F(ChatComposerTest, TheDiscCounterAndBorderFollowTheText) {
  struct Row {
    const char* what;
    std::string text;
    bool disc;
    bool counter;
  };
  // The limit is inclusive: 1000 characters can still be sent, while at 1001 the counter takes the
  // disc's place. White space alone counts as nothing to send.
  const std::vector<Row> rows = {
      {"nothing to send", " \n\t", false, false},
      {"something to send", "hello", true, false},
      {"exactly the limit", std::string(1000, 'a'), true, false},
      {"past the limit", std::string(1001, 'a'), false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    text = row.text;
    ui::Harness h = show();
    EXPECT_EQ(h.find(Query::label("Send")).has_value(), row.disc);
    EXPECT_EQ(h.find(Query::text("1001/1000")).has_value(), row.counter);
    bool border = false;
    // The border has no text or label to search for, so it is recognised among the drawn strokes
    // by its exact colour, danger at 0.6 opacity in the light scheme.
    for (const auto* item : h.get(Query::testId("composer")).drawn()) {
      if (const auto* s = std::get_if<ui::StrokeItem>(&item->content)) {
        border = border || ui::solidColor(s->paint) ==
                               MarvaneDesign::MVChatColor::danger.opacity(0.6).resolve(
                                   ui::ColorScheme::light);
      }
    }
    EXPECT_EQ(border, row.counter);
  }
}

TEST_F(ChatComposerTest, WhileSendingTheDiscSpinsAndCannotBePressed) {
  // The text is still empty here, which by itself would hide the disc, so finding it below shows
  // that sending alone keeps it in place.
  sending = true;
  ui::Harness h = show();
  ASSERT_TRUE(h.find(Query::label("Send")));
  h.tap(Query::label("Send"));
  EXPECT_EQ(sent, 0);
  sending = false;
  text = "hi";
  rebuild(h);
  h.tap(Query::label("Send"));
  EXPECT_EQ(sent, 1);
}

TEST_F(ChatComposerTest, ReturnBreaksTheLineAndNeverSendsAndBlankLinesFold) {
  text = "hi";
  ui::Harness h = show();
  h.click(Query::label("Message"));
  EXPECT_TRUE(focused);
  // Four breaks and a "b" would make "hi\n\n\n\nb". The run is cut to two breaks, which is one
  // blank line, so a single empty line between paragraphs survives.
  for (int i = 0; i < 4; ++i) h.key({.key = "Return"});
  h.type("b");
  rebuild(h);
  EXPECT_EQ(sent, 0);
  EXPECT_EQ(text, "hi\n\nb");

  // This text arrives from outside the field instead of through keys. The composer writes the
  // folded form back through its binding, which is why the test's own string changes over the two
  // rebuilds.
  text = "a\n\n\n\nb";  // pasted
  rebuild(h);
  rebuild(h);
  EXPECT_EQ(text, "a\n\nb");
}

TEST_F(ChatComposerTest, TheFieldGrowsToFourLinesThenScrolls) {
  ui::Harness h = show();
  std::vector<double> heights;
  for (const char* t :
       {"1", "1\n2", "1\n2\n3", "1\n2\n3\n4", "1\n2\n3\n4\n5", "1\n2\n3\n4\n5\n6"}) {
    text = t;
    rebuild(h);
    heights.push_back(h.get(Query::testId("composer")).frame().height);
  }
  EXPECT_LT(heights[0], heights[1]);
  EXPECT_LT(heights[1], heights[2]);
  EXPECT_LT(heights[2], heights[3]);
  // Exact equality is meant: five and six lines must give the very height of four, because further
  // lines scroll inside the field.
  EXPECT_EQ(heights[3], heights[4]);
  EXPECT_EQ(heights[4], heights[5]);
}

TEST_F(ChatComposerTest, TheStripShowsItsContextAndItsCancelReportsTheHapticFirst) {
  context = MVChatComposer::Context{
      .title = "Replying to Mira", .line = "See you at the meeting", .cancel = "Cancel reply"};
  ui::Harness h = show();
  EXPECT_TRUE(h.find(Query::text("Replying to Mira")));
  EXPECT_TRUE(h.find(Query::text("See you at the meeting")));
  h.tap(Query::label("Cancel reply"));
  // The whole list is compared, so the cancel must give one haptic, of the clear kind, and no
  // general tap beside it.
  EXPECT_EQ(felt, std::vector<MVHaptic>{MVHaptic::clear});
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(context.has_value()) << "the caller clears it";
}

}  // namespace
}  // namespace MarvaneChat
