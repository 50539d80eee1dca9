// The words of the Safari page and the Safari guide.

#include "agent/services/guides/pages/browsers_words.hpp"

namespace MarvaneGuides {

using Head = MacBrowsers::SafariSteps::Head;
using Look = MacBrowsers::SafariSteps::Look;
using Step = MacBrowsers::SafariSteps::Step;

// The English text given to text() is also the key of the translation table, so a reworded literal
// loses its translation until the table's entry changes with it, and shows in English meanwhile.
// There is no default case, so a compiler that checks enum switches can point at a Head left
// without a title.
std::string BrowsersWords::safariHeadTitle(Steps::Head head) const {
  switch (head) {
    case Head::checking:
      return text("Checking…");
    case Head::notFound:
      return text("Safari can’t find Marvane");
    case Head::off:
      return text("Duvaz isn’t in Safari yet");
    case Head::lost:
      return text("Marvane is off in Safari");
    case Head::partly:
      return text("Nearly there");
    case Head::on:
      return text("Duvaz is in Safari");
    case Head::silent:
      return text("Marvane in Safari isn’t answering");
  }
  return {};
}

// Pairs with safariLookAction, which words the action for the same Look. The three details that
// send the user to Safari's settings (checkSettings, anotherMarvane, profiles) share one action
// text there, so a detail that stops pointing at the settings needs its action changed too.
std::string BrowsersWords::safariLookDetail(Steps::Look look) const {
  switch (look) {
    case Look::restart:
      return text("Your tabs are in History › Reopen All Windows from Last Session.");
    case Look::checkSettings:
      return text(
          "In Safari’s settings, open Extensions, switch Marvane off and on again, then choose "
          "Edit Websites and Always Allow on Every Website.");
    case Look::support:
      return text(
          "Marvane’s support can look into it. The mail says what this Mac knows about Safari, "
          "never the websites you visit.");
    case Look::anotherMarvane:
      return text(
          "Another copy of Marvane on this Mac has its own Marvane in Safari. Switch it off in "
          "Safari’s settings, so only this one runs there.");
    case Look::profiles:
      return text(
          "In Safari’s settings, open Profiles and switch Marvane on in each one. Adult sites are "
          "blocked in every profile either way.");
  }
  return {};
}

std::string BrowsersWords::safariLookAction(Steps::Look look) const {
  switch (look) {
    case Look::restart:
      return text("Restart Safari");
    case Look::support:
      return text("Email support");
    // These three fall through to one text, taken from openSafariSettings() so it can't drift
    // between them.
    case Look::checkSettings:
    case Look::anotherMarvane:
    case Look::profiles:
      return openSafariSettings();
  }
  return {};
}

// Titles for a step still to do. SafariGuide shows them whatever the step's mark; the finished
// wording in safariStepDoneTitle is what it announces.
std::string BrowsersWords::safariStepTitle(Steps::Step step) const {
  switch (step) {
    case Step::switchOn:
      return text("Tick Marvane");
    case Step::everyWebsite:
      return text("Every website");
    case Step::privateWindows:
      return text("Private Browsing");
    case Step::test:
      return text("Try it");
  }
  return {};
}

// SafariGuide has these read out when a step turns done, so each must make sense heard alone.
// everyWebsite keeps the wording of its open title.
std::string BrowsersWords::safariStepDoneTitle(Steps::Step step) const {
  switch (step) {
    case Step::switchOn:
      return text("Safari says it’s on");
    case Step::everyWebsite:
      return text("Every website");
    case Step::privateWindows:
      return text("Private windows too");
    case Step::test:
      return text("Duvaz stepped in");
  }
  return {};
}

// privateNeeded changes only the privateWindows detail. The other steps ignore it, which is why
// SafariGuide can pass true for them.
std::string BrowsersWords::safariStepDetail(Steps::Step step, bool privateNeeded) const {
  switch (step) {
    case Step::switchOn:
      return text("In Extensions, tick Marvane.");
    case Step::everyWebsite:
      return text(
          "Edit Websites, then allow Marvane on every website. Without it, Marvane can’t see the "
          "pages it’s meant to catch.");
    case Step::privateWindows:
      return privateNeeded ? text("Tick Allow in Private Browsing.")
                           : text(
                                 "Tick Allow in Private Browsing. Optional: adult sites are "
                                 "blocked in private windows anyway.");
    case Step::test:
      return text("A test search Duvaz catches");
  }
  return {};
}

// nullopt means the step has no note at all. privateWindows has one with either value of
// privateNeeded: the reason it is needed, or that it is optional.
std::optional<std::string> BrowsersWords::safariStepNote(Steps::Step step,
                                                         bool privateNeeded) const {
  switch (step) {
    case Step::switchOn:
    case Step::everyWebsite:
      return std::nullopt;
    case Step::privateWindows:
      return privateNeeded ? text("Needed for Private windows in Block the workarounds")
                           : text("Optional: adult sites are blocked in private windows anyway");
    // The same literal as this step's detail, so one table entry translates both.
    case Step::test:
      return text("A test search Duvaz catches");
  }
  return std::nullopt;
}

}  // namespace MarvaneGuides
