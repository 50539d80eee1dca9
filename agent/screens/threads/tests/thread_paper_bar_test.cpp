// The composer's top bar and foot line: the post action in each phase by press and by key
// (never while busy or off), the shortcuts only in the wide layout, the centred title and its
// compact form, right to left, and the foot's two tones with their link and keys hint.

#include "agent/screens/threads/thread_paper_bar.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/screens/threads/thread_paper_foot.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVLayout;
using Phase = MVThreadPaperBar::Phase;
using ui::Query;

// Tallies what the bar reports. The callbacks made by bar() capture this struct by address, so it
// has to stay put and outlive the harness that can still call them; the tests declare it ahead of
// their harness, which is destroyed first.
struct BarCounts {
  int posts = 0, cancels = 0;
  // The hint is handed over whatever the phase, so an empty hint read back in a test is the bar's
  // own choice and not a missing input. Bars made from one struct add to the same two counters.
  MVThreadPaperBar bar(Phase phase, std::string title = "New thread") {
    return {.title = std::move(title),
            .cancel = "Cancel",
            .action = "Post",
            .state = phase,
            .hint = "Add a title first",
            .onCancel = [this] { ++cancels; },
            .onAction = [this] { ++posts; }};
  }
};

// The texts drawn, with their colour.
std::vector<std::string> drawnTexts(ui::Harness& h) {
  // One entry per laid-out line, not per text item, so a wrapped text gives several. An entry
  // reads like "Post #1B1433", with the item's colour and not that of a single run.
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines) out.push_back(line.text + " " + t->color.hex());
  return out;
}

// The capsule: the only fill with a capsule's 36-point height.
std::string capsuleFill(ui::Harness& h) {
  // The first match in drawing order wins, and a paint that isn't a plain colour is passed over.
  // With no match the answer is "none", so a missing capsule fails the comparison with a readable
  // value.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto* rgba = std::get_if<ui::RGBA>(&fill->paint);
          rgba && fill->path.bounds().height == 36)
        return rgba->hex();
  return "none";
}

// Runs in the wide layout because the key shortcut answers nowhere else; a zero in the other
// phases then comes from the phase and not from the layout.
TEST(ThreadPaperBar, PostsOnlyWhileOnByPressAndInTheWideLayoutByKey) {
  struct Case {
    Phase phase;
    const char* fill;
    const char* ink;  // the label's, light
    const char* value;
    const char* hint;
    // The press and the key each add one, so on gives 1 + 1 = 2, while off and busy must swallow
    // both and stay at 0.
    int posts;  // after a press and Ctrl+Return in the wide layout
  } cases[] = {{Phase::off, "#E8E6F0", "#565266", "", "Add a title first", 0},
               {Phase::on, "#A08CF3", "#1B1433", "", "", 2},
               {Phase::busy, "#A08CF3", "#1B1433", "Loading", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    ui::testkit::ViewFixture f;
    BarCounts counts;
    ui::Harness h = f.show(counts.bar(c.phase),
                           {.size = {380, 100}, .environment = testing::inLayout(MVLayout::wide)});
    // Busy keeps the fill of on. What tells the two apart is the label's opacity and the spoken
    // value, checked below.
    EXPECT_EQ(capsuleFill(h), c.fill);
    // The invisible copy in the leading end comes first.
    EXPECT_EQ(h.get(Query::text("Post", 1)).textColor()->hex(), c.ink);
    // While busy the label stays in the tree at opacity 0 instead of being removed, which is why
    // its ink can still be read above.
    EXPECT_EQ(h.get(Query::text("Post", 1)).opacity(), c.phase == Phase::busy ? 0 : 1);
    // Looked up by what is read aloud, not by what is drawn: the button answers to "Post" in each
    // phase, and "Loading" arrives as its value.
    const auto& e = h.get(Query::label("Post")).element();
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(e.hint, c.hint);
    // The tap is sent in each phase, also where the button must ignore it, so the count proves the
    // refusal.
    h.tap(Query::label("Post"));
    h.key({.key = "Return", .command = true});
    EXPECT_EQ(counts.posts, c.posts);
  }
}

// The phase is on for both layouts, so the layout alone decides whether the keys answer.
TEST(ThreadPaperBar, ShortcutsAnswerOnlyInTheWideLayout) {
  for (auto layout : {MVLayout::phone, MVLayout::wide}) {
    ui::testkit::ViewFixture f;
    BarCounts counts;
    ui::Harness h = f.show(counts.bar(Phase::on),
                           {.size = {380, 100}, .environment = testing::inLayout(layout)});
    h.key({.key = "Escape"});
    h.key({.key = "Return", .command = true});
    // Each key is pressed once, so exactly 1 on both counters also shows that Escape doesn't post
    // and Ctrl+Return doesn't cancel.
    const int expected = layout == MVLayout::wide ? 1 : 0;
    EXPECT_EQ(counts.cancels, expected);
    EXPECT_EQ(counts.posts, expected);
  }
}

TEST(ThreadPaperBar, TheTitleStaysCentredAndGoesUnseenWhenItDoesNotFit) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    const bool rtl = direction == ui::LayoutDirection::rightToLeft;
    ui::testkit::ViewFixture f;
    BarCounts counts;
    // A cancel word longer than "Post" makes the two ends uneven. A title centred in the gap
    // between the buttons, and not in the bar, would then miss the middle.
    MVThreadPaperBar wideCancel = counts.bar(Phase::on);
    wideCancel.cancel = "Throw away";
    ui::Harness h = f.show(wideCancel, {.size = {380, 100}, .direction = direction});
    // The middle of a 380-wide bar is 190 in both directions; the tolerance only absorbs rounding.
    EXPECT_NEAR(h.get(Query::text("New thread")).frame().midX(), 190, 1e-9);
    EXPECT_TRUE(
        h.get(Query::label("New thread")).element().hasTrait(ui::AccessibilityTrait::header));
    const auto cancel = h.get(Query::label("Throw away")).frame();
    const auto post = h.get(Query::label("Post")).frame();
    if (rtl) {
      // The insets belong to the leading and trailing ends and swap sides with the direction: here
      // cancel ends at 372 and post starts at 16, while left to right cancel starts at 8 and post
      // ends at 364.
      EXPECT_DOUBLE_EQ(cancel.maxX(), 380 - 8);
      EXPECT_DOUBLE_EQ(post.x, 16);
    } else {
      EXPECT_DOUBLE_EQ(cancel.x, 8);
      EXPECT_DOUBLE_EQ(post.maxX(), 380 - 16);
    }
    // Too long a title: none drawn, still announced as the header.
    ui::Harness tight =
        f.show(counts.bar(Phase::on, "Editing a reply to a thread about the long evenings"),
               {.size = {300, 100}, .direction = direction});
    // Searching for the first word alone also catches a title that was cut short, which a
    // comparison with the whole title would let through.
    for (const auto& t : drawnTexts(tight)) EXPECT_EQ(t.find("Editing"), std::string::npos) << t;
    EXPECT_TRUE(tight.get(Query::label("Editing a reply to a thread about the long evenings"))
                    .element()
                    .hasTrait(ui::AccessibilityTrait::header));
    // The capsule is found by its drawn height of 36, yet the element that takes the press must be
    // at least 44 high, also in this tight bar.
    EXPECT_GE(tight.get(Query::label("Post")).frame().height, 44);
  }
}

// The keys hint gives way twice: to the answer tone and to a link. It shows only in the row that
// is quiet and has no link.
TEST(ThreadPaperFoot, EachToneWithItsLinkOrKeysHint) {
  struct Case {
    MVThreadPaperFoot::Tone tone;
    bool link;
    bool hintShown;
    const char* ink;
  } cases[] = {{MVThreadPaperFoot::Tone::quiet, false, true, "#565266"},
               {MVThreadPaperFoot::Tone::answer, false, false, "#B42A31"},
               {MVThreadPaperFoot::Tone::quiet, true, false, "#565266"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    // Set for all three rows, so where the hint is absent the foot has left it out itself.
    env.set<MarvaneDesign::mvWideKeysHint>(std::optional<std::string>("Ctrl+Return to post"));
    int links = 0;
    ui::Harness h = f.show(
        MVThreadPaperFoot{.text = "Leave out names and places.",
                          .tone = c.tone,
                          .link = c.link ? std::optional<std::string>("See it") : std::nullopt,
                          .onLink = [&] { ++links; }},
        {.size = {380, 200}, .environment = env});
    // Counts drawn text here and accessibility labels on the next line: the hint may be seen but
    // must not become an element of its own.
    EXPECT_EQ(h.count(Query::text("Ctrl+Return to post")), c.hintShown ? 1u : 0u);
    EXPECT_EQ(h.count(Query::label("Ctrl+Return to post")), 0u);  // never read
    EXPECT_EQ(h.get(Query::text("Leave out names and places.")).textColor()->hex(), c.ink);
    // The words start at 16 + 16 + 8 = 40 in the quiet tone and at 16 + 18 + 8 = 42 in the answer
    // tone, so the tone moves the text by two points.
    EXPECT_DOUBLE_EQ(h.get(Query::text("Leave out names and places.")).frame().x,
                     16 + (c.tone == MVThreadPaperFoot::Tone::answer ? 18 : 16) + 8);
    if (c.link) {
      h.tap(Query::label("See it"));
      EXPECT_EQ(links, 1);
      EXPECT_GE(h.get(Query::label("See it")).frame().height, 44);
    }
  }
}

// A width of 320 with text at one and a half times its size leaves too little room for message and
// link on one line. The message has to give way.
TEST(ThreadPaperFoot, ALongMessageWrapsAndTheLinkKeepsItsWords) {
  ui::testkit::ViewFixture f;
  const std::string message =
      "This looks a lot like a thread you started earlier today about the evenings";
  ui::Harness h = f.show(MVThreadPaperFoot{.text = message,
                                           .tone = MVThreadPaperFoot::Tone::answer,
                                           .link = "See the earlier thread",
                                           .onLink = [] {}},
                         {.size = {320, 300}, .textScale = 1.5});
  EXPECT_GT(h.get(Query::text(message)).linesShown().size(), 1u);
  // The link's words stay together on a single line even though the message beside them breaks.
  EXPECT_EQ(h.get(Query::text("See the earlier thread")).linesShown().size(), 1u);
}

}  // namespace
}  // namespace MarvaneThreads
