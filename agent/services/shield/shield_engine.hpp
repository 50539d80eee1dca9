#pragma once

// The shield's conductor: it looks at every screen at the cadence's pace, classifies what it
// sees on this machine, covers the windows that show explicit content and lifts the covers when
// they are clean again, keeps its models loaded and says through the status note whether one is
// ready.
//
//   ShieldEngine engine({.main = mainQueue, .vision = visionQueue, .loads = loadQueue, ...});
//   engine.start();
//   windows.start(mainQueue, [&](const WindowEvent& e) { engine.observe(e); });
//   session.onLock([&] { engine.pause("locked"); }); ...
//
// Every method runs on the main queue. A look captures, plans and classifies on the vision
// queue and comes back to the main queue to judge, cover and lift; model loads run on their
// own queue. The engine must outlive the tasks it posted (stop the queues first).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/services/shield/kept_people.hpp"
#include "agent/services/shield/region_plan.hpp"
#include "agent/services/shield/region_readings.hpp"
#include "agent/services/shield/screen_print.hpp"
#include "agent/services/shield/shield_cadence.hpp"
#include "agent/services/shield/shield_capture.hpp"
#include "agent/services/shield/shield_covers.hpp"
#include "agent/services/shield/shield_guards.hpp"
#include "agent/services/shield/shield_judge.hpp"
#include "agent/services/shield/shield_model_store.hpp"
#include "agent/services/shield/shield_vision.hpp"
#include "agent/services/shield/shield_watchdog.hpp"
#include "agent/services/shield/status_note.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"
#include "platform/settings/shield_settings.hpp"

namespace MacAIShield {

// The application in front, and whether only root or a pinned team can have given it its
// identifier (platform::desktop::AppIdentity::verified()).
struct FrontApp {
  std::string identifier;
  bool verified = false;
};

class ShieldEngine {
 public:
  using LoadResult = platform::Outcome<ShieldModelStore::Loaded, ShieldModelStore::Failure>;

  struct Status {
    std::filesystem::path sharedFolder = {};
    std::int32_t pid = 0;
    std::optional<platform::Date> launchedAt = std::nullopt;
    std::string build = {};
    // Posts a notice by name (ShieldNames::statusChanged).
    std::function<void(const char*)> post = nullptr;
  };

  enum class PeopleWhere : bool { wholeScreen, changedPart };

  // What a look may take over from earlier looks instead of computing it again.
  struct LookRules {
    RegionReadings::Rules readings = {};
    // Looks in a row the people found on a display stand while its print stays the same (0:
    // the finder runs at every read).
    int mostPeopleReuses = 5;
    // Where the finder looks on a screen that changed in a part of it only: that part (the
    // people found elsewhere stand) or the whole screen.
    PeopleWhere peopleWhere = PeopleWhere::changedPart;
    ShieldModel::Runs runs = {};
  };

  struct Seams {
    platform::Executor& main;
    platform::Executor& vision;
    platform::Executor& loads;
    const platform::Clock& clock;
    platform::Logger log;
    ShieldCapturer& capturer;
    ShieldVision& classifier;
    ShieldCovers& covers;
    ShieldWatchdog& watchdog;
    std::function<LoadResult()> loadModels;
    std::function<bool()> isOn;
    std::function<std::optional<FrontApp>()> frontApp;
    // Short of power (battery saving, or the machine running hot): gaps double.
    std::function<bool()> constrained;
    Status status;
    platform::settings::ShieldSettings settings = {};
    LookRules looks = {};
  };

  explicit ShieldEngine(Seams deps);
  ~ShieldEngine() { stop(); }
  ShieldEngine(const ShieldEngine&) = delete;
  ShieldEngine& operator=(const ShieldEngine&) = delete;

  void start();
  // Ends the heartbeat and the loop (the agent never does; tests and shutdown do).
  void stop();

  // Hastens the next look (an application came to the front, the workspace changed).
  void kick();
  // Pause reasons: "asleep", "away", "locked", "screen saver".
  void pause(const std::string& reason);
  void resume(const std::string& reason);
  // The screens came, went or moved: every screen is classified afresh.
  void screensChanged();
  // The desktop's events: a new front window hastens a look, changed screens reset the prints.
  void observe(const platform::desktop::WindowEvent& event);
  // Loads (again) and writes the status note; the latest load started decides.
  void loadModel();

  double nextGap() const;
  bool isLooking() const { return looking_; }
  bool hasModel() const { return loaded_.has_value(); }
  const ShieldJudge& judge() const { return judge_; }

 private:
  struct Job;
  struct LookResult;

  void schedule(double after);
  void loopTask(std::uint64_t generation);
  // False when the gate stopped it (nothing was started).
  bool look(std::uint64_t generation);
  LookResult runLook(const Job& job);
  // The people on a screen whose kept boxes do not stand as they are; on the vision queue.
  std::vector<ShieldRect> findPeopleAfresh(const ShieldScreen& screen, const ShieldRect& picture);
  void finishLook(LookResult result);
  void finishLoad(std::uint64_t generation, LoadResult result);
  void apply(const std::vector<ShieldJudge::Action>& actions,
             const std::vector<ShieldScreen>& screens);
  void follow(const std::vector<ShieldScreen>& screens);
  void plainBareDisplays(const std::map<std::uint32_t, ShieldScoring::Level>& bare);
  std::optional<ui::Rect> frame(const ShieldTarget& target,
                                const std::vector<ShieldScreen>& screens) const;
  std::optional<std::int32_t> owner(const ShieldTarget& target,
                                    const std::vector<ShieldScreen>& screens) const;
  bool frontIn(const std::vector<std::string>& identifiers) const;
  void writeStatus(ShieldStatusNote::Model model, std::optional<std::string> version);

  Seams d_;
  RegionPlan plan_{};
  // What the last look that found something found, for its log line.
  std::optional<std::pair<ShieldCadence::Outcome, std::size_t>> lastNoted_;
  // Displays whose own picture read likely at the last look.
  std::set<std::uint32_t> bareLikely_;
  // Touched only by the look on the classifier's queue.
  RegionReadings regionReadings_;
  KeptPeople keptPeople_;
  ShieldCadence cadence_{};
  ShieldJudge judge_{};
  ShieldHold hold_{};
  ShieldGuards::Breaker breaker_{};
  platform::TimerHandle heartbeat_;
  platform::TimerHandle loop_;
  std::uint64_t loopGeneration_ = 0;
  std::uint64_t lookGeneration_ = 0;
  std::uint64_t loadGeneration_ = 0;
  std::uint64_t printEpoch_ = 0;
  std::optional<ShieldModelStore::Loaded> loaded_;
  std::map<std::uint32_t, ScreenPrint> lastSafe_;
  // An unchanged print passes a display over at most this many looks in a row.
  static constexpr int kMostPassedOver = 2;
  std::map<std::uint32_t, int> passedOver_;
  // Full looks so far, and the last of them that read each window.
  std::uint64_t looks_ = 0;
  RegionPlan::LastRead lastRead_;
  bool looking_ = false;
  std::set<std::string> pauses_;
  bool permissionRefused_ = false;
};

}  // namespace MacAIShield
