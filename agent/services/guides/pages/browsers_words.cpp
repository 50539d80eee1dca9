// The rules every browser word follows, and the words of the browsers page.

#include "agent/services/guides/pages/browsers_words.hpp"

namespace MarvaneGuides {

using MacBrowsers::BrowserLinks;
using Kind = MarvaneBrowsers::BrowsersBoard::Line::Kind;
using Head = MacBrowsers::SafariSteps::Head;
using Look = MacBrowsers::SafariSteps::Look;
using Step = MacBrowsers::SafariSteps::Step;
using Mark = MacBrowsers::BoardMark;
using PKind = MarvaneBrowsers::BrowsersBoard::Protection::Kind;

// The English literal passed as `key` is both the look-up key and the text shown when the table
// has no entry, so changing one character of it, even a ’ or a …, cuts it off from its
// translations.
std::string BrowsersWords::text(std::string_view key,
                                const std::vector<std::string>& values) const {
  // The look-up runs on the unfilled key, so "Reopen %@" needs one table entry rather than one for
  // each browser; the name goes in only afterwards.
  const std::string format = table_->find(key).value_or(std::string(key));
  return MarvaneCore::formatLocalized(format, values);
}

// Takes the name straight from displayName, without the table, which is why it can be static and
// be called without a BrowsersWords object.
std::string BrowsersWords::name(Browser browser) {
  return std::string(MacBrowsers::displayName(browser));
}

// No names give an empty string. Otherwise the language's list function is tried first and commas
// are the fallback, which keeps the order given: {"Safari", "Firefox"} becomes "Safari, Firefox".
std::string BrowsersWords::joined(const std::vector<std::string>& names) const {
  if (names.empty()) return {};
  // The list function is optional, and calling an empty std::function throws
  // std::bad_function_call.
  if (list_) {
    std::string out = list_(names);
    // An empty result falls through to the commas; returning it would make the names vanish from
    // the sentence built around them.
    if (!out.empty()) return out;
  }
  std::string out;
  // The separator depends on whether anything has been written yet, so the first name gets none
  // and no trailing comma has to be cut off. The parentheses keep the choice apart from the name
  // being added.
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string BrowsersWords::browserList(const std::vector<Browser>& browsers) const {
  std::vector<std::string> names;
  for (Browser b : browsers) names.push_back(name(b));
  return joined(names);
}

// The order of the tests decides the line: checking hides everything else, then the App Store
// edition with Safari on gets its fixed line, then the first need leads, and only a board without
// needs lists the browsers that are on.
std::string BrowsersWords::headline(const Board& board) const {
  if (board.mark() == Mark::checking) return text("Checking your browsers");
  // In the App Store edition this returns before needs() is asked, so needs of the other browsers
  // don't show here once Safari is on. While Safari isn't on, that edition goes through the needs
  // below like the other one.
  if (board.edition == MacHealth::MacEdition::store && board.safari.mark == Mark::on)
    return text("Safari · add Marvane to your other browsers yourself");
  const auto needs = board.needs();
  if (!needs.empty()) {
    // Only the first need is told in full, so the order in which needs() returns them decides what
    // the user reads first.
    const std::string lead = needTitle(needs[0]) + " · " + needLine(needs[0]);
    if (needs.size() == 1) return lead;
    // The remaining needs give their titles only. With Safari off, Chrome and Firefox in that
    // order and no list function, the result is "Safari · Switch Marvane on · also Chrome,
    // Firefox".
    std::vector<std::string> others;
    for (std::size_t i = 1; i < needs.size(); ++i) others.push_back(needTitle(needs[i]));
    return text("%@ · also %@", {lead, joined(others)});
  }
  // Safari goes in first without a look at its mark; the other browsers are tested one by one, and
  // a row with any mark but on is left out.
  std::vector<std::string> on{"Safari"};
  for (const auto& row : board.rows)
    if (row.mark == Mark::on) on.push_back(name(row.browser));
  return joined(on);
}

// The first need as headline() words it, but without the "also" part and without the App Store
// line. An empty string means there is nothing to ask for.
std::string BrowsersWords::firstNeedLine(const Board& board) const {
  const Mark mark = board.mark();
  if (mark == Mark::checking || mark == Mark::on) return {};
  const auto needs = board.needs();
  // The mark alone doesn't prove that there is a need, and needs[0] on an empty list would be
  // undefined behaviour.
  if (needs.empty()) return {};
  return needTitle(needs[0]) + " · " + needLine(needs[0]);
}

// A need holds one of three things: Safari's steps, a browser's row or browser protection. The
// first two are tested, so the last return stands for protection; a fourth alternative would
// silently get that title too.
std::string BrowsersWords::needTitle(const Board::Need& need) const {
  if (std::holds_alternative<Steps>(need.item)) return "Safari";
  if (const auto* row = std::get_if<Board::Row>(&need.item)) return name(row->browser);
  return browserProtection();
}

// The short request that follows needTitle() and " · ". It leaves the subject to the title, so
// "Firefox · Reopen it to finish" reads as one line, and its words shouldn't be shown without that
// title.
std::string BrowsersWords::needLine(const Board::Need& need) const {
  if (const auto* steps = std::get_if<Steps>(&need.item)) return safariNeedLine(*steps);
  if (const auto* row = std::get_if<Board::Row>(&need.item)) return rowNeedLine(row->line);
  // Steps and rows have returned by now, so this get finds a Protection; with another alternative
  // in the variant it would throw std::bad_variant_access.
  const auto& protection = std::get<Board::Protection>(need.item);
  switch (protection.kind) {
    case PKind::on:
      // Dereferencing is allowed here because markWord() returns no word for Mark::none only, and
      // this case and the next pass on and checking.
      return *markWord(Mark::on);
    case PKind::checking:
      return *markWord(Mark::checking);
    case PKind::notInEdition:
      return text("Needs a look");
    case PKind::setUp:
      return cardActionTitle(Board::CardAction::setUp);
    // Three different states share one button title; what sets them apart for the user is the
    // sentence from protectionText().
    case PKind::updateReady:
    case PKind::privateWindowsStillOpen:
    case PKind::privateWindowsStillOff:
      return cardActionTitle(Board::CardAction::installUpdate);
    case PKind::partlyRemoved:
    case PKind::removed:
      return cardActionTitle(Board::CardAction::putBack);
  }
  // Reached only by a value outside the enumerators. The switches in these methods have no
  // default, so a compiler can warn when a new enumerator is left without words; adding a default
  // would silence that.
  return {};
}

// A look, when there is one, wins over the head: each look returns its own line, and the head is
// read only when `look` is empty. safariRowLine() keeps the same precedence, so the need and the
// row speak of the same problem.
std::string BrowsersWords::safariNeedLine(const Steps& steps) const {
  if (steps.look) {
    switch (*steps.look) {
      case Look::restart:
        return text("Restart it for Marvane");
      case Look::checkSettings:
        return text("Check Marvane in its settings");
      case Look::support:
        return text("Email support");
      case Look::anotherMarvane:
        return text("Switch the other Marvane off");
      case Look::profiles:
        return text("Switch Marvane on in each profile");
    }
  }
  switch (steps.head) {
    case Head::notFound:
      return text("Move Marvane into Applications");
    case Head::off:
      return text("Switch Marvane on");
    case Head::lost:
      return text("Switch Marvane on again");
    case Head::partly:
      // The website limit is tested before the next step, so it wins even when `next` names
      // something else. With no limit and next = privateWindows, the line is "Allow it in private
      // windows".
      if (steps.someWebsitesOnly) return text("Let it into every website");
      if (!steps.next) return text("Needs a look");
      return safariStepAction(*steps.next);
    case Head::checking:
    case Head::on:
    case Head::silent:
      // These heads have no request of their own, so the mark speaks for them: silent with the
      // mark off gives "Off", and a mark without a word gives "Needs a look".
      return markWord(steps.mark).value_or(text("Needs a look"));
  }
  return {};
}

// The short counterpart of rowLine(): the same line kinds, told as a request without the browser's
// name. A new kind needs words in both methods.
std::string BrowsersWords::rowNeedLine(const Board::Line& line) const {
  switch (line.kind) {
    case Kind::connected:
    case Kind::checking:
    case Kind::storeEdition:
      // None of these three kinds has a specific request here, so they share the general one.
      return text("Needs a look");
    case Kind::twoCopies:
      return text("Remove the extra Marvane");
    case Kind::reopenToFinish:
      return text("Reopen it to finish");
    case Kind::notConnected:
      return text("Connect Marvane");
    case Kind::addAndConnect:
      return text("Add Marvane");
    case Kind::quiet:
      return text("Connect Marvane again");
    case Kind::switchedOff:
      return text("Switch Marvane on");
    case Kind::allowPermission:
      return text("Accept Marvane’s new permission");
    case Kind::siteAccess:
      return text("Let Marvane onto its sites");
    case Kind::keptOut:
      return text("Managed by your organisation");
    case Kind::paused:
      return text("Paused for now");
    case Kind::privateWindows:
      return text("Allow Marvane in private windows");
    case Kind::olderMarvane:
      return text("Waiting for Marvane to update");
  }
  return {};
}

// No value means that no word is to be shown for the mark. A caller must test for it or bring its
// own word, as safariNeedLine() does.
std::optional<std::string> BrowsersWords::markWord(Board::Mark mark) const {
  switch (mark) {
    case Mark::checking:
      return text("Checking…");
    case Mark::on:
      return text("On");
    case Mark::setUp:
      return text("Set up");
    case Mark::needsLook:
      return text("Needs a look");
    case Mark::off:
      return text("Off");
    case Mark::none:
      return std::nullopt;
  }
  return std::nullopt;
}

// Two flags about private windows meet here. For protection that is on, the field inside
// `protection` picks the wording; for protection still to be set up, the parameter does. The other
// kinds read neither.
std::string BrowsersWords::protectionText(const Board::Protection& protection,
                                          bool privateWindowsOff) const {
  switch (protection.kind) {
    case PKind::on:
      return protection.privateWindowsOff
                 ? text(
                       "Private and guest windows, new browser profiles, the browsers’ own DNS "
                       "and extensions that send your browsing through another server are off. "
                       "Removing it needs an administrator’s password.")
                 : text(
                       "Guest windows, new browser profiles, the browsers’ own DNS and "
                       "extensions that send your browsing through another server are off. "
                       "Removing it needs an administrator’s password.");
    case PKind::checking:
      return text("Reading what your browsers have in force…");
    case PKind::notInEdition:
      return text(
          "In the App Store edition, Marvane can’t keep itself in Chrome, Edge, Brave or "
          "Firefox, or check it’s running there: Apple’s rules for App Store apps. Add Marvane "
          "to each one yourself. The network filter blocks adult sites in all of them anyway.");
    case PKind::setUp:
      // Nothing is in force yet, so the text promises what setting up will do and follows the
      // parameter, not protection.privateWindowsOff.
      return privateWindowsOff
                 ? text(
                       "Turns off private and guest windows, new browser profiles, the "
                       "browsers’ own DNS and extensions that send your browsing through "
                       "another server, in every browser.")
                 : text(
                       "Turns off guest windows, new browser profiles, the browsers’ own DNS "
                       "and extensions that send your browsing through another server, in "
                       "every browser.");
    case PKind::updateReady:
      return text(
          "An update to browser protection is ready. Everything still holds until you install "
          "it.");
    // This kind and the next point opposite ways: here private windows are open until the update
    // goes in, there they are off until it does. Swapping the two texts would tell the user the
    // reverse of the state.
    case PKind::privateWindowsStillOpen:
      return text(
          "An update to browser protection is ready. It switches private windows off in your "
          "browsers.");
    case PKind::privateWindowsStillOff:
      return text("Private windows stay off in your browsers until you install the update.");
    case PKind::partlyRemoved:
      return text("Part of browser protection is missing from this Mac.");
    case PKind::removed:
      return text("Browser protection was removed from this Mac.");
  }
  return {};
}

// The kinds with a note are exactly those for which needLine() names a card action, so the warning
// about the administrator's password goes with a button that needs it. A new kind with a card
// action belongs in one of the two groups.
std::optional<std::string> BrowsersWords::protectionNote(
    const Board::Protection& protection) const {
  switch (protection.kind) {
    case PKind::setUp:
    case PKind::updateReady:
    case PKind::privateWindowsStillOpen:
    case PKind::privateWindowsStillOff:
      return text(
          "It needs an administrator’s name and password. Not an administrator? Do this before "
          "Duvaz keeps the key, or ask the person who holds it.");
    case PKind::partlyRemoved:
    case PKind::removed:
      return text(
          "Putting it back takes an administrator’s password, or the person who holds Duvaz’s "
          "key.");
    case PKind::on:
    case PKind::checking:
    case PKind::notInEdition:
      return std::nullopt;
  }
  return std::nullopt;
}

// needLine() uses these titles as the request in the headline, so a new wording for a button
// changes the headline as well.
std::string BrowsersWords::cardActionTitle(Board::CardAction action) const {
  switch (action) {
    case Board::CardAction::setUp:
      return text("Set up browser protection");
    case Board::CardAction::installUpdate:
      return text("Install update");
    case Board::CardAction::putBack:
      return text("Put it back");
  }
  return {};
}

// Unknown gives no text at all, because either sentence would claim something about the other
// browsers' internet that hasn't been established.
std::optional<std::string> BrowsersWords::otherBrowsersText(Board::OtherBrowsers other) const {
  switch (other) {
    case Board::OtherBrowsers::closed:
      return text("Other browsers and Tor have no internet while the blocker is on.");
    case Board::OtherBrowsers::torOnly:
      return text(
          "Tor has no internet while the blocker is on. Other browsers get the network filter "
          "only, unless you switch on Other browsers and Tor in Block the workarounds.");
    case Board::OtherBrowsers::unknown:
      return std::nullopt;
  }
  return std::nullopt;
}

namespace {

// These names skip the table and enter a translated sentence as a value, so they read the same in
// every language.
std::string storeName(BrowserLinks::Store store) {
  switch (store) {
    case BrowserLinks::Store::chromeWebStore:
      return "Chrome Web Store";
    case BrowserLinks::Store::edgeAddOns:
      return "Edge Add-ons";
    case BrowserLinks::Store::firefoxAddOns:
      return "Firefox Add-ons";
  }
  return {};
}

}  // namespace

// The long sentence for a row. `requireMarvane` matters only to the kinds that go through
// `either`; the others read the same whether or not the extension is required.
std::string BrowsersWords::rowLine(const Board::Line& line, Browser browser,
                                   bool requireMarvane) const {
  const std::string b = name(browser);
  // Passes the name twice because some of the sentences mention the browser twice; in those with
  // one "%@" the second value has no place to go. For Firefox, the required form of notConnected
  // starts "Marvane is in Firefox. Connect it: until then Firefox opens only".
  const auto either = [&](std::string_view loose, std::string_view required) {
    return requireMarvane ? text(required, {b, b}) : text(loose, {b, b});
  };
  switch (line.kind) {
    case Kind::connected: {
      std::string out = text("Connected · follows this Mac");
      // The count shows from two profiles up: 3 gives "Connected · follows this Mac · 3 profiles",
      // while 1 or 0 adds nothing.
      if (line.profiles >= 2) out += " · " + text("%lld profiles", {std::to_string(line.profiles)});
      return out;
    }
    case Kind::twoCopies:
      return text(
          "Marvane is in %@ more than once. Keep the one from %@ and remove the others on its "
          "Extensions page.",
          {b, storeName(line.keep)});
    // Uses the same key as markWord() for Mark::checking, so one translation serves both.
    case Kind::checking:
      return text("Checking…");
    case Kind::reopenToFinish:
      return text("%@ was open before browser protection came on. Reopen it to finish.", {b});
    case Kind::notConnected:
      return either(
          "Marvane is in %@. Connect it, so this Mac knows it’s running and it blocks your words "
          "too.",
          "Marvane is in %@. Connect it: until then %@ opens only Marvane’s page and its store.");
    case Kind::addAndConnect:
      return either("Add Marvane to %@, then connect it, so this Mac knows it’s running.",
                    "Waiting for Marvane. %@ opens only its store until then.");
    case Kind::quiet:
      return either(
          "Marvane in %@ isn’t talking to this Mac right now. Connect it again: it takes one "
          "click in %@.",
          "Marvane in %@ isn’t talking to this Mac. Connect it again: until then %@ opens only "
          "Marvane’s page and its store.");
    // The two forms ask for different things: the loose one says that the extension comes back by
    // itself, the required one tells the user to switch it on.
    case Kind::switchedOff:
      return either(
          "Marvane is switched off in %@. It switches itself back on while the blocker is on.",
          "Marvane is switched off in %@. Switch it on in its extensions: until then %@ opens "
          "only Marvane’s page and its store.");
    case Kind::allowPermission:
      return either(
          "%@ paused Marvane until you accept its new permission. Switch it on in its extensions "
          "and accept it.",
          "%@ paused Marvane until you accept its new permission. Switch it on in its extensions "
          "and accept it: until then %@ opens only Marvane’s page and its store.");
    case Kind::siteAccess:
      return text(
          "%@ hasn’t let Marvane onto any site, so it can’t check pages there. Open Marvane’s "
          "page in %@ and press Allow.",
          {b, b});
    case Kind::keptOut:
      return text(
          "%@ is managed by your organisation, and its settings keep Marvane out. The network "
          "filter still blocks adult sites there.",
          {b});
    case Kind::paused:
      return text(
          "Marvane is paused in %@ for now. The network filter still blocks adult sites there.",
          {b});
    case Kind::privateWindows:
      return text(
          "Marvane can’t run in its private windows yet. Allow that in Marvane’s settings in %@.",
          {b});
    case Kind::olderMarvane:
      return text(
          "Marvane in %@ is an older version that can’t connect to this Mac. It updates by "
          "itself, usually within a day.",
          {b});
    case Kind::storeEdition:
      // The store follows from the browser here, not from line.keep, which is read only for
      // twoCopies. The store names are part of these keys, so each sentence is translated as a
      // whole.
      switch (BrowserLinks::store(browser)) {
        case BrowserLinks::Store::chromeWebStore:
          return text(
              "Add Marvane from the Chrome Web Store. This edition can’t check it’s there.");
        case BrowserLinks::Store::edgeAddOns:
          return text("Add Marvane from Edge Add-ons. This edition can’t check it’s there.");
        case BrowserLinks::Store::firefoxAddOns:
          return text("Add Marvane from Firefox Add-ons. This edition can’t check it’s there.");
      }
  }
  return {};
}

// `privateWindowsSeen` is read only when the head is on; a look or any other head gives the same
// line either way.
std::string BrowsersWords::safariRowLine(const Steps& steps, bool privateWindowsSeen) const {
  if (steps.look) return safariLookTitle(*steps.look);
  switch (steps.head) {
    case Head::checking:
      return text("Checking…");
    case Head::notFound:
      return text("Move Marvane into Applications and open it again");
    case Head::off:
      return text("Not switched on in Safari yet");
    case Head::lost:
      return text("Switched off in Safari’s settings");
    case Head::partly:
      if (steps.someWebsitesOnly) return text("Works only on the websites you allowed");
      // With no next step the row falls back to switchOn and says "Not switched on in Safari yet".
      switch (steps.next.value_or(Step::switchOn)) {
        case Step::everyWebsite:
          // When Safari hasn't been heard from yet, the row asks the user to open it once instead
          // of asking for access that may already be given.
          return steps.notHeardYet ? text("On in Safari’s settings · open Safari once to finish")
                                   : text("Let it into every website");
        case Step::privateWindows:
          return text("Allow it in private windows too");
        case Step::test:
          return text("On · every website · try the test search");
        case Step::switchOn:
          return text("Not switched on in Safari yet");
      }
      // Keeps a step outside the enumerators from falling through to Head::on, which would report
      // that everything is in place.
      return {};
    case Head::on:
      return privateWindowsSeen ? text("On · every website · private windows too")
                                : text("On · every website");
    case Head::silent:
      return text("Marvane in Safari isn’t answering");
  }
  return {};
}

// Whole sentences that name Safari, since they stand alone in the row; safariNeedLine() has
// shorter ones for the same looks because "Safari · " comes before them.
std::string BrowsersWords::safariLookTitle(Steps::Look look) const {
  switch (look) {
    case Look::restart:
      return text("Safari needs a restart for Marvane");
    case Look::checkSettings:
      return text("Check Marvane in Safari’s settings");
    case Look::support:
      return text("Marvane in Safari still isn’t answering");
    case Look::anotherMarvane:
      return text("Another Marvane is on in Safari");
    case Look::profiles:
      return text("Switch Marvane on in each Safari profile");
  }
  return {};
}

// Also supplies the request in safariNeedLine() when Safari is partly set up, so a text here has
// to read well after "Safari · ".
std::string BrowsersWords::safariStepAction(Steps::Step step) const {
  switch (step) {
    case Step::switchOn:
      return text("Switch Marvane on in Safari");
    case Step::everyWebsite:
      return text("Let it into every website");
    case Step::privateWindows:
      return text("Allow it in private windows");
    case Step::test:
      return text("Try it");
  }
  return {};
}

std::string BrowsersWords::actionTitle(const Board::Action& action) const {
  using AK = Board::Action::Kind;
  switch (action.kind) {
    case AK::reopen:
      return text("Reopen %@", {name(action.browser)});
    case AK::connect:
      return text("Connect");
    case AK::addFromStore:
      return text("Add Marvane to %@", {name(action.browser)});
    case AK::openExtensions:
      return text("Open extensions");
  }
  return {};
}

// Builds the phrases for the counts first and puts them into the sentence as values. 12 sites and
// 5 words from Firefox give "Marvane for Mac now has your 12 sites and 5 words from Firefox."
std::string BrowsersWords::adoptedText(const MacBrowsers::AdoptedNote& note) const {
  const auto browser = MacBrowsers::lockedBrowser(note.browser);
  // A browser string that lockedBrowser() doesn't recognise is shown as it came, so the sentence
  // still says where the entries are from.
  const std::string from = browser ? name(*browser) : note.browser;
  const std::string sites = text("%lld sites", {std::to_string(note.sites)});
  const std::string words = text("%lld words", {std::to_string(note.keywords)});
  // A count of zero drops out of the sentence. Words are tested first, so a note with neither
  // sites nor words would read "0 sites".
  if (note.keywords == 0) return text("Marvane for Mac now has your %@ from %@.", {sites, from});
  if (note.sites == 0) return text("Marvane for Mac now has your %@ from %@.", {words, from});
  return text("Marvane for Mac now has your %@ and %@ from %@.", {sites, words, from});
}

}  // namespace MarvaneGuides
