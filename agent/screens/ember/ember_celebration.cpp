/*
 * Drives one web page through its life: build opens it, the page posts ready, and only then is the
 * pending request sent as a words call followed by a play call. Later messages update the
 * published state, which notifies observers on a change, and feed the haptics object if one is
 * set. Views are counted by attach and detach, and the page can be let go only while that count is
 * zero. A shared pointer to the player, nulled or replaced when a page goes, keeps late callbacks
 * from reaching it.
 */
#include "agent/screens/ember/ember_celebration.hpp"

#include <sstream>

#include "agent/kit/design/tokens/fonts.hpp"
#include "platform/json/json.hpp"

namespace MarvaneEmber {
namespace {

using platform::logPublic;
using platform::json::Json;

std::string fileURL(const std::filesystem::path& file) {
  // Only the characters a path of ours can hold are written as they are.
  std::string out = "file://";
  // The unsigned type keeps bytes above 127 valid for isalnum and for the table index. A space,
  // 0x20, becomes %20, and the byte 0xC3 becomes %C3 from its halves 12 and 3.
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) ||
        std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string duration(std::chrono::nanoseconds d) {
  std::ostringstream s;
  s << std::chrono::duration<double>(d).count() << " seconds";
  return s.str();
}

}  // namespace

std::string celebrationFontScript(const std::filesystem::path& fontsFolder) {
  std::string rules;
  for (const auto& face : MarvaneDesign::kWebFaces) {
    const auto file = fontsFolder / (std::string(face.file) + ".ttf");
    std::error_code ec;
    // The error code form keeps a missing or unreadable file from throwing; that face just gets no
    // rule.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    rules += "@font-face{font-family:\"" + std::string(face.family) +
             "\";font-weight:" + std::to_string(face.weight) + ";font-style:normal;src:url(\"" +
             fileURL(file) + "\") format(\"truetype\")}";
  }
  // The rules go into the script as a JSON string, which a script reads as its own string.
  return "(function(){var s=document.createElement('style');s.textContent=" +
         platform::json::dump(Json(rules)) + ";document.documentElement.appendChild(s);})();";
}

EmberCelebration::EmberCelebration(Environment environment)
    : env_(std::move(environment)), self_(std::make_shared<EmberCelebration*>(this)) {}

EmberCelebration::~EmberCelebration() {
  *self_ = nullptr;
  // Runs after the pointer is nulled, so a callback fired during the close finds no player.
  if (page_) page_->close();
}

void EmberCelebration::build() {
  if (page_) page_->close();
  page_.reset();
  // The callbacks of the page built now reach this player only while both live.
  *self_ = nullptr;
  // Replacing the pointer frees the old one, so callbacks of an earlier page fail at the lock.
  self_ = std::make_shared<EmberCelebration*>(this);
  publish(ready_, false);
  publish(failed_, false);
  loadingSince_ = env_.now();
  if (!env_.page) {
    fail("ember_player.html isn't in the bundle");
    return;
  }
  std::weak_ptr<EmberCelebration*> weak = self_;
  CelebrationPageEvents events{
      .message =
          [weak](const Json& body) {
            // Both tests are needed: after a let go the pointer object is still alive but holds
            // null, while after a rebuild it no longer exists.
            if (auto self = weak.lock(); self && *self) (*self)->handle(body);
          },
      .failed =
          [weak](const std::string& reason) {
            if (auto self = weak.lock(); self && *self) (*self)->fail(reason);
          },
  };
  // Going up two levels from player/ember_player.html gives the folder that contains player, so
  // the page can also read files lying outside its own folder.
  page_ = env_.pages.open(*env_.page, env_.page->parent_path().parent_path(), env_.fontScript,
                          std::move(events));
  if (!page_) fail("the web view could not be made");
}

void EmberCelebration::warm() {
  // Cancels a release still waiting for the last view to go, since the page is wanted again.
  releaseWhenFree_ = false;
  if (!page_) build();
}

void EmberCelebration::play(CelebrationRequest request) {
  releaseWhenFree_ = false;
  // The request is kept after it is sent, so a page that reports ready again gets it again. The
  // fields cleared below belong to the previous scene and are filled anew by the page's messages.
  pending_ = std::move(request);
  publish(sceneID_, std::optional<std::string>());
  publish(words_, std::optional<CelebrationWords>());
  publish(smoothness_, std::optional<CelebrationSmoothness>());
  publish(resting_, false);
  if (!page_) build();
  // A page just built is not ready yet; its ready message sends the request instead.
  if (ready_) send(*pending_);
}

void EmberCelebration::send(const CelebrationRequest& request) {
  if (!page_) return;
  // The words go first so that the page has them before the scene starts.
  page_->evaluate(wordsCall(
      env_.labels ? env_.labels(request.wordsDay()) : std::map<std::string, std::string>{},
      env_.weekdays ? env_.weekdays() : std::vector<std::string>{},
      env_.language ? env_.language() : "en"));
  page_->evaluate(playCall(request));
}

void EmberCelebration::rest() {
  // Haptics stop at once, but resting_ changes only when the page posts its rest message.
  if (!resting_ && feel_) feel_->stop();
  if (page_) page_->evaluate(kRestCall);
}

void EmberCelebration::letGoWhenFree() {
  // With no view showing the page it goes now; otherwise the last detach releases it.
  if (shownBy_ == 0) return letGo();
  releaseWhenFree_ = true;
}

void EmberCelebration::letGo() {
  if (shownBy_ != 0 || !page_) return;
  page_->close();
  page_.reset();
  *self_ = nullptr;
  publish(ready_, false);
  publish(failed_, false);
  publish(resting_, false);
  // A request left here would be played by the next page as soon as it reported ready, even if
  // that page was built only to warm up.
  pending_.reset();
  publish(sceneID_, std::optional<std::string>());
  publish(words_, std::optional<CelebrationWords>());
  env_.log.info("ember player let go");
}

void EmberCelebration::attach(const std::shared_ptr<CelebrationHost>& host) {
  // Counts even without a host, so each attach needs its own detach.
  ++shownBy_;
  host_ = host;
  if (!page_) build();
  if (page_ && host) page_->showIn(*host);
}

void EmberCelebration::detach(const CelebrationHost* host) {
  if (auto remembered = host_.lock(); remembered && remembered.get() == host) host_.reset();
  // From 3 the count drops to 2 and nothing else happens. From 1 it reaches 0 and a waiting
  // release runs; an unmatched call at 0 stays at 0 instead of going negative.
  if (shownBy_ >= 2) {
    --shownBy_;
    return;
  }
  shownBy_ = 0;
  if (releaseWhenFree_) {
    releaseWhenFree_ = false;
    letGo();
  }
}

void EmberCelebration::fail(const std::string& reason) {
  publish(failed_, true);
  env_.log.error("ember player failed: %{public}s", {logPublic(reason)});
}

void EmberCelebration::handle(const Json& body) {
  auto message = readCelebrationMessage(body);
  if (!message) return;
  using namespace CelebrationMessage;
  if (std::holds_alternative<Ready>(*message)) {
    publish(ready_, true);
    if (loadingSince_) {
      readyAfter_ =
          std::chrono::duration_cast<std::chrono::nanoseconds>(env_.now() - *loadingSince_);
      // readyAfter_ is assigned directly rather than through publish, so observers must be told
      // here.
      notifyChanged();
      env_.log.info("ember player ready after %{public}s", {logPublic(duration(*readyAfter_))});
    }
    // With nothing to play the page is told to warm up; a waiting request is played straight away.
    if (!pending_) {
      if (page_) page_->evaluate(kWarmCall);
    } else {
      send(*pending_);
    }
  } else if (const auto* w = std::get_if<Warmed>(&*message)) {
    env_.log.info("ember player warmed in %f ms", {logPublic(w->ms)});
  } else if (const auto* s = std::get_if<Started>(&*message)) {
    publish(sceneID_, s->id);
    publish(sceneName_, s->name);
    publish(words_, std::optional<CelebrationWords>(CelebrationWords{s->head, s->line, s->key}));
    // The beats arrive with this message, so the cue messages after it need to carry only an
    // index.
    if (feel_) feel_->prepare(sceneID_.value_or(""), s->tier, s->beats);
  } else if (const auto* c = std::get_if<Cue>(&*message)) {
    if (feel_) feel_->playCue(c->index);
  } else if (std::holds_alternative<Hit>(*message)) {
    ++hits_;
    notifyChanged();
    // A scene with beats gets its haptics from its cues, so a hit adds no click there.
    if (feel_ && !feel_->hasBeats()) feel_->playHitClick();
  } else if (std::holds_alternative<Rest>(*message)) {
    publish(resting_, true);
  } else if (const auto* st = std::get_if<Stats>(&*message)) {
    publish(smoothness_,
            std::optional<CelebrationSmoothness>(CelebrationSmoothness{
                st->fps, st->frames, st->slow, st->worstMs, st->drawAvgMs, st->drawWorstMs}));
    env_.log.info("ember %{public}s: %f fps, %ld/%ld slow, worst %f ms, draw %f ms avg %f ms worst",
                  {logPublic(sceneID_.value_or("?")), logPublic(st->fps), logPublic(st->slow),
                   logPublic(st->frames), logPublic(st->worstMs), logPublic(st->drawAvgMs),
                   logPublic(st->drawWorstMs)});
  }
}

}  // namespace MarvaneEmber
