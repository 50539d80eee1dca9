#pragma once

// The covers over windows that showed explicit content: one window-sized cover screen cut into
// pieces, a popup panel of the window host on each screen the window touches, each showing the
// part of the cover that lies on its screen. A cover stays while the engine renews it; one not
// renewed for more than 10 seconds while a panel shows is taken down. Its ways out: close the
// covered window (Ctrl+W typed into it), hide the covered application, ask for help.
//
// The cover screen itself is the caller's view (the wide kit's cover screen in the agent).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "agent/services/shield/shield_target.hpp"
#include "agent/ui/window_host.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/input.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MacAIShield {

// What one cover screen shows, and its actions.
struct ShieldCoverContent {
  ui::Size page;
  std::function<void()> close;  // present when the window's owner is known
  std::function<void()> hide;   // present when the owner application runs
  std::optional<std::string> appName;
  std::function<void()> help;
};

class ShieldCovers {
 public:
  static constexpr double renewalLimit = 10;

  // Every seam is required.
  struct Seams {
    // The cover screen (the wide kit's in the agent).
    std::function<ui::View(const ShieldCoverContent&)> coverView;
    // The owner application's name, when it runs.
    std::function<std::optional<std::string>(std::int32_t pid)> appName;
    // Opens the main application (the help button).
    std::function<void()> help;
  };

  ShieldCovers(ui::WindowHost& host, platform::desktop::Windows& windows,
               platform::desktop::KeyInput& keys, platform::Executor& main,
               const platform::Clock& clock, platform::Logger log, Seams seams);
  ~ShieldCovers();
  ShieldCovers(const ShieldCovers&) = delete;
  ShieldCovers& operator=(const ShieldCovers&) = delete;

  // Puts the cover over the window's frame (desktop points) or moves and renews it. Display
  // targets are never covered.
  void cover(const ShieldTarget& target, std::optional<std::int32_t> owner, const ui::Rect& frame);
  void lift(const ShieldTarget& target);
  void liftAll();
  // A display's own picture flagged where no window stands: a display is never covered, its
  // picture is made plain instead (platform::desktop::Windows::plainBackground).
  bool plainBackground() { return windows_.plainBackground(); }
  // Orders the panels out but keeps them; the next cover() shows them again.
  void hide(const ShieldTarget& target);

  bool anyUp() const;
  std::set<ShieldTarget> targets() const;
  // The display server's ids of the host's windows, covers included: left out of pictures.
  std::set<platform::desktop::WindowId> ownWindows() const;
  // The renewal check, as its timer runs it each second.
  void checkRenewals();

 private:
  struct Piece {
    ui::WindowId panel = 0;
    ui::Point origin;
    ui::Size page;
    bool closes = false;
    std::optional<std::string> appName;
  };
  void closeWindow(std::uint32_t window);
  void hideApp(std::int32_t pid);
  ui::View pieceView(const Piece& piece, const ShieldCoverContent& content) const;

  ui::WindowHost& host_;
  platform::desktop::Windows& windows_;
  platform::desktop::KeyInput& keys_;
  platform::Executor& main_;
  const platform::Clock& clock_;
  platform::Logger log_;
  Seams seams_;
  std::map<ShieldTarget, std::map<std::uint32_t, Piece>> covers_;
  std::map<ShieldTarget, double> renewed_;
  platform::TimerHandle deadman_;
  platform::TimerHandle closing_;
};

}  // namespace MacAIShield
