#pragma once

// The main application's navigation: the places of its sidebar, the pages that stand above a
// place's root screen, and per place a stack of pages with the pages "forward" brings back.
// Plain values with a JSON form; the agent names a page in its page requests with them.
//
//   MacNavigation nav(MacPlace::today);
//   nav.show(MacPage::learn());                 // today: [learn]
//   nav.go(MacPage::course("A"));               // today: [learn, course A]
//   nav.back();                                 // today: [learn], ahead [course A]

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/protect_page.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

enum class MacPlace {
  today,
  journey,
  protect,
  community,
  challenges,
  slipTracker,
  partner,
  settings,
};
inline constexpr platform::RawValueTable<MacPlace, 8> kPlaceWords{{
    {MacPlace::today, "today"},
    {MacPlace::journey, "journey"},
    {MacPlace::protect, "protect"},
    {MacPlace::community, "community"},
    {MacPlace::challenges, "challenges"},
    {MacPlace::slipTracker, "slipTracker"},
    {MacPlace::partner, "partner"},
    {MacPlace::settings, "settings"},
}};
constexpr const auto& rawValueTable(MacPlace) { return kPlaceWords; }

namespace MacPlaces {
inline constexpr std::array<MacPlace, 5> primary{MacPlace::today, MacPlace::journey,
                                                 MacPlace::protect, MacPlace::community,
                                                 MacPlace::challenges};
inline constexpr std::array<MacPlace, 2> secondary{MacPlace::slipTracker, MacPlace::partner};
// The system symbol that stands for the place.
std::string_view systemImage(MacPlace place);
// 1 to 7 by the place's position in primary then secondary; 0 for settings.
int shortcutNumber(MacPlace place);
// The place at a position from 1 to 7; none for any other number.
std::optional<MacPlace> fromShortcutNumber(int number);
}  // namespace MacPlaces

void to_json(platform::json::Json& out, const MacPlace& place);
void from_json(const platform::json::Json& in, MacPlace& place);

struct MacPage {
  enum class Kind {
    learn,
    course,
    lesson,
    profile,
    badges,
    inbox,
    people,
    garden,
    shop,
    communities,
    threadsCommunity,
    thread,
    threadsMine,
    topStreaks,
    person,
    challenge,
    challengeResults,
    browsers,
    safari,
    protect,
  };
  Kind kind = Kind::learn;
  std::string text = {};   // course, lesson, threadsCommunity, thread, person, challenge
  bool following = false;  // people
  std::optional<MacProtectPage> protectPage = std::nullopt;  // protect

  static MacPage of(Kind kind) { return {kind}; }
  static MacPage learn() { return of(Kind::learn); }
  static MacPage course(std::string text) { return {Kind::course, std::move(text)}; }
  static MacPage lesson(std::string text) { return {Kind::lesson, std::move(text)}; }
  static MacPage thread(std::string text) { return {Kind::thread, std::move(text)}; }
  static MacPage person(std::string text) { return {Kind::person, std::move(text)}; }
  static MacPage challenge(std::string text) { return {Kind::challenge, std::move(text)}; }
  static MacPage threadsCommunity(std::string text) {
    return {Kind::threadsCommunity, std::move(text)};
  }
  static MacPage people(bool following) { return {Kind::people, {}, following}; }
  static MacPage browsers() { return of(Kind::browsers); }
  static MacPage safari() { return of(Kind::safari); }
  static MacPage protect(MacProtectPage page) { return {Kind::protect, {}, false, page}; }

  // Whether the case carries a text.
  static bool carriesText(Kind kind);
  // The place the page belongs to.
  MacPlace place() const;
  bool isPersonal() const { return kind == Kind::people || kind == Kind::threadsMine; }
  bool isSingleItem() const {
    return kind == Kind::lesson || kind == Kind::thread || kind == Kind::person ||
           kind == Kind::challenge;
  }
  bool operator==(const MacPage&) const = default;
};
inline constexpr platform::RawValueTable<MacPage::Kind, 20> kPageWords{{
    {MacPage::Kind::learn, "learn"},
    {MacPage::Kind::course, "course"},
    {MacPage::Kind::lesson, "lesson"},
    {MacPage::Kind::profile, "profile"},
    {MacPage::Kind::badges, "badges"},
    {MacPage::Kind::inbox, "inbox"},
    {MacPage::Kind::people, "people"},
    {MacPage::Kind::garden, "garden"},
    {MacPage::Kind::shop, "shop"},
    {MacPage::Kind::communities, "communities"},
    {MacPage::Kind::threadsCommunity, "threadsCommunity"},
    {MacPage::Kind::thread, "thread"},
    {MacPage::Kind::threadsMine, "threadsMine"},
    {MacPage::Kind::topStreaks, "topStreaks"},
    {MacPage::Kind::person, "person"},
    {MacPage::Kind::challenge, "challenge"},
    {MacPage::Kind::challengeResults, "challengeResults"},
    {MacPage::Kind::browsers, "browsers"},
    {MacPage::Kind::safari, "safari"},
    {MacPage::Kind::protect, "protect"},
}};

void to_json(platform::json::Json& out, const MacPage& page);
void from_json(const platform::json::Json& in, MacPage& page);

using MacPageStacks = std::map<MacPlace, std::vector<MacPage>>;

struct MacNavigation {
  MacPlace place = MacPlace::today;
  MacPageStacks stacks = {};  // bottom first
  MacPageStacks ahead = {};   // the next one first

  MacNavigation() = default;
  explicit MacNavigation(MacPlace current) : place(current) {}

  std::vector<MacPage> currentStack() const;
  std::vector<MacPage> currentAhead() const;
  std::optional<MacPage> topPage() const;
  bool canGoBack() const { return !currentStack().empty(); }
  bool canGoForward() const { return !currentAhead().empty(); }

  void select(MacPlace place);
  void popToRoot();
  // Onto the stack of `in` (the current place when none).
  void go(const MacPage& page, std::optional<MacPlace> in = std::nullopt);
  void show(const MacPage& page) { go(page, page.place()); }
  void open(const MacPage& page);
  bool back();
  bool forward();
  void setCurrentStack(const std::vector<MacPage>& stack);
  void setStack(const std::vector<MacPage>& stack, MacPlace place);
  void prunePersonalPages(bool allowed);

  bool operator==(const MacNavigation&) const = default;
};

// Keys "place", "stacks" and "ahead"; each map an array alternating a place and its pages.
void to_json(platform::json::Json& out, const MacNavigation& navigation);
void from_json(const platform::json::Json& in, MacNavigation& navigation);

}  // namespace MarvaneCore
