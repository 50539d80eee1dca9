/*
 * Builds the guide panel from one state value, which is either done or shut for a single reason.
 * That reason decides whether the three numbered steps appear, which marks they carry and which
 * buttons the footer offers. Steps show for a missing extension, for a connection still to be made
 * and for the finished state; the other reasons get a title, a detail line and the footer buttons.
 * Nothing is remembered between draws, so progress appears when the owner passes a new state, and
 * presses leave through perform.
 */
#include "agent/services/guides/pages/door_guide.hpp"

#include <array>
#include <optional>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/setup/guide.hpp"
#include "agent/kit/setup/step_marks.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneGuides {

using namespace MarvaneDesign;
using Ask = MacBrowsers::BrowserDoor::Ask;
using StepMark = MVWideStepMark;

namespace {

// The marks of the three steps, for the states that show them.
std::optional<std::array<StepMark, 3>> stepMarks(const DoorGuideState& state) {
  // This check has to come first: a finished state need not hold a reason, and the lines below
  // dereference shut.
  if (state.isDone()) return std::array{StepMark::done, StepMark::done, StepMark::done};
  if (*state.shut == Ask::add)
    return std::array{StepMark::current, StepMark::later, StepMark::later};
  if (*state.shut == Ask::connect)
    return std::array{StepMark::done, StepMark::current, StepMark::later};
  // The remaining reasons, such as a switched-off extension, have no step list, and body then
  // leaves the steps view empty.
  return std::nullopt;
}

// Title, emphasis and reported action of the footer's main button, kept together so that each case
// in body replaces all three at once.
struct MainButton {
  std::string title;
  bool primary;
  DoorGuideAction action;
};

}  // namespace

ui::View DoorGuide::body(ui::Context&) const {
  const auto perform = this->perform;
  const auto press = [perform](DoorGuideAction action) {
    return [perform, action] {
      if (perform) perform(action);
    };
  };
  const auto button = [&](std::string title, MVButtonVariant variant, MVButtonStyle::Size size,
                          DoorGuideAction action, bool fill = true) {
    return ui::Button(std::move(title), press(action)).buttonStyle(mv(variant, size, fill));
  };

  ui::View steps;
  if (const auto marks = stepMarks(state)) {
    // Rows pair with the marks by index, so the order must stay add, connect, protected. While the
    // extension waits to connect, the marks are done, current, later, so row 2 is the one shown
    // and spoken as current.
    const std::array<std::pair<std::string, std::string>, 3> texts{{
        {words.addTitle(browser), words.storeHint(browser)},
        {words.connect(), words.connectsByItself()},
        {words.protectedTitle(browser), words.tabsComeBack()},
    }};
    std::vector<ui::View> list;
    for (int i = 0; i < 3; ++i)
      list.push_back(ui::View(MVWideGuideStep{.number = i + 1,
                                              .title = texts[i].first,
                                              .detail = texts[i].second,
                                              .mark = (*marks)[i],
                                              .spoken = words.stepSpoken(i + 1, 3, (*marks)[i]),
                                              .actions = ui::View()}));
    steps = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                       std::move(list));
  }

  ui::View footer;
  if (!state.isDone()) {
    const Ask ask = *state.shut;
    const auto safari = [&](bool fill) {
      return button(words.useSafariMeanwhile(), MVButtonVariant::ghost, MVButtonStyle::Size::small,
                    DoorGuideAction::useSafari, fill);
    };
    // A missing extension has its own footer: one button reopens the store, and a quieter one is
    // for a user who has already added it and goes on to the page.
    if (ask == Ask::add) {
      const auto added = [&](bool fill) {
        return button(words.alreadyAdded(), MVButtonVariant::ghost, MVButtonStyle::Size::small,
                      DoorGuideAction::openPage, fill);
      };
      // ViewThatFits takes the first child that fits the width: the two small buttons in a row, or
      // else stacked and filling the column. In the row, fixedSize keeps each button at its
      // natural width, so titles too long for it make the row fail the test instead of being
      // squeezed.
      footer = ui::VStack(
          {.spacing = 8},
          {button(words.openStoreAgain(), MVButtonVariant::secondary, MVButtonStyle::Size::medium,
                  DoorGuideAction::openStore),
           ui::ViewThatFits(
               {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                           {added(false).fixedSize(), ui::Spacer(0), safari(false).fixedSize()}),
                ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                           {added(true), safari(true)})},
               {.horizontal = true, .vertical = false})});
    } else {
      // Starts from the answer for siteAccess, which none of the tests below replaces, and each
      // test overwrites it for its own reasons. For example, switchedOff ends with
      // openExtensionsTitle and openExtensions, while notAnswering keeps openPage under a connect
      // title. A reason added later without a test here would get the app page button.
      MainButton main{words.openAppPage(), true, DoorGuideAction::openPage};
      if (ask == Ask::connect) main = {words.openConnectPage(), false, DoorGuideAction::openPage};
      if (ask == Ask::notAnswering || ask == Ask::update)
        main = {words.connectTitle(browser), true, DoorGuideAction::openPage};
      if (ask == Ask::switchedOff || ask == Ask::allowPermission)
        main = {words.openExtensionsTitle(browser), true, DoorGuideAction::openExtensions};
      footer = ui::VStack(
          {.spacing = 8},
          {button(main.title, main.primary ? MVButtonVariant::primary : MVButtonVariant::secondary,
                  MVButtonStyle::Size::medium, main.action),
           ui::HStack({.alignment = ui::VerticalAlignment::center()},
                      {ui::Spacer(0), safari(false).fixedSize()})});
    }
  }

  ui::View lead;
  if (icon)
    lead = ui::BitmapImage(icon, {.resizable = true}).modifier(ui::scaledToFit()).padding(6);
  return ui::View(MVWideGuide{.eyebrow = std::string("Marvane"),
                              .title = words.doorTitle(state, browser),
                              .subtitle = words.doorDetail(state, browser),
                              .leadStyle = MVWideGuide::LeadStyle::disc,
                              .status = state.isDone()
                                            ? std::optional<MVWideGuideStatus>(
                                                  MVWideGuideStatus::done(words.closesByItself()))
                                            : std::nullopt,
                              .lead = std::move(lead),
                              .steps = std::move(steps),
                              .footer = std::move(footer)});
}

}  // namespace MarvaneGuides
