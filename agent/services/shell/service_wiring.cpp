/*
 * Builds the block cover and the AI shield's cover, and holds the starters for the services around
 * them. Both covers gather their words, mascot and buttons into a CoverPieces, which fittingCover
 * lays out in several sizes so that the window's height decides how much is shown. The starters
 * make their service on start and keep it, so a later start does nothing once one exists. Until
 * then, events for the settings guard and the shield are dropped, while a policy change refreshes
 * the policy directly.
 */
#include "agent/services/shell/service_wiring.hpp"

#include <optional>
#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_centred_moment.hpp"
#include "agent/kit/wide/wide_chip.hpp"
#include "agent/kit/wide/wide_cover.hpp"
#include "agent/screens/ember/ember_view.hpp"

namespace MarvaneShell {

namespace {

using MarvaneDesign::MVWideCoverButton;
using MarvaneDesign::MVWideMomentButton;
namespace CoverM = MarvaneDesign::MVWideCoverMetrics;

// The shield cover's phrases are listed again by hand in shieldCoverPhrases; one added here must
// be added there too.
constexpr MarvaneCore::Phrase kShieldTag{"AI Shield", "The AI shield's cover: its tag."};
constexpr MarvaneCore::Phrase kShieldTitle{"Duvaz covered this",
                                           "The AI shield's cover over explicit content."};
constexpr MarvaneCore::Phrase kShieldLine{
    "Close the tab with Ctrl+W or go back. The cover lifts once it\u2019s gone.",
    "The AI shield's cover: how to get rid of what it covers."};
constexpr MarvaneCore::Phrase kShieldCaption{
    "Checked on this computer. No picture is saved or sent.",
    "The AI shield's cover: where the check ran."};
constexpr MarvaneCore::Phrase kShieldClose{"Close it  Ctrl+W",
                                           "The AI shield's cover: closes the covered window."};
constexpr MarvaneCore::Phrase kShieldHide{
    "Hide %@", "The AI shield's cover: hides the covered app (\"Hide Firefox\")."};
constexpr MarvaneCore::Phrase kShieldHelp{"I need help",
                                          "The AI shield's cover: opens Marvane (Urge SOS)."};

// The mascot as the covers show it: drawn, never moving, its still picture while the
// animation is not at hand.
ui::View stillEmber(MarvaneEmber::EmberMood mood) {
  return MarvaneEmber::EmberView{.mood = mood, .still = true, .standIn = true};
}

// What a cover holds, as the wide kit's centred moment lays it out.
struct CoverPieces {
  std::optional<MarvaneDesign::MVWideCoverTag> tag;
  std::string title;
  std::string line;
  std::optional<std::string> caption;
  // The shield cover leaves this unset and so has no rings; a block cover sets it from its own
  // content.
  bool rings = false;
  MarvaneDesign::MVWideCoverSize size = MarvaneDesign::MVWideCoverSize::screen;
  ui::View ember;
  std::vector<ui::View> actions;
};

// How much of a cover a window has room for: all of it, all but the mascot, or the words and
// the buttons alone in the smaller words.
enum class CoverFit { whole, withoutMascot, wordsAndButtons };

ui::View coverLayout(const CoverPieces& pieces, CoverFit fit) {
  using MarvaneDesign::MVWideCentredWords;
  const bool whole = fit == CoverFit::whole;
  // The roomy measures need both the whole fit and a screen-sized cover. A whole screen cover gets
  // gaps of 16 and 30 with regular words, a whole page cover 12 and 24 with compact words, and
  // either one without its mascot 12 and 16.
  const bool screen = whole && pieces.size == MarvaneDesign::MVWideCoverSize::screen;
  std::vector<ui::View> top;
  if (whole)
    top.push_back(MarvaneDesign::MVWideCoverStage{
        .size = pieces.size, .rings = pieces.rings, .ember = pieces.ember});
  // The tag outlasts the mascot: it is still there in withoutMascot and goes, with the caption, in
  // wordsAndButtons.
  if (pieces.tag && fit != CoverFit::wordsAndButtons)
    top.push_back(MarvaneDesign::MVWideChip{.label = pieces.tag->label,
                                            .systemImage = pieces.tag->systemImage,
                                            .hue = pieces.tag->hue});
  // The buttons get a stack of their own, so their spacing is separate from the caption's, which
  // sits 12 of spacing plus 8 of padding below them.
  std::vector<ui::View> bottom{ui::VStack({.spacing = CoverM::stackGap}, pieces.actions)};
  if (pieces.caption && fit != CoverFit::wordsAndButtons)
    bottom.push_back(
        ui::View(MarvaneDesign::MVWideMomentNote{
                     .text = *pieces.caption, .tone = MarvaneDesign::MVWideMomentNote::Tone::quiet})
            .frame({.maxWidth = CoverM::captionWidth})
            .padding(ui::Edges::only(ui::Edge::top), 8));
  return MarvaneDesign::MVWideCentredLayout{
      .wordsGap = screen ? 16.0 : 12.0,
      .actionsGap = screen ? 30.0 : (whole ? 24.0 : 16.0),
      .stage = ui::VStack({.spacing = CoverM::stackGap}, std::move(top)),
      .words = MVWideCentredWords{.title = pieces.title,
                                  .lines = {pieces.line},
                                  .size = screen ? MVWideCentredWords::Size::regular
                                                 : MVWideCentredWords::Size::compact},
      .actions = ui::VStack({.spacing = 12}, std::move(bottom))};
}

// The cover over the whole window, dark, with as much of its content as the window has room
// for: a short window loses the mascot, then the tag and the caption, and scrolls only when even
// the words and buttons do not fit. One modal accessibility container.
ui::View fittingCover(const CoverPieces& pieces) {
  std::vector<ui::View> layouts;
  // The order is the rule: the first layout that fits is used, so they must run from the fullest
  // to the barest.
  for (const auto fit : {CoverFit::whole, CoverFit::withoutMascot, CoverFit::wordsAndButtons})
    layouts.push_back(coverLayout(pieces, fit));
  // Last, as the fallback when none of the fixed layouts fits.
  layouts.push_back(ui::ScrollView(coverLayout(pieces, CoverFit::wordsAndButtons)));
  // Only the height is compared, so width alone does not cost a cover its mascot. The frame is
  // stretched before the background is set, which makes the dark page colour fill the window and
  // not just the content.
  return ui::ViewThatFits(std::move(layouts), {.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MarvaneDesign::MVColor::page))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityAddTraits(ui::AccessibilityTrait::isModal)
      .environment(&ui::EnvironmentValues::colorScheme, ui::ColorScheme::dark);
}

}  // namespace

ui::View wideBlockCover(const MarvaneRest::BlockCover& cover) {
  std::optional<MarvaneDesign::MVWideCoverTag> tag;
  // Only the label and the picture are carried over; the hue keeps the tag type's default.
  if (cover.tag) tag = MarvaneDesign::MVWideCoverTag{cover.tag->label, cover.tag->systemImage};
  // Any mood other than sleepy is drawn as calm.
  const auto mood = cover.mood == MarvaneRest::BlockCover::Mood::sleepy
                        ? MarvaneEmber::EmberMood::sleepy
                        : MarvaneEmber::EmberMood::calm;
  return fittingCover(
      {.tag = tag,
       .title = cover.title,
       .line = cover.line,
       .caption = cover.caption,
       .rings = cover.rings,
       .size = MarvaneDesign::MVWideCoverSize::screen,
       .ember = stillEmber(mood),
       .actions = {ui::View(MVWideMomentButton{
                       .title = cover.mainTitle, .returnKey = true, .action = cover.main}),
                   ui::View(MVWideCoverButton{.title = cover.secondTitle,
                                              .kind = MVWideCoverButton::Kind::secondary,
                                              .action = cover.second})}});
}

ui::View wideShieldCover(const MacAIShield::ShieldCoverContent& content,
                         const MarvaneCore::StringTable& words) {
  std::vector<ui::View> actions;
  // A button is offered only when there is something for it to call; without a close action, no
  // button on this cover takes the Return key.
  if (content.close) {
    actions.push_back(ui::View(MVWideMomentButton{
        .title = localized(kShieldClose, words), .returnKey = true, .action = content.close}));
  }
  // The name is needed as well as the action, because it fills the %@ in the title.
  if (content.hide && content.appName) {
    actions.push_back(ui::View(MVWideCoverButton{
        .title = MarvaneCore::formatLocalized(localized(kShieldHide, words), {*content.appName}),
        .kind = MVWideCoverButton::Kind::secondary,
        .action = content.hide}));
  }
  // Help is added unconditionally, so the cover is never without a button. It is a ghost beside a
  // close button and secondary otherwise. A missing action is replaced by one that does nothing,
  // since calling an empty std::function throws.
  actions.push_back(ui::View(MVWideCoverButton{
      .title = localized(kShieldHelp, words),
      .kind = content.close ? MVWideCoverButton::Kind::ghost : MVWideCoverButton::Kind::secondary,
      .action = content.help ? content.help : [] {}}));
  return fittingCover({.tag = MarvaneDesign::MVWideCoverTag{.label = localized(kShieldTag, words),
                                                            .systemImage = "eye.slash.fill",
                                                            .hue = MarvaneDesign::MVWideHue::coral},
                       .title = localized(kShieldTitle, words),
                       .line = localized(kShieldLine, words),
                       .caption = localized(kShieldCaption, words),
                       .size = MarvaneDesign::MVWideCoverSize::page,
                       .ember = stillEmber(MarvaneEmber::EmberMood::calm),
                       .actions = std::move(actions)});
}

const std::vector<MarvaneCore::Phrase>& shieldCoverPhrases() {
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<MarvaneCore::Phrase> all = {kShieldTag,     kShieldTitle, kShieldLine,
                                                       kShieldCaption, kShieldClose, kShieldHide,
                                                       kShieldHelp};
  return all;
}

void RestAppWatcher::start() {
  if (watcher_) return;
  auto seams = seams_();
  // Without seams no watcher is made, but the policy is still refreshed. watcher_ stays empty, so
  // a later start tries again.
  if (!seams) {
    policy_.refresh();
    return;
  }
  watcher_ = std::make_unique<MarvaneRest::AppWatcher>(std::move(*seams));
  watcher_->start();
}

void RestAppWatcher::policyChanged() {
  // A change goes to the watcher or to the policy, never both: once a watcher exists, this class
  // no longer refreshes the policy itself.
  if (watcher_) {
    watcher_->policyChanged();
  } else {
    policy_.refresh();
  }
}

// The service gets a quiet test without arguments, which reads the clock at each call. The clock
// is captured by reference and must outlive the service.
void BlockPageStarter::start(
    bool, std::function<bool(platform::Date)> isQuiet,
    std::function<void(const std::optional<MarvaneCore::PageRequest>&)> openMainApp) {
  // A repeated start is ignored along with its callbacks; the service keeps the first ones.
  if (service_) return;
  // The page's buttons write their page request themselves before the opening.
  service_ = make_([isQuiet = std::move(isQuiet), &clock = clock_] { return isQuiet(clock.now()); },
                   [openMainApp = std::move(openMainApp)] { openMainApp(std::nullopt); });
  service_->start();
}

void RestSettingsGuard::start(
    std::function<bool()> lockHolds,
    std::function<void(const std::string& kind, const std::optional<std::string>& detail)> report) {
  if (guard_) return;
  auto seams = seams_(std::move(lockHolds), std::move(report));
  // guard_ stays empty, so a later start can try again. The callbacks were moved into the seams
  // call above, and that later start has to bring its own.
  if (!seams) return;
  guard_ = std::make_unique<MarvaneRest::SettingsGuard>(std::move(*seams));
  guard_->start();
}

void RestSettingsGuard::onWindowEvent(const platform::desktop::WindowEvent& event) {
  if (!guard_) return;
  // A change of screens goes to its own method and is not passed on as a window event as well.
  if (std::holds_alternative<platform::desktop::ScreensChanged>(event)) {
    guard_->screensChanged();
    return;
  }
  guard_->onWindowEvent(event);
}

void AIShieldStarter::start(std::function<bool()> isOn) {
  if (engine_) return;
  engine_ = make_(std::move(isOn));
  // The maker may return nothing; events and stop are then ignored, and the next start asks it
  // again.
  if (engine_) engine_->start();
}

void AIShieldStarter::onWindowEvent(const platform::desktop::WindowEvent& event) {
  if (engine_) engine_->observe(event);
}

void AIShieldStarter::stop() {
  // The engine is stopped but not released, so engine_ stays set and a later start returns at its
  // first line.
  if (engine_) engine_->stop();
}

}  // namespace MarvaneShell
