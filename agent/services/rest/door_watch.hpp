#pragma once

// Browsers without the protection extension. While the policy requires the extension, every
// running Chrome, Edge, Brave or Firefox has a door: open while its copy of the extension is
// present, on and answering, otherwise shut, and the network extension drops its traffic. The
// door watch reads the beats the native host writes, finds the extension's copies in the
// browser's profiles, decides each door, lays the three-minute pass over the decision, writes
// "doors.json", tells the network extension the shut browsers, and looks again when something
// is due to change. It also gives the cover's state over a shut browser, carries out the
// cover's buttons (a five-minute fix visit with the guide beside the browser, or the pass), and
// honours the browsers' "open" requests. Main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "agent/core/page_request.hpp"
#include "agent/services/rest/app_watcher.hpp"
#include "agent/services/rest/door_guide.hpp"
#include "agent/services/rest/net_send.hpp"
#include "lib/browsers/browser_door.hpp"
#include "lib/browsers/browser_links.hpp"
#include "lib/browsers/cover_pass.hpp"
#include "lib/browsers/marvane_copy.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneRest {

class DoorWatch final : public DoorLooks {
 public:
  using Browser = MacBrowsers::LockedBrowser;
  using State = MacBrowsers::BrowserDoor::State;

  // Every part is named by the root; the links and the search page are values with their own
  // defaults.
  struct Seams {
    platform::Executor& main;
    const platform::Clock& clock;
    std::filesystem::path folder;  // the shared folder
    std::filesystem::path home;    // the user's home, for the browsers' profiles
    // Category "doors" of "in.corvella.marvane.agent".
    platform::Logger log;
    // The launch dates of a browser's running instances (none for an instance whose launch is
    // unknown); empty when it does not run.
    std::function<std::vector<std::optional<platform::Date>>(Browser)> running;
    // Whether browser policies in force keep the extension out of the browser.
    std::function<bool(Browser, platform::Date)> keepsOut;
    NetSend tellDoors;                 // setDoors
    std::function<void()> nudgeDoors;  // after each write of doors.json
    DoorGuidePanel* guide;             // none without windows of the agent
    // Opens an address in a browser (none: the desktop's other browser, for useSafari).
    std::function<void(std::optional<Browser>, const std::string&)> open;
    // The main application: opened at a page (or without one), running, started in the
    // background.
    std::function<void(const std::optional<MarvaneCore::PageRequest>&)> openMainApp;
    std::function<bool()> isMainAppRunning;
    std::function<void()> openMainAppInMenuBar;
    MacBrowsers::BrowserLinks links = {};
    std::string searchPage = "https://duckduckgo.com";  // what useSafari opens
  };

  static constexpr double visitLength = 300;
  static constexpr double closingWindow = 90;
  static constexpr double resendAfter = 25;

  explicit DoorWatch(Seams seams);
  ~DoorWatch() override;

  void look(const MacPolicy::PolicyDocument& policy, const std::optional<FrontApp>& front,
            platform::Date now) override;
  std::optional<DoorCoverState> coverState(const FrontApp& app, platform::Date now) override;
  void perform(DoorCoverAction action, Browser browser, platform::Date now) override;
  void handleRequests() override;
  void woke(platform::Date at) override { wokeAt_ = at; }
  // A beat file changed: read the copies afresh and look again.
  void beatChanged();

  void guideAction(DoorGuideAction action, Browser browser);

  const std::map<Browser, State>& states() const { return states_; }
  const std::set<Browser>& passing() const { return passing_; }
  const MacBrowsers::CoverPass& pass() const { return pass_; }
  const std::optional<std::pair<std::set<std::string>, platform::Date>>& told() const {
    return told_;
  }
  // The delay of the planned next look, if one is planned.
  std::optional<double> settleDelay() const { return settleDelay_; }

 private:
  std::optional<std::vector<MacBrowsers::MarvaneCopy>> currentCopies(Browser browser,
                                                                     platform::Date now);
  bool isKeptOut(Browser browser, platform::Date now);
  bool isVisiting(Browser browser, platform::Date now) const;
  void tell(platform::Date now);
  void writeDoors(platform::Date now);
  void planSettle(platform::Date now);
  void guideFront(const std::optional<FrontApp>& front, platform::Date now);
  void showGuide(Browser browser, const DoorGuideState& state);
  void finishGuide(Browser browser);
  void logLine(std::string_view message, std::initializer_list<platform::LogArgument> args);

  Seams seams_;
  platform::Date startedAt_;
  std::optional<platform::Date> wokeAt_;
  std::map<Browser, State> states_;
  std::optional<std::pair<std::set<std::string>, platform::Date>> told_;
  bool telling_ = false;
  std::map<Browser, std::pair<platform::Date, std::optional<std::vector<MacBrowsers::MarvaneCopy>>>>
      copies_;
  std::map<Browser, std::pair<platform::Date, bool>> keptOut_;
  std::set<Browser> loggedKeptOut_;
  MacBrowsers::CoverPass pass_;
  std::map<Browser, platform::Date> visiting_;
  std::set<Browser> passing_;
  std::optional<std::pair<Browser, DoorGuideState>> guiding_;
  std::set<Browser> closing_;
  platform::TimerHandle settleTimer_;
  std::optional<double> settleDelay_;
  std::shared_ptr<DoorWatch*> self_;
};

}  // namespace MarvaneRest
