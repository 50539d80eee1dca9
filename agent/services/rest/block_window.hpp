#pragma once

// The block window: what the user sees instead of a resting app, or instead of a browser whose
// door is shut. One borderless cover per screen, above everything (full-screen windows too), on
// every workspace, holding the keyboard; the main screen's is key, so Return reaches its main
// button. Over a resting app it shows the reason's words and two buttons, "Close the app" (a
// polite quit of the covered app) and "I need help" (opens the main application); over a
// browser the door cover. Ctrl-Q quits the covered app; the cover's other shortcuts do
// nothing, and the window manager's never reach it while the keyboard is held.
//
// The owner decides when a subject shows; the controller never decides whether an app rests.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/core/string_table.hpp"
#include "agent/services/rest/block_cover.hpp"
#include "agent/services/rest/door_cover.hpp"
#include "agent/services/rest/rest_reason.hpp"
#include "agent/services/rest/rest_words.hpp"
#include "agent/ui/window_host.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneRest {

struct BlockSubject {
  std::variant<RestReason, DoorCoverState> shown;

  static BlockSubject rest(RestReason reason) { return {reason}; }
  static BlockSubject door(DoorCoverState state) { return {state}; }
  const RestReason* restReason() const { return std::get_if<RestReason>(&shown); }
  const DoorCoverState* doorState() const { return std::get_if<DoorCoverState>(&shown); }
  bool operator==(const BlockSubject&) const = default;
};

// The running app a cover stands over.
struct CoveredApp {
  platform::desktop::RunningApp process;
  std::optional<std::string> bundleID = std::nullopt;
  std::optional<std::string> path = std::nullopt;  // where its bundle lies
  bool operator==(const CoveredApp&) const = default;
};

// An installed app as the let-through caption names it.
struct InstalledApp {
  std::string path;
  std::string name;  // as the file manager shows it
};

// The names of the apps a rest lets through, for the caption: Sleep mode's allowed apps in the
// policy's order, or the SOS apps (sorted) whose installed copy is the system's own; every name
// without ".app". Apps not installed are left out; other kinds name none.
std::vector<std::string> letThroughNames(
    RestReason::Kind kind, const MacPolicy::PolicyDocument& policy,
    const std::function<std::optional<InstalledApp>(std::string_view bundleID)>& locate);

class BlockWindowController {
 public:
  // Every seam is required: a root that leaves one out does not compile.
  struct Seams {
    ui::WindowHost& host;
    platform::desktop::RunningApps& apps;
    // The cover screen over a resting app, and the door cover over a browser.
    BlockCoverView restView;
    DoorCoverView doorView;
    // The in-app language's table, and the time and list forms of the user's locale.
    std::function<std::shared_ptr<const MarvaneCore::StringTable>()> words;
    RestWords::TimeText time;
    RestWords::ListText list;
    // The names of the apps a rest of this kind lets through (Sleep mode's allowed apps, the
    // system's own SOS apps); none for other kinds.
    std::function<std::vector<std::string>(RestReason::Kind)> letThroughNames;
    // Opens the main application (the help button).
    std::function<void()> openHelp;
    // Where each rest cover's words, as a screen reader reads them, are told.
    platform::Logger log;
  };

  explicit BlockWindowController(Seams seams);
  ~BlockWindowController();
  BlockWindowController(const BlockWindowController&) = delete;
  BlockWindowController& operator=(const BlockWindowController&) = delete;

  // Covers the app with the subject on every screen. The same door over the same app keeps the
  // covers up; a rest is always built afresh, and what its main cover reads out is logged.
  void show(const CoveredApp& app, const BlockSubject& subject);
  // Takes every cover down and forgets the app and the subject; the app is left as it is.
  void close();

  const std::vector<ui::WindowId>& panels() const { return panels_; }
  const std::optional<std::string>& blockedID() const { return blockedID_; }
  const std::optional<BlockSubject>& subject() const { return subject_; }
  const std::optional<CoveredApp>& blockedApp() const { return blockedApp_; }
  // The covered app's identifier while a rest shows on at least one screen.
  std::optional<std::string> restingID() const;
  std::optional<std::string> restingPath() const;

  // The handler of the door cover's buttons, with the covered browser.
  std::function<void(DoorCoverAction, const CoveredApp&)> onDoorAction = [](auto, const auto&) {};

  // The quit action: asks the covered app to quit, then closes the covers.
  void quitCovered();
  // The help action: closes the covers, then opens the main application.
  void help();

  static constexpr std::string_view kCloseTitle = "Close the app";
  static constexpr std::string_view kHelpTitle = "I need help";

 private:
  BlockCover restCover(const RestReason& reason);
  ui::View content(const BlockSubject& subject);
  void logReadOut(const CoveredApp& app);
  void closePanels();

  Seams seams_;
  std::vector<ui::WindowId> panels_;
  std::optional<std::string> blockedID_;
  std::optional<BlockSubject> subject_;
  std::optional<CoveredApp> blockedApp_;
  // What the log last said the cover over an app reads: a rest built afresh with the same words
  // is not said again until the cover goes.
  std::optional<std::string> lastReadOut_;
  // Closures handed to views check this before touching the controller.
  std::shared_ptr<BlockWindowController*> self_;
};

}  // namespace MarvaneRest
