/*
 * Turns browser states that were worked out elsewhere into sentences for the user. A caller hands
 * over a board, steps, a line or a door state; a method picks an English key by that state, and
 * text() looks it up and fills in names and counts. Nearly every word takes that path, apart from
 * browser names, store names and the word "Safari" standing as a title. The methods share only the
 * table and the list function given to the constructor, and can be called in any order. Where a
 * result is optional, no value means there is nothing to show.
 */
#pragma once

// The words of every page and panel about browsers: the browsers page, the Safari page and
// guide, the lock-in guide, the door guide and the door cover. Each text is the in-app
// language's translation of its English key (the English key where the table has none), with
// its values put in after the look-up; browser names are never translated, and lists of names
// are joined as the language joins a list.
//
//   BrowsersWords words(language.table(), [&](const auto& names) {
//     return formatters.list(names, language.locale());
//   });
//   words.headline(board);                     // "Chrome · Connect Marvane"
//   words.doorTitle(DoorGuideState::done(), LockedBrowser::firefox);  // "Firefox is protected"
//
// It keeps nothing between calls; a new table takes effect at the next call.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/browsers/browsers_board.hpp"
#include "agent/core/string_table.hpp"
#include "agent/kit/setup/step_marks.hpp"
#include "lib/browsers/browser_door.hpp"
#include "lib/browsers/browser_links.hpp"
#include "lib/browsers/host_request.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/safari_steps.hpp"

namespace MarvaneGuides {

// What the door guide shows: the door shut with its ask, or done (the browser is protected).
struct DoorGuideState {
  // Because absence means done, a default-constructed state is already done; a caller that wants
  // the door shut has to name the ask.
  std::optional<MacBrowsers::BrowserDoor::Ask> shut = std::nullopt;  // none: done

  // Relies on the struct being an aggregate: the braces fill `shut` directly, which a constructor
  // added here would change.
  static DoorGuideState shutFor(MacBrowsers::BrowserDoor::Ask ask) { return {ask}; }
  static DoorGuideState done() { return {}; }
  bool isDone() const { return !shut.has_value(); }
  bool operator==(const DoorGuideState&) const = default;
};

// Methods with one fixed text are written out here; most of those that choose between texts by a
// state are only declared. The literals are look-up keys, so editing one means editing the string
// tables too.
class BrowsersWords {
 public:
  using Browser = MacBrowsers::LockedBrowser;
  using Board = MarvaneBrowsers::BrowsersBoard;
  using Steps = MacBrowsers::SafariSteps;
  using Ask = MacBrowsers::BrowserDoor::Ask;
  // Joins names as the language joins a list; empty when it cannot (", " then joins them).
  using ListText = std::function<std::string(const std::vector<std::string>&)>;

  // Keeps the table's address and not a copy, so the table must outlive this object and any copy
  // of it. A temporary would compile, since it binds to the const reference, and leave the pointer
  // dangling. Whatever `list` captures by reference must live as long.
  explicit BrowsersWords(const MarvaneCore::StringTable& table, ListText list = {})
      : table_(&table), list_(std::move(list)) {}

  // The looked-up key, with its "%@" and "%lld" filled in order.
  std::string text(std::string_view key, const std::vector<std::string>& values = {}) const;
  // The browser's name, never translated; "Safari" has its own.
  static std::string name(Browser browser);
  // Names come in the order of the vector, duplicates included; an empty vector gives an empty
  // string.
  std::string browserList(const std::vector<Browser>& browsers) const;

  // The browsers page.
  std::string headline(const Board& board) const;
  // Empty while the board is checking, when its mark is on and when it has no needs, so test for
  // empty before making room for it.
  std::string firstNeedLine(const Board& board) const;
  std::string needTitle(const Board::Need& need) const;
  // Meant to follow needTitle() for the same need; headline() and firstNeedLine() join the two
  // with " · ".
  std::string needLine(const Board::Need& need) const;
  std::string safariNeedLine(const Steps& steps) const;
  std::string rowNeedLine(const Board::Line& line) const;
  // No value for Mark::none; the other marks have a word.
  std::optional<std::string> markWord(Board::Mark mark) const;
  // `privateWindowsOff` says whether setting up would turn private windows off. It counts only for
  // the setUp kind; protection that is already on carries its own flag.
  std::string protectionText(const Board::Protection& protection, bool privateWindowsOff) const;
  std::optional<std::string> protectionNote(const Board::Protection& protection) const;
  std::string cardActionTitle(Board::CardAction action) const;
  // No value while it isn't known what happens to other browsers.
  std::optional<std::string> otherBrowsersText(Board::OtherBrowsers other) const;
  // `requireMarvane` chooses the wording that tells the user a browser without the extension opens
  // only Marvane's page and its store. Pass the switch's real state, or the row describes limits
  // that don't apply.
  std::string rowLine(const Board::Line& line, Browser browser, bool requireMarvane) const;
  // `privateWindowsSeen`: the extension has reported from a private window.
  std::string safariRowLine(const Steps& steps, bool privateWindowsSeen) const;
  std::string safariLookTitle(Steps::Look look) const;
  std::string safariStepAction(Steps::Step step) const;
  std::string actionTitle(const Board::Action& action) const;
  std::string adoptedText(const MacBrowsers::AdoptedNote& note) const;
  // The date goes in exactly as given, so the caller has to format it for the user's language
  // first. held() is the form for when there is no date.
  std::string heldUntil(const std::string& date) const {
    return text("Held by your Uninstall lock until %@", {date});
  }
  std::string didNotQuit(Browser browser) const {
    return text(
        "%@ didn’t quit. It may be asking about open tabs or a download: answer it, then try "
        "again.",
        {name(browser)});
  }

  std::string browsersTitle() const { return text("Browsers"); }
  // Also the title of a protection need, through needTitle(), so it shows up in the headline as
  // well.
  std::string browserProtection() const { return text("Browser protection"); }
  std::string everyBrowser() const { return text("Marvane in every browser"); }
  std::string everyBrowserIntro() const {
    return text(
        "Marvane in every browser on this Mac. The network filter blocks adult sites in all of "
        "them anyway; Marvane in the browser adds searches, your words and its block page.");
  }
  std::string everyBrowserDoor() const {
    return text(
        "A browser without Marvane opens only Marvane’s page and its store until Marvane is in "
        "it.");
  }
  std::string safariTitle() const { return text("Marvane in Safari"); }
  std::string safariProfilesNote() const {
    return text("Each Safari profile needs Marvane switched on in Safari’s settings.");
  }
  std::string noOtherBrowsers() const { return text("No other browsers on this Mac"); }
  std::string show() const { return text("Show"); }
  std::string held() const { return text("Held by your Uninstall lock"); }

  // The Safari page and the Safari guide.
  std::string safariHeadTitle(Steps::Head head) const;
  std::string safariLookDetail(Steps::Look look) const;
  std::string safariLookAction(Steps::Look look) const;
  std::string safariStepTitle(Steps::Step step) const;
  std::string safariStepDoneTitle(Steps::Step step) const;
  std::string safariStepDetail(Steps::Step step, bool privateNeeded) const;
  std::optional<std::string> safariStepNote(Steps::Step step, bool privateNeeded) const;

  // The words say that the tick comes from Safari's own report. Ticking the step when the user
  // presses a button would make them untrue.
  std::string safariTicks() const { return text("Ticks as Safari says so"); }
  std::string safariNextPage() const {
    return text("This ticks the next time Safari opens a page.");
  }
  std::string safariAllSet() const { return text("All set in Safari."); }
  std::string safariProfilesTip() const {
    return text(
        "More than one Safari profile? Tick Marvane in each: Safari › Settings › Profiles.");
  }
  std::string safariNotFound() const {
    return text(
        "Safari can’t find Marvane beside this app. Move Marvane into your Applications folder, "
        "open it from there, and try again.");
  }
  std::string safariIntro() const {
    return text(
        "Catches adult searches, your words and adult pages in Safari, with Duvaz’s page instead "
        "of an error.");
  }
  std::string openSafariSettings() const { return text("Open Safari’s settings"); }
  std::string safariDidNotQuit() const {
    return text(
        "Safari didn’t quit. It may be asking about a download or a form: answer it, then try "
        "again.");
  }
  std::string safariSwitchOnHow() const {
    return text("In Safari’s settings, open Extensions and tick Marvane.");
  }
  std::string safariSwitchedOff() const {
    return text("Marvane was switched off in Safari. Tick it again in Safari’s settings.");
  }
  std::string safariTicksSoon() const { return text("This ticks as soon as Safari says so."); }
  std::string safariEveryWebsiteHow() const {
    return text(
        "In Safari’s settings, choose Marvane, then Edit Websites, and allow it on every "
        "website. Without this, Safari keeps Marvane out of pages, so it can’t catch anything.");
  }
  // For a user who has allowed some websites but not all; safariEveryWebsiteHow() explains the
  // same setting from the start. Both describe the path through Safari's settings, so change them
  // together.
  std::string safariSomeWebsites() const {
    return text(
        "Marvane works only on the websites you allowed. In Safari’s settings, choose Marvane, "
        "then Edit Websites, and allow it on every website.");
  }
  std::string safariPrivateHow() const {
    return text("In Safari’s settings, choose Marvane and tick Allow in Private Browsing.");
  }
  std::string safariAllowedAlready() const {
    return text("Allowed it already? Open Safari once and this ticks.");
  }
  std::string safariWithinMinute() const {
    return text("Safari tells Marvane within a minute of opening a page.");
  }
  std::string checkInSafari() const { return text("Check in Safari"); }
  std::string safariTestHow() const {
    return text("Marvane opens a test search in Safari. Duvaz should step in straight away.");
  }
  std::string testInSafari() const { return text("Test in Safari"); }
  // A promise about behaviour and not just a label: whatever counts toward Auto panic mode has to
  // leave the test search out.
  std::string safariTestNotCounted() const {
    return text("The test isn’t counted toward Auto panic mode.");
  }
  std::string safariProfilesFooter() const {
    return text(
        "Use more than one Safari profile? Switch Marvane on in each one too: Safari › Settings "
        "› Profiles. Adult sites are blocked in every profile either way.");
  }
  std::string safariReloadFooter() const {
    return text(
        "Reload Without Content Blockers switches Marvane off for that page until it’s "
        "reloaded. The network filter still blocks adult sites there.");
  }

  // The door guide, the door cover and the lock-in guide.
  std::string doorTitle(const DoorGuideState& state, Browser browser) const;
  std::string doorDetail(const DoorGuideState& state, Browser browser) const;
  // The cover's texts take an Ask and not a DoorGuideState, so a caller can't pass them the done
  // state.
  std::string coverDetail(Ask ask, Browser browser) const;
  std::string coverAction(Ask ask, Browser browser) const;
  std::string storeHint(Browser browser) const;
  // The same key as actionTitle() uses for addFromStore, so one translation serves the page's
  // button and this title.
  std::string addTitle(Browser browser) const { return text("Add Marvane to %@", {name(browser)}); }
  std::string protectedTitle(Browser browser) const {
    return text("%@ is protected", {name(browser)});
  }
  std::string connectTitle(Browser browser) const { return text("Connect %@", {name(browser)}); }
  std::string openExtensionsTitle(Browser browser) const {
    return text("Open %@’s extensions", {name(browser)});
  }
  // The 3 minutes are part of the key and not a value, and passRule() says "Three minutes once an
  // hour". If the length of a pass changes, both texts and their translations have to follow.
  std::string passTitle(Browser browser) const {
    return text("Use %@ for 3 minutes", {name(browser)});
  }
  // `time` is put in as it comes, so it must already be formatted as the user reads a clock.
  std::string nextPassText(const std::string& time) const {
    return text("You can open it like this again at %@.", {time});
  }
  std::string reopenTitle(Browser browser) const { return text("Reopen %@", {name(browser)}); }
  std::string stepSpoken(int number, int count, MarvaneDesign::MVWideStepMark mark) const;

  std::string doorGuideTitle() const { return text("Marvane guide"); }
  std::string closesByItself() const { return text("This closes by itself."); }
  std::string connect() const { return text("Connect"); }
  std::string connectsByItself() const {
    return text(
        "Marvane connects by itself. If its Connect page opens, press Connect, then Allow.");
  }
  std::string tabsComeBack() const { return text("Your tabs come back by themselves."); }
  std::string openStoreAgain() const { return text("Open the store again"); }
  std::string alreadyAdded() const { return text("Already added it?"); }
  std::string useSafariMeanwhile() const { return text("Use Safari meanwhile"); }
  std::string openConnectPage() const { return text("Open the Connect page"); }
  std::string openAppPage() const { return text("Open Marvane’s page"); }
  std::string passRule() const {
    return text("Three minutes once an hour. Adult sites stay blocked meanwhile.");
  }
  std::string needHelp() const { return text("I need help"); }

  // The number is written out in the text: the two steps are installStep() and reopenStep().
  // Adding or dropping a step means changing this line too.
  std::string lockInSteps() const { return text("Two steps, once"); }
  std::string installStep() const { return text("Install it in System Settings"); }
  std::string installHow() const {
    return text(
        "Double-click Marvane browser protection, then Install, then an administrator’s "
        "password. Removing it later needs that password too.");
  }
  std::string installWaiting() const {
    return text("Waiting for macOS… I’ll tick this when it’s in.");
  }
  // The same advice ends the note that protectionNote() gives for setting up, but under a longer
  // key of its own, so a new wording has to be made in both places.
  std::string notAdministrator() const {
    return text(
        "Not an administrator? Do this before Duvaz keeps the key, or ask the person who holds "
        "it.");
  }
  std::string reopenStep() const { return text("Reopen your browsers"); }
  std::string reopenHow() const {
    return text("These were open before it came on. Reopening brings Marvane in:");
  }
  // Speaks of the browsers in general, whereas reopenHow() ends in a colon and needs the names
  // after it.
  std::string reopenNames() const {
    return text("Marvane names each browser that was open before it came on.");
  }
  std::string lockInDone() const { return text("All set. Browser protection is on."); }
  std::string openAgain() const { return text("Open it again"); }
  std::string backToApp() const { return text("Back to Marvane"); }

 private:
  // Takes names that are ready to show; browserList() and headline() turn browsers into names
  // before they call it.
  std::string joined(const std::vector<std::string>& names) const;

  // Not owned. It is set from a reference, so it isn't null, and being a pointer it leaves the
  // object assignable, which a reference member would prevent.
  const MarvaneCore::StringTable* table_;
  // May be empty, so joined() tests it before calling.
  ListText list_;
};

}  // namespace MarvaneGuides
