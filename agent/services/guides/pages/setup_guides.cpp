/*
 * Draws the two setup guides as wide step-by-step pages. Each body() is a function of the progress
 * it is given: it derives a mark for every step, builds the step list and the footer around it,
 * and puts both into an MVWideGuide with the mascot in front. What the user presses goes out
 * through the callbacks, and the page changes when a new progress value comes in. The one thing
 * remembered between draws is the last list of finished steps, which announceNewlyDone compares
 * with the current one to tell the screen reader what has just been completed.
 */
#include "agent/services/guides/pages/setup_guides.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/setup/guide.hpp"
#include "agent/screens/ember/ember_view.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneGuides {

using namespace MarvaneDesign;
using StepMark = MVWideStepMark;

namespace {

// Done is tested first, so a step that is both finished and current shows as done. A step that is
// neither shows as later, even if it comes before the current one.
StepMark guideMark(bool done, bool current) {
  return done ? StepMark::done : current ? StepMark::current : StepMark::later;
}

// Points at the steps while something is left to do and cheers once nothing is; both guides pass
// their own test for that.
ui::View guideMascot(bool allDone) {
  using namespace MarvaneEmber;
  return ui::View(EmberView{.mood = allDone ? EmberMood::happy : EmberMood::calm,
                            .stage = EmberStage::glow,
                            .pose = allDone ? EmberPose::cheer : EmberPose::point,
                            .wear = EmberWear::none,
                            .still = true});
}

ui::View allSetLine(std::string text) {
  return mvTextStyle(ui::Text(std::move(text)), MVTextStyle::label)
      .foregroundStyle(MVColor::leafInk);
}

// Takes the full width and grows downwards only, so a long translation wraps onto more lines.
ui::View guideNote(std::string text) {
  return mvTextStyle(ui::Text(std::move(text)), MVTextStyle::caption)
      .foregroundStyle(MVColor::text3)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// Spacing defaults to 8 for the footers and the reopen buttons. The step lists pass 0, so no gap
// is added between steps.
ui::View guideColumn(std::vector<ui::View> items, double spacing = 8) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                    std::move(items));
}

// Announces, once per change of `done`, each entry newly true, with its text.
void announceNewlyDone(ui::Context& ctx, const std::vector<bool>& done,
                       const std::vector<std::string>& texts) {
  // The stored value is the whole `done` list of the last draw that changed it, so the order of
  // the entries must stay the same from draw to draw.
  static constexpr ui::StateKey<std::vector<bool>> kDone{"done"};
  // The current list is the starting value, so on a first draw the two are equal and steps
  // finished before the guide opened are not announced.
  auto seen = ctx.state(kDone, done);
  if (seen.get() == done) return;
  // Copied before the state is overwritten below. With before {true, false, false} and done {true,
  // true, false}, only texts[1] is announced.
  const std::vector<bool> before = seen.get();
  // Bounded by both lists, so an entry that did not exist last time is not announced. `texts` is
  // indexed without a check and must be at least as long as `done`.
  for (std::size_t i = 0; i < done.size() && i < before.size(); ++i)
    if (done[i] && !before[i]) ctx.announce(texts[i], ui::AnnouncementPriority::high);
  // Also stored when a step went back to unfinished, so finishing it again is announced again.
  seen.set(done);
}

}  // namespace

// Goes once through guideSteps, filling the announcement lists and the visible steps together, so
// all three keep the same order.
ui::View SafariGuide::body(ui::Context& ctx) const {
  using Step = MacBrowsers::SafariSteps::Step;
  std::vector<bool> done;
  std::vector<std::string> doneTitles;
  std::vector<ui::View> list;
  const int count = static_cast<int>(MacBrowsers::SafariSteps::guideSteps.size());
  for (int i = 0; i < count; ++i) {
    const Step step = MacBrowsers::SafariSteps::guideSteps[static_cast<std::size_t>(i)];
    done.push_back(steps.isDone(step));
    doneTitles.push_back(words.safariStepDoneTitle(step));
    // The same mark goes to the step and to its spoken text, so what is seen and what is heard
    // agree.
    const StepMark mark = guideMark(steps.isDone(step), steps.guideNext == step);
    // Two steps have a detail that depends on the progress: privateWindows on whether it is
    // needed, and switchOn when Safari doesn't find the extension, where the usual "tick it" would
    // point at something that isn't listed.
    std::string detail =
        step == Step::privateWindows ? words.safariStepDetail(step, steps.privateNeeded)
        : step == Step::switchOn && steps.head == MacBrowsers::SafariSteps::Head::notFound
            ? words.safariNotFound()
            : words.safariStepDetail(step, true);
    ui::View actions;
    // Only the step the user is on gets the waiting line, and never switchOn. The other steps keep
    // an empty view.
    if (steps.guideNext == step && step != Step::switchOn)
      actions = ui::View(MVWideGuideWaiting{.text = words.safariNextPage()});
    // The number counts from 1 while the index counts from 0. The id comes from the step's own
    // value, so a step keeps its identity even if its place in guideSteps changes.
    list.push_back(ui::View(MVWideGuideStep{.number = i + 1,
                                            .title = words.safariStepTitle(step),
                                            .detail = std::move(detail),
                                            .mark = mark,
                                            .spoken = words.stepSpoken(i + 1, count, mark),
                                            .actions = std::move(actions)})
                       .id(static_cast<int>(step)));
  }
  announceNewlyDone(ctx, done, doneTitles);

  std::vector<ui::View> footer;
  if (steps.guideDone) footer.push_back(allSetLine(words.safariAllSet()));
  footer.push_back(guideNote(words.safariProfilesTip()));
  // A lambda can't capture a member by its bare name, so the callback is copied into a local
  // first. The button then holds its own copy and doesn't depend on this SafariGuide staying
  // alive.
  const auto back = this->back;
  footer.push_back(
      ui::Button(words.backToApp(),
                 [back] {
                   // `back` defaults to empty, and calling an empty std::function throws.
                   if (back) back();
                 })
          .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::medium, true))
          .modifier(ui::keyboardShortcut({.key = "Escape"})));
  return ui::View(MVWideGuide{.eyebrow = std::nullopt,
                              .title = words.safariTitle(),
                              .subtitle = words.safariTicks(),
                              .leadStyle = MVWideGuide::LeadStyle::disc,
                              .status = std::nullopt,
                              .lead = guideMascot(steps.guideDone),
                              .steps = guideColumn(std::move(list), 0),
                              .footer = guideColumn(std::move(footer))});
}

// Has two fixed steps, install and reopen, with one button for each browser in toReopen. An empty
// current() means that nothing is left, which decides the mascot and the closing line.
ui::View LockInGuide::body(ui::Context& ctx) const {
  using Step = MacBrowsers::LockInSteps::Step;
  const auto current = steps.current();
  const bool installed = steps.isDone(Step::install);
  // The two lists are matched by position: install first, reopen second.
  announceNewlyDone(ctx, {installed, steps.isDone(Step::reopen)},
                    {words.installStep(), words.reopenStep()});
  const auto perform = this->perform;
  // Compares with LockInGuideAction's own equality, so a busy reopen of Chrome leaves the button
  // for Edge usable.
  const auto isBusy = [&](const LockInGuideAction& a) {
    return std::find(busy.begin(), busy.end(), a) != busy.end();
  };
  // Returns a handler that owns copies of all it needs, since it runs after body() has returned.
  // busyNow is the value at this draw: a press on a busy button is ignored until a redraw supplies
  // a new handler.
  const auto press = [perform](LockInGuideAction a, bool busyNow) {
    return [perform, a, busyNow] {
      if (!busyNow && perform) perform(a);
    };
  };

  const StepMark installMark = guideMark(installed, current == Step::install);
  const StepMark reopenMark = guideMark(steps.isDone(Step::reopen), current == Step::reopen);
  std::vector<ui::View> reopenButtons;
  for (const auto browser : steps.toReopen) {
    const auto action = LockInGuideAction::reopen(browser);
    const bool b = isBusy(action);
    // The same `b` drives the busy label and the handler, so a button that looks busy also ignores
    // presses.
    reopenButtons.push_back(
        ui::Button(MVBusyLabel(b, ui::Text(words.reopenTitle(browser))), press(action, b))
            .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::small, false))
            .fixedSize()
            .id(static_cast<int>(browser)));
  }
  // The reopen step names the browsers until its turn comes, then explains how to reopen them. The
  // numbers and the total of 2 are written out here, so a third step means changing each
  // stepSpoken call as well.
  std::vector<ui::View> list{
      ui::View(
          MVWideGuideStep{.number = 1,
                          .title = words.installStep(),
                          .detail = words.installHow(),
                          .mark = installMark,
                          .spoken = words.stepSpoken(1, 2, installMark),
                          .actions = ui::View(MVWideGuideWaiting{.text = words.installWaiting()})}),
      ui::View(MVWideGuideStep{
          .number = 2,
          .title = words.reopenStep(),
          .detail = current == Step::reopen ? words.reopenHow() : words.reopenNames(),
          .mark = reopenMark,
          .spoken = words.stepSpoken(2, 2, reopenMark),
          .actions = guideColumn(std::move(reopenButtons))})};

  std::vector<ui::View> footer;
  if (!current) footer.push_back(allSetLine(words.lockInDone()));
  // Opening the profile again is offered only while it isn't installed; the note about
  // administrators below follows the same condition.
  if (!installed) {
    const auto again = LockInGuideAction::openAgain();
    const bool b = isBusy(again);
    footer.push_back(
        ui::Button(MVBusyLabel(b, ui::Text(words.openAgain())), press(again, b))
            .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::small, true)));
  }
  // Passes false for busy, so leaving the guide works even while another action is running.
  footer.push_back(ui::Button(words.backToApp(), press(LockInGuideAction::back(), false))
                       .buttonStyle(mv(MVButtonVariant::ghost, MVButtonStyle::Size::medium, true))
                       .modifier(ui::keyboardShortcut({.key = "Escape"})));
  if (!installed) footer.push_back(guideNote(words.notAdministrator()));
  return ui::View(MVWideGuide{.eyebrow = std::nullopt,
                              .title = words.browserProtection(),
                              .subtitle = words.lockInSteps(),
                              .leadStyle = MVWideGuide::LeadStyle::disc,
                              .status = std::nullopt,
                              .lead = guideMascot(!current),
                              .steps = guideColumn(std::move(list), 0),
                              .footer = guideColumn(std::move(footer))});
}

}  // namespace MarvaneGuides
