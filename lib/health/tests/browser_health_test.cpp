/*
 * Checks how BrowserHealth::state turns a set of facts about one browser into a LayerState. Each
 * case starts from healthy facts, spoils a few of them and names the one state expected. Cases
 * that spoil several facts at once pin the order of the rules, since the first rule that applies
 * gives the answer.
 */
#include "lib/health/browser_health.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using platform::Date;

const Date kBrowserHealthNow(1'700'000'000.0);
constexpr double kGrace = 120.0;

// Facts that break no rule: the beat is 10 seconds old, well within the grace of 120. A case
// therefore shows just the effect of what it changes.
BrowserHealth::Facts healthy() {
  return {.installed = true,
          .running = true,
          .lastBeat = kBrowserHealthNow.adding(-10),
          .extensionOn = true,
          .privateAllowed = true};
}

TEST(BrowserHealthTest, RulesInOrder) {
  struct Case {
    const char* name;
    BrowserHealth::Facts facts;
    LayerState state;
  };
  // Changes a new copy of the healthy facts for each case, so no change leaks into the next one.
  auto with = [](auto change) {
    auto facts = healthy();
    change(facts);
    return facts;
  };
  const Case cases[] = {
      {"healthy", healthy(), LayerState::on()},
      {"not installed wins over everything", with([](auto& f) {
         f.installed = false;
         f.lastBeat.reset();
         f.extensionOn = false;
       }),
       LayerState::unavailable(Unavailability::notInstalled)},
      {"never a beat, running", with([](auto& f) { f.lastBeat.reset(); }),
       LayerState::lost("extension_missing")},
      {"never a beat, not running", with([](auto& f) {
         f.lastBeat.reset();
         f.running = false;
       }),
       LayerState::settingUp("install_extension")},
      {"beat exactly grace old",
       with([](auto& f) { f.lastBeat = kBrowserHealthNow.adding(-kGrace); }), LayerState::on()},
      {"beat a second older",
       with([](auto& f) { f.lastBeat = kBrowserHealthNow.adding(-kGrace - 1); }),
       LayerState::lost("extension_silent")},
      {"old beat, not running", with([](auto& f) {
         // A beat 121 seconds old is lost while the browser runs, but a closed browser can't beat,
         // so its silence is no fault.
         f.lastBeat = kBrowserHealthNow.adding(-kGrace - 1);
         f.running = false;
       }),
       LayerState::on()},
      {"old beat, not running, extension off", with([](auto& f) {
         // Without the browser running the age of the beat is ignored, even at a day, yet the
         // extension switch is still judged.
         f.lastBeat = kBrowserHealthNow.adding(-86400);
         f.running = false;
         f.extensionOn = false;
       }),
       LayerState::degraded("extension_off")},
      {"silent beats extension off", with([](auto& f) {
         f.lastBeat = kBrowserHealthNow.adding(-kGrace - 1);
         f.extensionOn = false;
       }),
       LayerState::lost("extension_silent")},
      {"extension off before private windows", with([](auto& f) {
         // Both faults are present and just one reason can be given, so this fixes which of them
         // is named.
         f.extensionOn = false;
         f.privateAllowed = false;
       }),
       LayerState::degraded("extension_off")},
      {"kept out of private windows", with([](auto& f) { f.privateAllowed = false; }),
       LayerState::degraded("private_windows")},
      {"private windows unknown counts as allowed", with([](auto& f) { f.privateAllowed.reset(); }),
       LayerState::on()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BrowserHealth::state(c.facts, kBrowserHealthNow, kGrace), c.state);
  }
}

}  // namespace
}  // namespace MacHealth
