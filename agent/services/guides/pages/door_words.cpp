// The words of the door guide, the door cover and the lock-in guide, and the spoken label of a
// guide step.

#include "agent/services/guides/pages/browsers_words.hpp"

namespace MarvaneGuides {

using MacBrowsers::BrowserLinks;
using Ask = MacBrowsers::BrowserDoor::Ask;

namespace {

// The door of a browser whose only copies are too old to connect: it waits for the extension
// to update itself, which the row of the browsers page says in these words.
constexpr std::string_view kOlderCopy =
    "Marvane in %@ is an older version that can’t connect to this Mac. It updates by itself, "
    "usually within a day.";

}  // namespace

// Serves both the guide and the cover, which wraps its bare reason with shutFor to call it. The
// finished state is answered first because only a shut one has to carry a reason.
std::string BrowsersWords::doorTitle(const DoorGuideState& state, Browser browser) const {
  const std::string b = name(browser);
  if (state.isDone()) return text("%@ is protected", {b});
  switch (*state.shut) {
    case Ask::add:
      return text("%@ needs Marvane", {b});
    // An extension waiting to connect and one too old to connect share this title; the detail line
    // tells them apart.
    case Ask::connect:
    case Ask::update:
      return text("Marvane is in %@", {b});
    case Ask::notAnswering:
      return text("Marvane isn’t answering in %@", {b});
    case Ask::switchedOff:
      return text("Marvane is switched off in %@", {b});
    case Ask::allowPermission:
      return text("%@ paused Marvane", {b});
    case Ask::siteAccess:
      return text("Let Marvane onto %@’s sites", {b});
  }
  // Reached only by a value outside the cases above. With no default in the switch, compilers that
  // warn about unhandled enumerators can point here when a reason is added.
  return {};
}

// Gives the line under the guide's title. For a missing extension it depends on the browser's
// store as well, because the sentence names the store that still opens. coverDetail also comes
// here for the reasons it has no wording for, so a change to those sentences shows on the cover
// too.
std::string BrowsersWords::doorDetail(const DoorGuideState& state, Browser browser) const {
  const std::string b = name(browser);
  if (state.isDone()) return text("Your tabs are coming back.");
  switch (*state.shut) {
    case Ask::add:
      switch (BrowserLinks::store(browser)) {
        case BrowserLinks::Store::chromeWebStore:
          return text(
              "Only Marvane’s page and the Chrome Web Store open in %@ until Marvane is in it.",
              {b});
        case BrowserLinks::Store::edgeAddOns:
          return text("Only Marvane’s page and Edge Add-ons open in %@ until Marvane is in it.",
                      {b});
        case BrowserLinks::Store::firefoxAddOns:
          return text("Only Marvane’s page and Firefox Add-ons open in %@ until Marvane is in it.",
                      {b});
      }
      return {};
    case Ask::connect:
      return text("Connecting to this Mac.");
    case Ask::notAnswering:
      return text(
          "It’s in %@, but this Mac hasn’t heard from it. Connecting again takes one click.", {b});
    case Ask::switchedOff:
      return text(
          "Switch it on in %@’s extensions. Until then, only Marvane’s page and the store open.",
          {b});
    // The sentence names the browser twice, so the name is passed twice, one argument for each
    // placeholder.
    case Ask::allowPermission:
      return text(
          "%@ switched Marvane off until you accept its new permission, the one that lets it talk "
          "to Marvane for Mac. Switch it on in %@’s extensions and accept it.",
          {b, b});
    case Ask::siteAccess:
      return text(
          "%@ hasn’t let Marvane onto any site, so it can’t check pages. Open Marvane’s page and "
          "press Allow.",
          {b});
    case Ask::update:
      return text(kOlderCopy, {b});
  }
  return {};
}

// Has its own wording for two reasons, add and connect, where the cover has no numbered steps to
// explain what to do; the rest share the guide's text.
std::string BrowsersWords::coverDetail(Ask ask, Browser browser) const {
  const std::string b = name(browser);
  switch (ask) {
    case Ask::add:
      switch (BrowserLinks::store(browser)) {
        case BrowserLinks::Store::chromeWebStore:
          return text(
              "Marvane isn’t installed in %@. Add it from the Chrome Web Store and connect it: it "
              "takes a minute.",
              {b});
        case BrowserLinks::Store::edgeAddOns:
          return text(
              "Marvane isn’t installed in %@. Add it from Edge Add-ons and connect it: it takes a "
              "minute.",
              {b});
        case BrowserLinks::Store::firefoxAddOns:
          return text(
              "Marvane isn’t installed in %@. Add it from Firefox Add-ons and connect it: it "
              "takes a minute.",
              {b});
      }
      return {};
    // The guide only reports that it is connecting, while the cover speaks of one click, because
    // its main button is then the connect button.
    case Ask::connect:
      return text(
          "Marvane is installed in %@ but isn’t connected to this Mac. Connecting takes one "
          "click.",
          {b});
    // Wraps the bare reason in a state so that doorDetail can answer it. With notAnswering, for
    // example, the cover and the guide show the same sentence.
    default:
      return doorDetail(DoorGuideState::shutFor(ask), browser);
  }
}

// Labels the cover's main button. The cover reports the same fix action whatever the reason, so
// the owner has to choose the step from the reason, and that choice must agree with the label
// given here.
std::string BrowsersWords::coverAction(Ask ask, Browser browser) const {
  switch (ask) {
    case Ask::add:
      return addTitle(browser);
    case Ask::connect:
    case Ask::notAnswering:
    case Ask::update:
      return connectTitle(browser);
    // Both reasons are settled in the browser's extensions, the same grouping that the guide's
    // main button uses.
    case Ask::switchedOff:
    case Ask::allowPermission:
      return openExtensionsTitle(browser);
    case Ask::siteAccess:
      return openAppPage();
  }
  return {};
}

// Chosen by browser and not by store, because the button to press can carry the browser's name, as
// in Add to Brave. The guide shows it as the detail of step 1.
std::string BrowsersWords::storeHint(Browser browser) const {
  switch (browser) {
    case Browser::chrome:
      return text("On the store’s page, press Add to Chrome, then Add extension.");
    case Browser::edge:
      return text("On the store’s page, press Get, then Add extension.");
    case Browser::brave:
      return text("On the store’s page, press Add to Brave, then Add extension.");
    case Browser::firefox:
      return text("On the store’s page, press Add to Firefox, then Add.");
  }
  return {};
}

std::string BrowsersWords::stepSpoken(int number, int count,
                                      MarvaneDesign::MVWideStepMark mark) const {
  using M = MarvaneDesign::MVWideStepMark;
  // The numbers become strings because they are passed in the same list as other placeholder
  // values. Step 2 of 3 with a current mark reads "Step 2 of 3, Now" in the English wording.
  std::string out = text("Step %lld of %lld", {std::to_string(number), std::to_string(count)});
  switch (mark) {
    // These marks add no word, so a skipped or denied step is spoken just like one still to come.
    case M::later:
    case M::denied:
    case M::skipped:
      return out;
    case M::done:
      return out + ", " + text("Done");
    case M::current:
    case M::working:
      return out + ", " + text("Now");
  }
  return out;
}

}  // namespace MarvaneGuides
