// The catcher's table: each kind of event, on the menu or off it, in the menu's window or
// another, and keys with and without Ctrl or Alt, once the menu is quiet as well.

#include "agent/screens/chat_feed/menu_catcher_rules.hpp"

#include <gtest/gtest.h>

namespace MarvaneChatFeed {
namespace {

using MVWideMenuCatcherRules::Event;
using MVWideMenuCatcherRules::Verdict;
using MVWideMenuKeys::Key;

TEST(MenuCatcherRules, DecidesEveryEventByWhereItFalls) {
  using K = Event::Kind;
  const Verdict pass{};
  const Verdict closePass{.close = true};
  const Verdict closeTake{.close = true, .consume = true};
  const Verdict take{.consume = true};
  struct Case {
    const char* name;
    Event event;
    Verdict verdict;
  };
  const Case cases[] = {
      {"click on a piece reaches its button", {.kind = K::pointer, .inside = true}, pass},
      {"click elsewhere closes and goes no further", {.kind = K::pointer}, closeTake},
      {"click in another window goes on there",
       {.kind = K::pointer, .sameWindow = false},
       closePass},
      {"secondary click on a piece opens nothing behind it",
       {.kind = K::secondary, .inside = true},
       take},
      {"secondary click on another message reaches it", {.kind = K::secondary}, closePass},
      {"wheel over the picker scrolls it", {.kind = K::wheel, .inside = true}, pass},
      {"wheel over the feed closes and scrolls it", {.kind = K::wheel}, closePass},
      {"a letter closes and reaches the field",
       {.kind = K::key, .key = {.key = "a", .text = "a"}},
       closePass},
      {"Ctrl with a key closes, the shortcut still works",
       {.kind = K::key, .key = {.key = "Return", .command = true}},
       closePass},
      {"Alt with an arrow closes",
       {.kind = K::key, .key = {.key = "ArrowDown", .option = true}},
       closePass},
      {"a key in another window is left alone",
       {.kind = K::key, .sameWindow = false, .key = {.key = "Escape"}},
       pass},
      {"Return is offered to the layer",
       {.kind = K::key, .key = {.key = "Return"}},
       {.offer = Key::choose}},
      {"Escape is offered to the layer",
       {.kind = K::key, .inside = true, .key = {.key = "Escape"}},
       {.offer = Key::escape}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MVWideMenuCatcherRules::decide(c.event), c.verdict);
    // Once quiet (closed, or no longer open), every event goes on untouched.
    EXPECT_EQ(MVWideMenuCatcherRules::decide(c.event, true), pass);
  }
}

TEST(MenuCatcherRules, AnOfferedKeyIsTakenOnlyWhenHandled) {
  EXPECT_EQ(MVWideMenuCatcherRules::afterOffer(true), (Verdict{.consume = true}));
  EXPECT_EQ(MVWideMenuCatcherRules::afterOffer(false), (Verdict{.close = true}));
}

}  // namespace
}  // namespace MarvaneChatFeed
