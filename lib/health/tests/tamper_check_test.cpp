/*
 * Checks how two snapshots of facts about a Mac become tamper events. TamperCheck::events compares
 * the previous snapshot with the current one and reports what has newly turned bad, in a fixed
 * order, while keyHeld and lockedIn switch some of the rules on. A table of cases drives it, with
 * snapshots built by facts() so that a fact left unset counts as not read. The last test pins the
 * event words and which words count as tampering.
 */
#include "lib/health/tamper_check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MacHealth {
namespace {

// Compares as words so that a failed case prints readable text; the order of the events is kept
// and therefore checked too.
std::vector<std::string> words(const std::vector<TamperEvent>& events) {
  std::vector<std::string> out;
  for (const TamperEvent event : events) out.emplace_back(rawValue(event));
  return out;
}

// Builds a snapshot holding just what the callback sets; an empty callback leaves all facts
// unread. The boot session is the same by default, so two snapshots belong to one boot unless a
// case passes another.
MacFacts facts(std::function<void(MacFacts&)> set = {}, std::string boot = "boot-A") {
  MacFacts out{.bootSession = std::move(boot)};
  if (set) set(out);
  return out;
}

// One row of the table. An absent previous snapshot means a first look; events holds the expected
// words in order.
struct Case {
  const char* name;
  std::optional<MacFacts> previous;
  MacFacts current;
  bool keyHeld;
  bool lockedIn;
  std::vector<std::string> events;
};

TEST(TamperCheckTest, RulesFromFactsToEvents) {
  const std::optional<MacFacts> none;
  // Gives each rule its bad value at once. The jump is negative here and 500 or 0 in other rows:
  // that a jump is present counts, not its sign or size.
  const auto bad = [](MacFacts& f) {
    f.filterEnabled = false;
    f.lockInProfileInstalled = false;
    f.nativeHostShadowed = true;
    f.everydayIsAdmin = true;
    f.sipEnabled = false;
    f.guestEnabled = true;
    f.bundleTrusted = false;
    f.safeBoot = true;
    f.clockJump = -300;
    f.accounts = std::set<std::string>{"a", "b", "c"};
  };
  // The opposite of bad. clockJump stays unset because absence is its good state, and the accounts
  // lack "c", so going from good to bad adds one account.
  const auto good = [](MacFacts& f) {
    f.filterEnabled = true;
    f.lockInProfileInstalled = true;
    f.nativeHostShadowed = false;
    f.everydayIsAdmin = false;
    f.sipEnabled = true;
    f.guestEnabled = false;
    f.bundleTrusted = true;
    f.safeBoot = false;
    f.accounts = std::set<std::string>{"a", "b"};
  };
  // The order is part of what is checked, because the words are compared as a sequence.
  const std::vector<std::string> all{
      "filter_off", "profile_removed",  "host_shadowed", "admin_regained", "sip_off",
      "guest_on",   "bundle_untrusted", "safe_boot",     "clock_jump",     "new_user"};
  // An absent snapshot or an unread earlier fact counts as not bad, so a bad value is reported;
  // accounts differ, since without an earlier list no name can be called new. Safe boot is judged
  // per boot session: boot-A followed by boot-A is silent, boot-A followed by boot-B reports again
  // although the fact is unchanged. The admin rule follows keyHeld and not lockedIn, which the two
  // admin rows show by swapping the flags.
  const Case cases[] = {
      {"nothing read raises nothing", none, facts(), true, true, {}},
      {"first look: filter and protection off",
       none,
       facts([](MacFacts& f) {
         // There is nothing to compare with on a first look, so both bad values are reported at
         // once.
         f.filterEnabled = false;
         f.sipEnabled = false;
       }),
       false,
       false,
       {"filter_off", "sip_off"}},
      {"the same facts a minute later",
       facts([](MacFacts& f) {
         f.filterEnabled = false;
         f.sipEnabled = false;
       }),
       facts([](MacFacts& f) {
         // Both were already bad in the previous snapshot, so a check that repeats does not report
         // them each time.
         f.filterEnabled = false;
         f.sipEnabled = false;
       }),
       false,
       false,
       {}},
      {"a fact that was not read before counts as not already bad",
       facts(),
       facts([](MacFacts& f) { f.filterEnabled = false; }),
       false,
       false,
       {"filter_off"}},
      {"everything turned bad, in rule order", facts(good), facts(bad), true, true, all},
      {"everything bad already", facts(bad), facts(bad), true, true, {}},
      {"back to good raises nothing", facts(bad), facts(good), true, true, {}},
      {"lock-in rules need lockedIn",
       none,
       facts([](MacFacts& f) {
         // A key is held here but lockedIn is false, so holding a key does not switch these two
         // rules on.
         f.lockInProfileInstalled = false;
         f.nativeHostShadowed = true;
       }),
       true,
       false,
       {}},
      {"lock-in rules with lockedIn",
       none,
       facts([](MacFacts& f) {
         // The flags are the other way round from the row above, and now both rules report: they
         // follow lockedIn alone.
         f.lockInProfileInstalled = false;
         f.nativeHostShadowed = true;
       }),
       false,
       true,
       {"profile_removed", "host_shadowed"}},
      {"admin without a key held",
       none,
       facts([](MacFacts& f) { f.everydayIsAdmin = true; }),
       false,
       true,
       {}},
      {"admin with a key held",
       none,
       facts([](MacFacts& f) { f.everydayIsAdmin = true; }),
       true,
       false,
       {"admin_regained"}},
      {"safe boot again in the same boot session",
       facts([](MacFacts& f) { f.safeBoot = true; }),
       facts([](MacFacts& f) { f.safeBoot = true; }),
       false,
       false,
       {}},
      {"safe boot in a new boot session",
       facts([](MacFacts& f) { f.safeBoot = true; }),
       facts([](MacFacts& f) { f.safeBoot = true; }, "boot-B"),
       false,
       false,
       {"safe_boot"}},
      {"safe boot not read before in the same session",
       facts(),
       facts([](MacFacts& f) { f.safeBoot = true; }),
       false,
       false,
       {"safe_boot"}},
      {"clock jump seen twice",
       facts([](MacFacts& f) { f.clockJump = 500; }),
       facts([](MacFacts& f) { f.clockJump = 900; }),
       false,
       false,
       {}},
      {"clock jump new",
       facts(),
       facts([](MacFacts& f) { f.clockJump = 500; }),
       false,
       false,
       {"clock_jump"}},
      {"clock jump without previous facts",
       none,
       facts([](MacFacts& f) { f.clockJump = 0; }),
       false,
       false,
       {"clock_jump"}},
      {"a new account",
       facts([](MacFacts& f) {
         f.accounts = std::set<std::string>{"a", "b"};
       }),
       facts([](MacFacts& f) {
         // "c" is not in the earlier set, and that one new name raises the event.
         f.accounts = std::set<std::string>{"a", "b", "c"};
       }),
       false,
       false,
       {"new_user"}},
      {"a removed account",
       facts([](MacFacts& f) {
         // Losing "b" leaves no name that was not there before, so nothing is raised: the
         // comparison looks for additions only.
         f.accounts = std::set<std::string>{"a", "b"};
       }),
       facts([](MacFacts& f) { f.accounts = std::set<std::string>{"a"}; }),
       false,
       false,
       {}},
      {"account names compare exactly",
       facts([](MacFacts& f) { f.accounts = std::set<std::string>{"anna"}; }),
       facts([](MacFacts& f) { f.accounts = std::set<std::string>{"Anna"}; }),
       false,
       false,
       {"new_user"}},
      {"accounts not read before",
       facts(),
       facts([](MacFacts& f) { f.accounts = std::set<std::string>{"a"}; }),
       false,
       false,
       {}},
      {"accounts without previous facts",
       none,
       facts([](MacFacts& f) { f.accounts = std::set<std::string>{"a"}; }),
       false,
       false,
       {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(words(TamperCheck::events(c.previous, c.current, c.keyHeld, c.lockedIn)), c.events)
        << c.name;
  }
}

TEST(TamperCheckTest, ACheckThatTurnsBadAgainReportsAgain) {
  // The names speak of the protection, not of the guest account: off has the guest enabled, which
  // is the bad value.
  const auto off = facts([](MacFacts& f) { f.guestEnabled = true; });
  const auto on = facts([](MacFacts& f) { f.guestEnabled = false; });
  EXPECT_EQ(words(TamperCheck::events(on, off, false, false)),
            std::vector<std::string>{"guest_on"});
  // The recovery itself is silent. The same change to bad then reports again, because the result
  // rests on the two snapshots passed in and not on what was reported earlier.
  EXPECT_TRUE(TamperCheck::events(off, on, false, false).empty());
  EXPECT_EQ(words(TamperCheck::events(on, off, false, false)),
            std::vector<std::string>{"guest_on"});
}

TEST(TamperEventTest, WordsAndTamperWords) {
  const auto all = allCases<TamperEvent>();
  // Ten of these fifteen events are raised by the table of rules above; the count makes an added
  // event show up here.
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(rawValue(all.front()), "filter_off");
  EXPECT_EQ(rawValue(all.back()), "usage_reset");
  EXPECT_FALSE(fromRawValue<TamperEvent>("Filter_Off"));
  for (const TamperEvent event : all) EXPECT_TRUE(isTamper(rawValue(event))) << rawValue(event);
  for (const char* word : {"accessibility_off", "policy_unreadable", "crash_loop", "app_deleted"}) {
    EXPECT_TRUE(isTamper(word)) << word;
  }
  // The match is exact: a tamper word with another case or a trailing space does not count, and
  // neither do the other words or the empty one.
  for (const char* word : {"woke", "will_sleep", "filter_stopping", "Filter_off", "FILTER_OFF",
                           "crash_loop ", "", "removing"}) {
    EXPECT_FALSE(isTamper(word)) << word;
  }
}

}  // namespace
}  // namespace MacHealth
