#pragma once

// The real services behind the start-up's seams: the rest room's application watcher (owner of
// the policy view's refreshes), the block page service with its notice listener, the System
// Settings guard and the AI shield, each made when start-up reaches it with what start-up hands
// over (the quiet test, the lock test, the event report, the shield switch). And the wide kit's
// cover screen in the places the block window, the settings cover and the shield's covers
// leave for it.
//
//   RestAppWatcher watcher(policy, seams);                       // the rest room's seams
//   BlockPageStarter blockPage(registerCategory, [&](isQuiet, open) { return make...; });
//   AgentDelegate agent(environment, {watcher, blockPage, guard, shield});
//
// Main thread only, as the services they wrap.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/services/blockpage/block_page_service.hpp"
#include "agent/services/rest/app_watcher.hpp"
#include "agent/services/rest/block_cover.hpp"
#include "agent/services/rest/door_guide.hpp"
#include "agent/services/rest/settings_guard.hpp"
#include "agent/services/shell/agent_services.hpp"
#include "agent/services/shield/shield_covers.hpp"
#include "agent/services/shield/shield_engine.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/windows.hpp"

namespace MarvaneShell {

// The wide kit's full-screen cover over a resting app (and the settings cover's page), with
// the mascot still in its stage. Every cover shows its whole content over any window: a short
// one drops the mascot, then the tag and the caption.
ui::View wideBlockCover(const MarvaneRest::BlockCover& cover);

// The wide kit's cover over a window that showed explicit content: its ways out (close the
// window, hide its application, ask for help) as the cover's buttons, its words from the table.
ui::View wideShieldCover(const MacAIShield::ShieldCoverContent& content,
                         const MarvaneCore::StringTable& words);
// Every phrase of the shield's cover, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& shieldCoverPhrases();

// The application watcher of rest enforcement, refreshing the agent's policy view: at its
// start, on each tick and on each policy change, and judging by the view's current policy.
// Without windows of the agent (no display) there is nothing to watch or cover: it keeps the
// policy view alone, refreshed at its start and on each policy change.
class RestAppWatcher final : public AppWatcherService {
 public:
  // `seams` gives the watcher's seams when start-up reaches it, its policy and refresh those
  // of `policy`; none without windows of the agent.
  RestAppWatcher(AgentPolicy& policy,
                 std::function<std::optional<MarvaneRest::AppWatcher::Seams>()> seams)
      : policy_(policy), seams_(std::move(seams)) {}

  void start() override;
  AgentPolicy& policy() override { return policy_; }
  // Quiet only once the watcher runs and says so.
  bool isQuiet(platform::Date now) override { return watcher_ && watcher_->quiet().isQuiet(now); }
  // A policy change: the watcher judges again, or the policy view alone is refreshed.
  void policyChanged();

  // Nothing before start(), nor without windows.
  MarvaneRest::AppWatcher* watcher() { return watcher_.get(); }

 private:
  AgentPolicy& policy_;
  std::function<std::optional<MarvaneRest::AppWatcher::Seams>()> seams_;
  std::unique_ptr<MarvaneRest::AppWatcher> watcher_;
};

// The block page service, made when start-up reaches it with the quiet test of the watcher and
// the opening of the main application. The server's own switch ("blockPage.on", read at each
// use) decides whether it listens at once, so the launch reading is not needed here.
class BlockPageStarter final : public BlockPageService {
 public:
  using Make = std::function<std::unique_ptr<MarvaneBlockPage::BlockPageService>(
      std::function<bool()> isQuiet, std::function<void()> openMainApp)>;

  BlockPageStarter(std::function<void()> registerCategory, Make make, const platform::Clock& clock)
      : registerCategory_(std::move(registerCategory)), make_(std::move(make)), clock_(clock) {}

  void registerNoticeCategory() override { registerCategory_(); }
  void start(
      bool serverOn, std::function<bool(platform::Date)> isQuiet,
      std::function<void(const std::optional<MarvaneCore::PageRequest>&)> openMainApp) override;

  MarvaneBlockPage::BlockPageService* service() { return service_.get(); }

 private:
  std::function<void()> registerCategory_;
  Make make_;
  const platform::Clock& clock_;
  std::unique_ptr<MarvaneBlockPage::BlockPageService> service_;
};

// The System Settings guard, made at its step with the lock test and the event report; none
// without windows of the agent, which has then no cover to lay over a page.
class RestSettingsGuard final : public SettingsGuardService {
 public:
  using Report =
      std::function<void(const std::string& kind, const std::optional<std::string>& detail)>;
  using Make = std::function<std::optional<MarvaneRest::SettingsGuard::Seams>(
      std::function<bool()> lockHolds, Report report)>;

  // `seams` gives the guard's seams at its step, over the lock test and the report.
  explicit RestSettingsGuard(Make seams) : seams_(std::move(seams)) {}

  void start(std::function<bool()> lockHolds, Report report) override;
  void policyChanged() override {
    if (guard_) guard_->refresh();
  }
  // The desktop's window events, which the guard follows while the settings program is front.
  void onWindowEvent(const platform::desktop::WindowEvent& event);

 private:
  Make seams_;
  std::unique_ptr<MarvaneRest::SettingsGuard> guard_;
};

// The AI shield, made at its step with the shield switch.
class AIShieldStarter final : public ShieldService {
 public:
  using Make =
      std::function<std::unique_ptr<MacAIShield::ShieldEngine>(std::function<bool()> isOn)>;

  explicit AIShieldStarter(Make make) : make_(std::move(make)) {}
  ~AIShieldStarter() override { stop(); }

  void start(std::function<bool()> isOn) override;
  // The desktop's window events hasten the shield's looks.
  void onWindowEvent(const platform::desktop::WindowEvent& event);
  // Ends the shield's beat and loop (at the agent's end, before its queues stop).
  void stop();

  MacAIShield::ShieldEngine* engine() { return engine_.get(); }

 private:
  Make make_;
  std::unique_ptr<MacAIShield::ShieldEngine> engine_;
};

}  // namespace MarvaneShell
