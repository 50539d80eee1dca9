/*
 * Puts covers on the screens for one subject at a time and routes their buttons back to the
 * covered app. show() drops the old panels, records app and subject, then builds a view per screen
 * through content(), which picks the rest cover or the door cover. The recorded app, subject and
 * panels are set and cleared together, and the button handlers read them at the time of the press.
 * Closures given to the host and the views reach the controller through a weak self_, so one that
 * runs late does nothing.
 */
#include "agent/services/rest/block_window.hpp"

#include "agent/core/phrase.hpp"
#include "agent/services/rest/app_guard.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/view_host.hpp"

namespace MarvaneRest {

namespace {

constexpr MarvaneCore::Phrase kClose{BlockWindowController::kCloseTitle,
                                     "The block window's main button: quits the resting app."};
constexpr MarvaneCore::Phrase kHelp{BlockWindowController::kHelpTitle,
                                    "The block window's second button: opens Marvane (Urge SOS)."};

// A kind without a label gets no tag at all; a labelled kind other than sleep and new app gets the
// hourglass.
std::optional<BlockCover::Tag> tagFor(RestReason::Kind kind,
                                      const MarvaneCore::StringTable& bundle) {
  const auto label = RestWords::tag(kind, bundle);
  if (!label) return std::nullopt;
  const char* symbol = kind == RestReason::Kind::sleep    ? "moon.stars.fill"
                       : kind == RestReason::Kind::newApp ? "plus.app"
                                                          : "hourglass";
  return BlockCover::Tag{*label, symbol};
}

// The labels of an accessibility tree in reading order, as one line.
void appendCoverLabels(const ui::AccessibilityElement& element, std::string& out) {
  if (!element.label.empty()) out += (out.empty() ? "" : " | ") + element.label;
  for (const auto& child : element.children) appendCoverLabels(child, out);
}

// Erases each ".app" wherever it stands, searching from the start again after an erase:
// "Notes.app" gives "Notes".
std::string withoutAppSuffix(std::string name) {
  for (auto at = name.find(".app"); at != std::string::npos; at = name.find(".app"))
    name.erase(at, 4);
  return name;
}

}  // namespace

std::vector<std::string> letThroughNames(
    RestReason::Kind kind, const MacPolicy::PolicyDocument& policy,
    const std::function<std::optional<InstalledApp>(std::string_view bundleID)>& locate) {
  std::vector<std::string> names;
  // An empty locate function yields no names, and the caption is then built from an empty list.
  if (!locate) return names;
  if (kind == RestReason::Kind::sleep) {
    for (const auto& id : policy.sleep.allowApps)
      if (const auto app = locate(id)) names.push_back(withoutAppSuffix(app->name));
  } else if (kind == RestReason::Kind::sos) {
    for (const auto& id : AppGuard::sosApps()) {  // a sorted set
      const auto app = locate(id);
      if (app && AppGuard::sosAllows(id, app->path)) names.push_back(withoutAppSuffix(app->name));
    }
  }
  return names;
}

BlockWindowController::BlockWindowController(Seams seams)
    : seams_(std::move(seams)), self_(std::make_shared<BlockWindowController*>(this)) {
  std::weak_ptr<BlockWindowController*> weak = self_;
  // Ctrl-Q over a cover quits the covered app, never the agent; without a cover it does
  // nothing.
  seams_.host.addShortcut({.key = "q", .command = true}, [weak] {
    if (auto self = weak.lock(); self && *self && !(*self)->panels_.empty()) (*self)->quitCovered();
  });
  // Every screen gets its cover again when screens come, go or move.
  seams_.host.onScreensChanged([weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    auto& controller = **self;
    if (controller.panels_.empty() || !controller.blockedApp_ || !controller.subject_) return;
    // Both are copied because closePanels() resets the fields that show() is about to read. Using
    // closePanels() rather than close() also keeps the last read-out, so a screen change does not
    // log the same words again.
    const auto app = *controller.blockedApp_;
    const auto subject = *controller.subject_;
    controller.closePanels();
    controller.show(app, subject);
  });
}

// The pointer is cleared before the covers close, so a closure triggered by the closing finds no
// controller.
BlockWindowController::~BlockWindowController() {
  *self_ = nullptr;
  close();
}

// None for a door cover, for no panels, and also for a resting app that has no bundle identifier;
// restingPath() inherits all three.
std::optional<std::string> BlockWindowController::restingID() const {
  if (!subject_ || !subject_->restReason() || panels_.empty()) return std::nullopt;
  return blockedID_;
}

std::optional<std::string> BlockWindowController::restingPath() const {
  if (!restingID() || !blockedApp_) return std::nullopt;
  return blockedApp_->path;
}

void BlockWindowController::show(const CoveredApp& app, const BlockSubject& subject) {
  // A door is left standing only if its whole state matches: a changed ask or pass time rebuilds
  // it. A rest falls through even when equal.
  if (subject.doorState() && app.bundleID == blockedID_ && !panels_.empty() && subject_ == subject)
    return;
  // The arguments must not refer to this controller's own fields, since these are cleared here and
  // read afterwards.
  closePanels();
  blockedID_ = app.bundleID;
  blockedApp_ = app;
  subject_ = subject;
  panels_ = ui::coverScreens(
      seams_.host, [&](const ui::Screen&) { return content(subject); },
      ui::WindowLevel::screenSaver, ui::CoverKind::blocking);
  if (subject.restReason()) logReadOut(app);
}

void BlockWindowController::logReadOut(const CoveredApp& app) {
  // Reads the first panel alone. The view is brought up to date before its tree is read, since a
  // pending update could leave old words in it. An app without an identifier is named by its
  // process number.
  if (panels_.empty()) return;
  auto* views = seams_.host.views(panels_.front());
  if (!views) return;
  if (views->needsUpdate()) views->update();
  std::string words;
  appendCoverLabels(views->accessibilityTree(), words);
  const auto name = app.bundleID.value_or(std::to_string(app.process.pid));
  auto said = name + '\n' + words;
  if (said == lastReadOut_) return;
  lastReadOut_ = std::move(said);
  seams_.log.info("the cover over %{public}s reads: %{public}s",
                  {platform::logPublic(name), platform::logPublic(words)});
}

// Forgetting the read-out makes the next cover log its words even if they are the same as before.
void BlockWindowController::close() {
  lastReadOut_.reset();
  closePanels();
}

void BlockWindowController::closePanels() {
  for (const auto id : panels_) seams_.host.close(id);
  panels_.clear();
  blockedID_.reset();
  blockedApp_.reset();
  subject_.reset();
}

void BlockWindowController::quitCovered() {
  // The quit comes first because close() clears blockedApp_.
  if (blockedApp_) seams_.apps.quit(blockedApp_->process);
  close();
}

void BlockWindowController::help() {
  // The covers block the screens, so they come down before the main application opens.
  close();
  seams_.openHelp();
}

BlockCover BlockWindowController::restCover(const RestReason& reason) {
  // The shared table is held in a local so that the `words` reference stays valid until the cover
  // is built.
  const auto table = seams_.words();
  const auto& words = *table;
  std::vector<std::string> names;
  if (reason.kind == RestReason::Kind::sleep || reason.kind == RestReason::Kind::sos)
    names = seams_.letThroughNames(reason.kind);
  std::weak_ptr<BlockWindowController*> weak = self_;
  // Turns a member function into a button closure that checks the controller still exists when
  // pressed.
  const auto run = [weak](void (BlockWindowController::*action)()) {
    return [weak, action] {
      if (auto self = weak.lock(); self && *self) ((**self).*action)();
    };
  };
  BlockCover cover;
  cover.tag = tagFor(reason.kind, words);
  cover.title = RestWords::title(reason.kind, words);
  cover.line = RestWords::line(reason, seams_.time, words);
  cover.caption = RestWords::letThrough(names, seams_.list, words);
  cover.rings = reason.kind == RestReason::Kind::sos;
  cover.mood =
      reason.kind == RestReason::Kind::sleep ? BlockCover::Mood::sleepy : BlockCover::Mood::calm;
  cover.mainTitle = localized(kClose, words);
  cover.main = run(&BlockWindowController::quitCovered);
  cover.secondTitle = localized(kHelp, words);
  cover.second = run(&BlockWindowController::help);
  return cover;
}

ui::View BlockWindowController::content(const BlockSubject& subject) {
  if (const auto* reason = subject.restReason()) return seams_.restView(restCover(*reason));
  // The variant has just two alternatives, so without a rest reason the door state is present.
  const auto& state = *subject.doorState();
  std::weak_ptr<BlockWindowController*> weak = self_;
  return seams_.doorView(state, [weak](DoorCoverAction action) {
    auto self = weak.lock();
    if (!self || !*self || !(*self)->blockedApp_) return;
    // A copy, because the handler may show or close a cover and so reset blockedApp_ while it
    // still uses the app.
    const auto app = *(*self)->blockedApp_;
    (*self)->onDoorAction(action, app);
  });
}

}  // namespace MarvaneRest
