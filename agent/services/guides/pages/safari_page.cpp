/*
 * Lays out the Safari setup page: a header, an optional trouble card, a checklist whose rows open
 * one at a time, and footnotes. The facts come in through steps, and the page itself keeps just
 * two things between draws: the row the user chose and the progress last seen. When the progress
 * changes, newly finished steps are announced and the user's choice is dropped, so the checklist
 * goes back to opening the next step. Buttons and the trouble card report actions through perform,
 * while row taps change only the stored choice.
 */
#include "agent/services/guides/pages/safari_page.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/today.hpp"
#include "agent/kit/wide/wide_page_title.hpp"
#include "agent/screens/ember/ember_view.hpp"
#include "agent/screens/settings/checklist_step.hpp"
#include "agent/screens/settings/footnote.hpp"

namespace MarvaneGuides {

using namespace MarvaneDesign;
using MarvaneSettings::MVChecklistStep;
using MarvaneSettings::MVFootnote;
using Steps = MacBrowsers::SafariSteps;
using Step = Steps::Step;
using Head = Steps::Head;
using Look = Steps::Look;

// Symbol for the trouble card. It stands outside the unnamed namespaces, so other source files can
// link to it, unlike the helpers below.
std::string_view lookSymbol(Look look) {
  switch (look) {
    case Look::restart:
      return "arrow.clockwise";
    case Look::checkSettings:
      return "gearshape";
    case Look::support:
      return "envelope";
    case Look::anotherMarvane:
      return "square.on.square";
    case Look::profiles:
      return "person.2";
  }
  return "";
}

namespace {

SafariPageAction lookAction(Look look) {
  switch (look) {
    case Look::restart:
      return SafariPageAction::restartSafari;
    case Look::support:
      return SafariPageAction::emailSupport;
    // Takes in checkSettings, anotherMarvane and profiles, all of which lead to Safari's settings.
    // A new kind of trouble would land here too unless it gets its own case.
    default:
      return SafariPageAction::openSettings;
  }
}

// Text that takes the width it is offered and grows downwards: fixing only the vertical size keeps
// long or translated sentences from being cut to fewer lines. The frame then fills the row and
// holds the text at its leading edge.
ui::View wrapped(std::string text, MVTextStyle style, ui::Color ink) {
  return mvTextStyle(ui::Text(std::move(text)), style)
      .foregroundStyle(ink)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// The progress the page watches: each step done, then Safari not finding the extension, then
// the extension switched off again.
std::vector<bool> progressOf(const Steps& steps) {
  // The step flags must come first and in the order of allSteps, because body uses one index for
  // both lists when it looks for newly finished steps. The two head flags after them count as
  // changes but are never announced as steps.
  std::vector<bool> out;
  for (Step s : Steps::allSteps) out.push_back(steps.isDone(s));
  out.push_back(steps.head == Head::notFound);
  out.push_back(steps.head == Head::lost);
  return out;
}

// Builds what an open checklist row contains. It refers to the page without owning it, so it must
// not outlive the body call that creates it.
struct Details {
  const SafariPageContent& page;

  ui::View body(std::string text) const {
    return wrapped(std::move(text), MVTextStyle::body, MVColor::text2);
  }
  ui::View small(std::string text) const {
    return wrapped(std::move(text), MVTextStyle::caption, MVColor::text3);
  }
  ui::View button(std::string title, SafariPageAction action, bool primary,
                  bool disabled = false) const {
    // Copied out of the page because the handler can run after this short-lived object is gone.
    const auto perform = page.perform;
    return ui::Button(std::move(title),
                      [perform, action] {
                        if (perform) perform(action);
                      })
        .buttonStyle(mv(primary ? MVButtonVariant::primary : MVButtonVariant::secondary,
                        MVButtonStyle::Size::medium, false))
        .disabled(disabled)
        .fixedSize();
  }
  ui::View settings(bool primary) const {
    return button(page.words.openSafariSettings(), SafariPageAction::openSettings, primary);
  }
  // Lets a user who has already allowed access ask for a check. The callers add it only while the
  // extension is switched on and the step is still unfinished.
  void checkGroup(std::vector<ui::View>& out) const {
    out.push_back(body(page.words.safariAllowedAlready()));
    out.push_back(button(page.words.checkInSafari(), SafariPageAction::checkInSafari, false));
    out.push_back(small(page.words.safariWithinMinute()));
  }

  ui::View of(Step step) const {
    const Steps& s = page.steps;
    const BrowsersWords& w = page.words;
    std::vector<ui::View> out;
    switch (step) {
      case Step::switchOn:
        // When Safari can't find the extension there is no switch to turn on, so the row holds the
        // explanation alone, with no settings button.
        if (s.head == Head::notFound) {
          out.push_back(body(w.safariNotFound()));
          break;
        }
        out.push_back(body(s.head == Head::lost ? w.safariSwitchedOff() : w.safariSwitchOnHow()));
        out.push_back(settings(true));
        out.push_back(small(w.safariTicksSoon()));
        break;
      case Step::everyWebsite:
        out.push_back(
            body(s.someWebsitesOnly ? w.safariSomeWebsites() : w.safariEveryWebsiteHow()));
        // The settings button stays after the step is done but loses its primary look, so it no
        // longer stands out as the thing to do.
        out.push_back(settings(!s.isDone(step)));
        if (s.switchedOn && !s.isDone(step)) checkGroup(out);
        break;
      case Step::privateWindows:
        out.push_back(body(w.safariPrivateHow()));
        // Primary only when private windows are needed and not yet allowed; otherwise the step is
        // optional or finished and the button stays secondary.
        out.push_back(settings(s.privateNeeded && !s.isDone(step)));
        if (s.switchedOn && !s.isDone(step)) checkGroup(out);
        break;
      case Step::test:
        out.push_back(body(w.safariTestHow()));
        // The test can't be started until the extension is switched on, so the button is disabled
        // before that.
        out.push_back(button(w.testInSafari(), SafariPageAction::test, true, !s.switchedOn));
        out.push_back(small(w.safariTestNotCounted()));
        break;
    }
    // Two frames do different jobs: the inner one caps the column at 720, and the outer one takes
    // the remaining width and keeps that column at the leading edge.
    return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                      std::move(out))
        .frame({.maxWidth = 720, .alignment = ui::Alignment::leading()})
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  }
};

}  // namespace

ui::View SafariPageContent::body(ui::Context& ctx) const {
  // `chosen`: absent until the user chooses; empty once they closed the open step.
  static constexpr ui::StateKey<std::optional<std::optional<Step>>> kChosen{"chosen"};
  auto chosen = ctx.state(kChosen, std::nullopt);
  const std::vector<bool> progress = progressOf(steps);
  static constexpr ui::StateKey<std::vector<bool>> kProgress{"progress"};
  // Starts out equal to the current progress, so steps already finished when the page first
  // appears are not announced.
  auto seen = ctx.state(kProgress, progress);
  // Any difference counts, including a step that becomes undone. Only a change from not done to
  // done is announced: flags going from {true, false} to {true, true} announce the second step
  // alone. Storing the new progress keeps the next draw from announcing it again.
  if (seen.get() != progress) {
    const std::vector<bool> before = seen.get();
    for (std::size_t i = 0; i < Steps::allSteps.size(); ++i)
      if (progress[i] && !before[i])
        ctx.announce(words.safariStepDoneTitle(Steps::allSteps[i]), ui::AnnouncementPriority::high);
    seen.set(progress);
    chosen.set(std::nullopt);
  }
  // Three cases: no choice opens the next step, a stored step opens that step, and a stored empty
  // value keeps every row closed.
  const std::optional<Step> shown = chosen.get() ? *chosen.get() : steps.next;

  // Header.
  const bool on = steps.head == Head::on;
  // The mascot is decoration that repeats the state given by the title beside it, so it is hidden
  // from assistive technology.
  ui::View mascot =
      ui::View(MarvaneEmber::EmberView{
                   .mood = on ? MarvaneEmber::EmberMood::happy : MarvaneEmber::EmberMood::thinking,
                   .stage = MarvaneEmber::EmberStage::glow,
                   .pose = on ? MarvaneEmber::EmberPose::cheer : MarvaneEmber::EmberPose::think,
                   .wear = MarvaneEmber::EmberWear::none,
                   .still = true})
          .frame(64.0, 64.0)
          .background(ui::fill(ui::Circle(), MVColor::brandTint))
          .clipShape(ui::Circle())
          .accessibilityHidden();
  ui::View head = ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = 16},
      {std::move(mascot),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                  {mvTextStyle(ui::Text(words.safariHeadTitle(steps.head)), MVTextStyle::title)
                       .foregroundStyle(MVColor::text)
                       .accessibilityAddTraits(ui::AccessibilityTrait::header),
                   wrapped(words.safariIntro(), MVTextStyle::body, MVColor::text2)})
           .frame({.maxWidth = 720, .alignment = ui::Alignment::leading()})});

  std::vector<ui::View> parts{std::move(head)};

  // Trouble card.
  if (steps.look) {
    const Look look = *steps.look;
    const auto perform = this->perform;
    // Only a restart can show as busy; with other kinds of trouble the restarting flag has no
    // effect on the card.
    std::vector<ui::View> trouble{ui::View(MVBanner{.tone = MVBanner::Tone::look,
                                                    .systemImage = std::string(lookSymbol(look)),
                                                    .title = words.safariLookTitle(look),
                                                    .line = words.safariLookDetail(look),
                                                    .action = words.safariLookAction(look),
                                                    .busy = look == Look::restart && restarting,
                                                    .onAction = [perform, look] {
                                                      if (perform) perform(lookAction(look));
                                                    }})};
    // The note belongs to the trouble card, so a note that arrives without a look is not shown.
    if (note) trouble.push_back(wrapped(*note, MVTextStyle::caption, MVColor::text3));
    parts.push_back(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                               std::move(trouble)));
  }

  // Checklist.
  const Details details{*this};
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < Steps::allSteps.size(); ++i) {
    const Step step = Steps::allSteps[i];
    if (i > 0) rows.push_back(MVRowDivider());
    const bool done = steps.isDone(step);
    // Order matters: a finished step shows its done title even while a report is awaited.
    // "Checking…" is limited to the two website access steps. For the others the note is told
    // whether the step is needed, which can be false only for private windows.
    std::optional<std::string> answer;
    if (done)
      answer = words.safariStepDoneTitle(step);
    else if (steps.awaitingReport && (step == Step::everyWebsite || step == Step::privateWindows))
      answer = words.text("Checking…");
    else
      answer =
          words.safariStepNote(step, step == Step::privateWindows ? steps.privateNeeded : true);
    // At most one row can be open, since each compares itself with the single shown step. The
    // content is built for closed rows as well.
    const bool open = shown && *shown == step;
    rows.push_back(ui::View(MVChecklistStep{
        .number = static_cast<int>(i) + 1,
        .title = words.safariStepAction(step),
        .answer = answer,
        .mark = done                 ? MVChecklistStep::Mark::done
                : steps.next == step ? MVChecklistStep::Mark::current
                                     : MVChecklistStep::Mark::todo,
        .open = open,
        .enabled = true,
        .onTap =
            [chosen, open, step] {
              // Tapping the open row stores a present but empty choice. A plain nullopt would mean
              // no choice at all, and the next step would open again: with everyWebsite next and
              // open, the tap would seem to do nothing.
              chosen.set(open ? std::optional<std::optional<Step>>(std::optional<Step>())
                              : std::optional<std::optional<Step>>(step));
            },
        .content = details.of(step)}));
  }
  parts.push_back(ui::View(
      MVCard{.look = MVCard::Look::flat,
             .radius = 24,
             .padding = 16,
             .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                   std::move(rows))}));

  // Footnotes.
  parts.push_back(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
      {ui::View(MVFootnote{.text = words.safariProfilesFooter(), .systemImage = "person.2"}),
       ui::View(
           MVFootnote{.text = words.safariReloadFooter(), .systemImage = "arrow.clockwise"})}));

  // Tied to shown, so the spring runs when a different row opens or closes and not on every
  // redraw.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 24},
                    std::move(parts))
      .animation(MVMotion::quickSpring, shown);
}

// Adds the title and the scrolling page around the content. The values are passed by position, so
// their order must follow the members of SafariPageContent.
ui::View SafariPage::body(ui::Context&) const {
  return ui::View(MVWidePageScroll{
      .title = words.safariTitle(),
      .maxWidth = 840,
      .fillsHeight = false,
      .content = ui::View(SafariPageContent{steps, restarting, note, perform, words})});
}

}  // namespace MarvaneGuides
