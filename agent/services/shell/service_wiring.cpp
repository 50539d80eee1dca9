#include "agent/services/shell/service_wiring.hpp"

#include <vector>

#include "agent/kit/wide/wide_centred_moment.hpp"
#include "agent/kit/wide/wide_cover.hpp"
#include "agent/screens/ember/ember_view.hpp"

namespace MarvaneShell {

namespace {

using MarvaneDesign::MVWideCover;
using MarvaneDesign::MVWideCoverButton;
using MarvaneDesign::MVWideMomentButton;

// The mascot as the covers show it: drawn, never moving, its still picture while the
// animation is not at hand.
ui::View stillEmber(MarvaneEmber::EmberMood mood) {
  return MarvaneEmber::EmberView{.mood = mood, .still = true, .standIn = true};
}

}  // namespace

ui::View wideBlockCover(const MarvaneRest::BlockCover& cover) {
  std::optional<MarvaneDesign::MVWideCoverTag> tag;
  if (cover.tag) tag = MarvaneDesign::MVWideCoverTag{cover.tag->label, cover.tag->systemImage};
  const auto mood = cover.mood == MarvaneRest::BlockCover::Mood::sleepy
                        ? MarvaneEmber::EmberMood::sleepy
                        : MarvaneEmber::EmberMood::calm;
  return MVWideCover{
      .tone = MarvaneDesign::MVWideCoverTone::dark,
      .size = MarvaneDesign::MVWideCoverSize::screen,
      .tag = tag,
      .title = cover.title,
      .line = cover.line,
      .caption = cover.caption,
      .rings = cover.rings,
      .stage = stillEmber(mood),
      .actions = ui::Group({ui::View(MVWideMomentButton{
                                .title = cover.mainTitle, .returnKey = true, .action = cover.main}),
                            ui::View(MVWideCoverButton{.title = cover.secondTitle,
                                                       .kind = MVWideCoverButton::Kind::secondary,
                                                       .action = cover.second})})};
}

ui::View wideShieldCover(const MacAIShield::ShieldCoverContent& content) {
  std::vector<ui::View> actions;
  if (content.close) {
    actions.push_back(ui::View(MVWideMomentButton{
        .title = "Close it  Ctrl+W", .returnKey = true, .action = content.close}));
  }
  if (content.hide && content.appName) {
    actions.push_back(ui::View(MVWideCoverButton{.title = "Hide " + *content.appName,
                                                 .kind = MVWideCoverButton::Kind::secondary,
                                                 .action = content.hide}));
  }
  actions.push_back(ui::View(MVWideCoverButton{
      .title = "I need help",
      .kind = content.close ? MVWideCoverButton::Kind::ghost : MVWideCoverButton::Kind::secondary,
      .action = content.help ? content.help : [] {}}));
  return MVWideCover{
      .tone = MarvaneDesign::MVWideCoverTone::dark,
      .size = MarvaneDesign::MVWideCoverSize::page,
      .tag = MarvaneDesign::MVWideCoverTag{.label = "AI Shield",
                                           .systemImage = "eye.slash.fill",
                                           .hue = MarvaneDesign::MVWideHue::coral},
      .title = "Duvaz covered this",
      .line = "Close the tab with Ctrl+W or go back. The cover lifts once it\u2019s gone.",
      .caption = "Checked on this computer. No picture is saved or sent.",
      .stage = stillEmber(MarvaneEmber::EmberMood::calm),
      .actions = ui::Group(std::move(actions))};
}

PageRequest pageRequestOf(const MarvaneRest::PageRequest& request) {
  using Page = MarvaneRest::PageRequest::Page;
  PageRequest out{.at = request.at};
  if (request.page) {
    switch (*request.page) {
      case Page::browsers:
        out.page = "browsers";
        break;
      case Page::protectSitesKeywords:
        out.page = "protectSitesKeywords";
        break;
      case Page::protectApps:
        out.page = "protectApps";
        break;
    }
  }
  if (request.urgeSOS) out.command = "urgeSOS";
  return out;
}

void RestAppWatcher::start() {
  if (watcher_) return;
  auto seams = seams_();
  seams.policy = [&policy = policy_] { return policy.current(); };
  seams.refreshPolicy = [&policy = policy_](std::function<void()> done) {
    policy.refresh(std::move(done));
  };
  watcher_ = std::make_unique<MarvaneRest::AppWatcher>(std::move(seams));
  watcher_->start();
}

void BlockPageStarter::start(bool, std::function<bool(platform::Date)> isQuiet,
                             std::function<void(const std::optional<PageRequest>&)> openMainApp) {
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
  auto seams = seams_();
  seams.lockHolds = std::move(lockHolds);
  seams.report = std::move(report);
  guard_ = std::make_unique<MarvaneRest::SettingsGuard>(std::move(seams));
  guard_->start();
}

void RestSettingsGuard::onWindowEvent(const platform::desktop::WindowEvent& event) {
  if (!guard_) return;
  if (std::holds_alternative<platform::desktop::ScreensChanged>(event)) {
    guard_->screensChanged();
    return;
  }
  guard_->onWindowEvent(event);
}

void AIShieldStarter::start(std::function<bool()> isOn) {
  if (engine_) return;
  engine_ = make_(std::move(isOn));
  if (engine_) engine_->start();
}

void AIShieldStarter::onWindowEvent(const platform::desktop::WindowEvent& event) {
  if (engine_) engine_->observe(event);
}

void AIShieldStarter::stop() {
  if (engine_) engine_->stop();
}

}  // namespace MarvaneShell
