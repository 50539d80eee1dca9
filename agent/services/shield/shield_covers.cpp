/*
 * Puts cover panels over flagged windows, keeps them in step with the window's frame and takes
 * them down when nobody renews them. One call both creates and renews a cover: it cuts the frame
 * by screen, closes pieces on screens the window left, updates those that stay and opens the
 * missing ones. The panels and the time of the last renewal are kept per target; lifting drops
 * both, while hiding keeps both. A repeating timer looks for covers past their renewal limit, and
 * the cover's own buttons act on the window or application underneath.
 */
#include "agent/services/shield/shield_covers.hpp"

#include <memory>

namespace MacAIShield {

namespace {

bool sameRect(const ui::Rect& a, const ui::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

ShieldCovers::ShieldCovers(ui::WindowHost& host, platform::desktop::Windows& windows,
                           platform::desktop::KeyInput& keys, platform::Executor& main,
                           const platform::Clock& clock, platform::Logger log, Seams seams)
    : host_(host),
      windows_(windows),
      keys_(keys),
      main_(main),
      clock_(clock),
      log_(std::move(log)),
      seams_(std::move(seams)) {
  deadman_ = main_.scheduleRepeating(1.0, [this] { checkRenewals(); });
}

ShieldCovers::~ShieldCovers() {
  // Both timers' callbacks hold a bare pointer to this object, so they are cancelled before it
  // goes.
  deadman_.cancel();
  closing_.cancel();
  for (auto& [target, pieces] : covers_) {
    for (auto& [display, piece] : pieces) host_.close(piece.panel);
  }
}

ui::View ShieldCovers::pieceView(const Piece& piece, const ShieldCoverContent& content) const {
  // The page is laid out at the whole window's size, shifted so this screen's part sits at the
  // panel's top left, then clipped. For a window at x 1300, 400 wide, over screens meeting at x
  // 1440, the second piece has origin 140 and shows the page from 140 to 400.
  return seams_.coverView(content)
      .frame(piece.page.width, piece.page.height)
      .offset(-piece.origin.x, -piece.origin.y)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .clipped();
}

void ShieldCovers::cover(const ShieldTarget& target, std::optional<std::int32_t> owner,
                         const ui::Rect& frame) {
  if (target.isDisplay()) return;
  renewed_[target] = clock_.continuousSeconds();

  ShieldCoverContent content;
  content.page = {frame.width, frame.height};
  content.help = seams_.help;
  if (owner) {
    // Copied to locals because the buttons' actions outlive this call and the references passed to
    // it.
    const std::uint32_t window = target.number;
    const std::int32_t pid = *owner;
    content.close = [this, window] { closeWindow(window); };
    content.appName = seams_.appName(pid);
    if (content.appName) content.hide = [this, pid] { hideApp(pid); };
  }

  // A frame that touches no screen still leaves an entry here, with no pieces. targets() goes on
  // reporting it, so the engine keeps following the window, and checkRenewals() passes it by
  // because nothing shows.
  auto& pieces = covers_[target];
  std::map<std::uint32_t, std::pair<ui::Rect, int>> cut;  // display -> rectangle, screen index
  const std::vector<ui::Screen> screens = host_.screens();
  for (const ui::Screen& screen : screens) {
    const double left = std::max(frame.x, screen.frame.x);
    const double top = std::max(frame.y, screen.frame.y);
    const double right = std::min(frame.maxX(), screen.frame.maxX());
    const double bottom = std::min(frame.maxY(), screen.frame.maxY());
    // A negative difference means no overlap at all; a sliver under one point gets no panel
    // either.
    if (right - left >= 1 && bottom - top >= 1) {
      cut[screen.id] = {ui::Rect(left, top, right - left, bottom - top), screen.index};
    }
  }
  for (auto it = pieces.begin(); it != pieces.end();) {
    if (cut.contains(it->first)) {
      ++it;
    } else {
      host_.close(it->second.panel);
      it = pieces.erase(it);
    }
  }
  for (const auto& [display, placed] : cut) {
    const auto& [rect, screenIndex] = placed;
    Piece next{0,
               {rect.x - frame.x, rect.y - frame.y},
               content.page,
               bool(content.close),
               content.appName};
    const auto found = pieces.find(display);
    if (found != pieces.end()) {
      Piece& piece = found->second;
      next.panel = piece.panel;
      // The view is rebuilt only when something it shows has changed. A window dragged about
      // inside one screen keeps origin 0,0 and its page size, so only the panel's frame is moved.
      const bool same = piece.origin.x == next.origin.x && piece.origin.y == next.origin.y &&
                        piece.page.width == next.page.width &&
                        piece.page.height == next.page.height && piece.closes == next.closes &&
                        piece.appName == next.appName;
      if (!same) {
        if (ui::ViewHost* views = host_.views(piece.panel))
          views->setRoot(pieceView(next, content));
        piece = next;
      }
      if (!sameRect(host_.frame(piece.panel), rect)) host_.setFrame(piece.panel, rect);
      if (!host_.isVisible(piece.panel)) host_.orderFront(piece.panel);
      continue;
    }
    // The rectangle is in desktop coordinates, while a new panel's origin is counted from its own
    // screen's corner.
    const ui::Screen& screen = ui::screenFor(screens, screenIndex);
    next.panel = host_.open(pieceView(next, content),
                            {.title = "AI Shield",
                             .size = {rect.width, rect.height},
                             .kind = ui::WindowKind::popup,
                             .level = ui::WindowLevel::floating,
                             .screen = screenIndex,
                             .origin = ui::Point{rect.x - screen.frame.x, rect.y - screen.frame.y},
                             .becomesKey = false,
                             .allWorkspaces = true,
                             .activates = false});
    pieces[display] = next;
  }
}

void ShieldCovers::lift(const ShieldTarget& target) {
  const auto found = covers_.find(target);
  if (found != covers_.end()) {
    for (auto& [display, piece] : found->second) host_.close(piece.panel);
    covers_.erase(found);
  }
  renewed_.erase(target);
}

void ShieldCovers::liftAll() {
  // targets() returns a copy, so lift() can erase from the map while this loop runs.
  for (const ShieldTarget& target : targets()) lift(target);
}

void ShieldCovers::hide(const ShieldTarget& target) {
  const auto found = covers_.find(target);
  if (found == covers_.end()) return;
  for (auto& [display, piece] : found->second) host_.orderOut(piece.panel);
}

// Hidden panels don't count here, though targets() still reports their covers.
bool ShieldCovers::anyUp() const {
  for (const auto& [target, pieces] : covers_) {
    for (const auto& [display, piece] : pieces) {
      if (host_.isVisible(piece.panel)) return true;
    }
  }
  return false;
}

std::set<ShieldTarget> ShieldCovers::targets() const {
  std::set<ShieldTarget> out;
  for (const auto& [target, pieces] : covers_) out.insert(target);
  return out;
}

std::set<platform::desktop::WindowId> ShieldCovers::ownWindows() const {
  const auto ids = host_.systemWindowIds();
  return {ids.begin(), ids.end()};
}

void ShieldCovers::checkRenewals() {
  const double now = clock_.continuousSeconds();
  // Stale targets are gathered first, since lift() erases from the map being walked.
  std::vector<ShieldTarget> stale;
  for (const auto& [target, pieces] : covers_) {
    bool visible = false;
    for (const auto& [display, piece] : pieces) visible = visible || host_.isVisible(piece.panel);
    // A hidden cover is left alone however old its renewal is.
    if (!visible) continue;
    const auto renewed = renewed_.find(target);
    if (renewed == renewed_.end() || now - renewed->second > renewalLimit) stale.push_back(target);
  }
  for (const ShieldTarget& target : stale) {
    log_.error("cover over %{public}s wasn't renewed: taken down",
               {platform::logPublic(target.text())});
    lift(target);
  }
}

void ShieldCovers::closeWindow(std::uint32_t window) {
  // If the window can't be brought forward, no keys are sent, as they could reach another one.
  if (!windows_.activate(window)) return;
  // The window manager brings it to the front in its own time; the keys go only if by then the
  // covered window is the one with the input (sendTo checks that itself).
  closing_.cancel();
  // One handle serves all covers: a second press within 0.2 seconds replaces the keys still
  // pending from the first.
  closing_ = main_.schedule(0.2, [this, window] {
    keys_.sendTo(window,
                 {.modifiers = {platform::desktop::KeyChord::Modifier::control}, .key = "w"});
  });
}

void ShieldCovers::hideApp(std::int32_t pid) {
  for (const platform::desktop::WindowInfo& info : windows_.windowsOf(pid)) {
    windows_.minimise(info.id);
  }
}

}  // namespace MacAIShield
