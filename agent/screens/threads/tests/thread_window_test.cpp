// The thread feed on a real screen: a private Xvfb with openbox, the GTK window host and a
// person clicking and turning the wheel through the X server's test extension. A primary
// click on a row's more glyph opens its menu, whose item runs; a wheel turned part way along
// the most-helpful carousel lets it come to rest with the next card on the margin.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/screens/threads/thread_most_helpful.hpp"
#include "agent/screens/threads/thread_row.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace MarvaneThreads {
namespace {

using ui::backends::xtest::Person;

class ThreadWindowTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {};

TEST_F(ThreadWindowTest, APrimaryClickOnTheMoreGlyphOpensTheMenuAndItsItemRuns) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> ran;
  const ui::WindowId id = windows_->open(
      ui::View(MVThreadRow{.alias = "Fern",
                           .title = "A thread",
                           .more = MVThreadRowMore{"More",
                                                   {{.title = "Copy link",
                                                     .systemImage = "link",
                                                     .perform = [&] { ran.push_back("copy"); }},
                                                    {.title = "Report",
                                                     .destructive = true,
                                                     .perform = [&] { ran.push_back("report"); }}}},
                           .label = "Fern: A thread",
                           .action = [&] { ran.push_back("row"); }})
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()}),
      {.title = "row", .size = {360, 160}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  // The more face's middle: 22 in from its end, 12 past the row's padding of 16; the byline
  // 24 high under 12 of padding.
  person.click({at.x + 360 - 16 + 12 - 22, at.y + 24});
  pumpUntil([&] { return !windows_->popupFrames().empty(); });
  windows_->runFor(0.5);  // the menu takes keys once it has its grab
  ASSERT_EQ(windows_->popupFrames().size(), 1u);
  EXPECT_TRUE(ran.empty());  // opening runs nothing, and the row behind it is not pressed
  person.key(XK_Down);
  person.key(XK_Return);
  pumpUntil([&] { return !ran.empty(); });
  EXPECT_EQ(ran, std::vector<std::string>{"copy"});
}

TEST_F(ThreadWindowTest, TheCarouselComesToRestWithTheNextCardOnTheMargin) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> opened;
  std::vector<MVThreadMostHelpful::Card> cards;
  for (const char* id : {"a", "b", "c", "d"})
    cards.push_back({.id = id,
                     .alias = "Fern",
                     .text = "A reply that helped",
                     .label = std::string("Card ") + id,
                     .action = [&opened, id] { opened.push_back(id); }});
  const ui::WindowId window =
      windows_->open(ui::View(MVThreadMostHelpful{.title = "Most helpful",
                                                  .count = "4",
                                                  .label = "section",
                                                  .cards = cards,
                                                  .open = ui::Binding<bool>::constant(true)})
                         .frame({.maxWidth = ui::infinity,
                                 .maxHeight = ui::infinity,
                                 .alignment = ui::Alignment::topLeading()}),
                     {.title = "carousel", .size = {360, 260}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(window);
  const ui::Point cardsAt{at.x + 180, at.y + 48 + 50};
  person.moveTo(cardsAt);
  // Five steps of the wheel to the right: 200 points, past half way to the second card.
  for (int step = 0; step < 5; ++step) person.click(cardsAt, 7);
  windows_->runFor(1.0);  // the wheel falls quiet and the carousel glides to rest
  person.click({at.x + 16 + 20, cardsAt.y});
  pumpUntil([&] { return !opened.empty(); });
  EXPECT_EQ(opened, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace MarvaneThreads
