#pragma once

// The mascot's celebrations: a streak day or a named moment, played by the page
// "ember_player.html" of the mascot's bundle in one web view. The player tells the page what to
// play through calls on its global object EmberPlayer and learns what it does from the
// messages it posts to the handler "ember"; views read what it publishes.
//
//   EmberCelebration stage(pages, bundle, words);   // made once by the program's entry
//   stage.warm();                                   // the page loads and warms early
//   stage.play(CelebrationRequest::day(12, 3, "cozy", 1));
//   stage.sceneName();                              // once the page started the scene
//
// The web view itself is behind CelebrationPages, so the player runs without one in tests.
// Everything runs on the interface thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/ember/celebration_calls.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneEmber {

// Where a view shows the web view: a place in its window, over the window's views, that
// holds the web view filling it on the page's dark background and lets every click through
// to the views behind. It takes the web view out when it goes.
class CelebrationHost {
 public:
  virtual ~CelebrationHost() = default;
  // Where the host is in its window (points), each time its view is laid out. A host with no
  // width or height shows nothing and leaves the web view at its last size.
  virtual void setFrame(ui::Rect frame) = 0;
};

// A web view holding one page.
class CelebrationPage {
 public:
  virtual ~CelebrationPage() = default;
  // Evaluates a script; its result and errors are ignored.
  virtual void evaluate(const std::string& script) = 0;
  // Moves the web view out of whatever holds it into `host` (made by the same pages).
  virtual void showIn(CelebrationHost& host) = 0;
  // Stops loading and lets the view go; no callback comes after it returns.
  virtual void close() = 0;
};

// What a page reports to its player.
struct CelebrationPageEvents {
  std::function<void(const platform::json::Json& body)> message;  // posted to "ember"
  std::function<void(const std::string& reason)> failed;          // a navigation or the process
};

// Makes web views. `fontScript` runs at document start in the main frame; the page file is
// loaded with read access to `readAccess`.
class CelebrationPages {
 public:
  virtual ~CelebrationPages() = default;
  virtual std::unique_ptr<CelebrationPage> open(const std::filesystem::path& page,
                                                const std::filesystem::path& readAccess,
                                                const std::string& fontScript,
                                                CelebrationPageEvents events) = 0;
  // A host in the window of the views whose environment this is; none where those views are
  // in no window that can hold one (drawn to a picture, or in tests).
  virtual std::shared_ptr<CelebrationHost> host(const ui::EnvironmentValues& environment) = 0;
};

// What the page plays haptics with: given the started scene's beats, it plays a cue's piece
// when the page reaches it, and a click on a hit when the scene had no usable beats.
class CelebrationFeel {
 public:
  virtual ~CelebrationFeel() = default;
  virtual void prepare(const std::string& scene, const std::optional<std::string>& tier,
                       const std::vector<EmberBeat>& beats) = 0;
  virtual bool hasBeats() const = 0;
  virtual void playCue(std::int64_t index) = 0;
  virtual void playHitClick() = 0;
  virtual void stop() = 0;
};

// The words of the started scene.
struct CelebrationWords {
  std::string head, line, key;
  bool operator==(const CelebrationWords&) const = default;
};

struct CelebrationSmoothness {
  double fps = 0;
  std::int64_t frames = 0, slow = 0;
  double worstMs = 0, drawAvgMs = 0, drawWorstMs = 0;
  bool operator==(const CelebrationSmoothness&) const = default;
};

// The CSS font-face rules of the kit's faces the page may use, as the document-start script
// that adds them to the page (the rules as a JSON string, so no file name can end it early).
std::string celebrationFontScript(const std::filesystem::path& fontsFolder);

class EmberCelebration : public ui::Observable {
 public:
  struct Environment {
    CelebrationPages& pages;
    // The page file, or nothing when the bundle lacks it.
    std::optional<std::filesystem::path> page = std::nullopt;
    std::string fontScript = {};
    // The scene's words in the in-app language and its language tag.
    std::function<std::map<std::string, std::string>(std::optional<long long> day)> labels = {};
    std::function<std::vector<std::string>()> weekdays = {};
    std::function<std::string()> language = {};
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
    platform::Logger log;
  };

  explicit EmberCelebration(Environment environment);
  ~EmberCelebration() override;

  void warm();
  void play(CelebrationRequest request);
  void rest();
  void letGoWhenFree();
  void letGo();
  // A view shows the page in `host` (none: it counts, showing nothing) / no longer does.
  // The web view moves into the host attached last and stays there when it detaches.
  void attach(const std::shared_ptr<CelebrationHost>& host);
  void detach(const CelebrationHost* host);
  std::shared_ptr<CelebrationHost> makeHost(const ui::EnvironmentValues& environment) {
    return env_.pages.host(environment);
  }
  void setFeel(CelebrationFeel* feel) { feel_ = feel; }

  bool ready() const { return ready_; }
  std::optional<std::chrono::nanoseconds> readyAfter() const { return readyAfter_; }
  const std::optional<std::string>& sceneID() const { return sceneID_; }
  const std::optional<std::string>& sceneName() const { return sceneName_; }
  const std::optional<CelebrationWords>& words() const { return words_; }
  int hits() const { return hits_; }
  bool resting() const { return resting_; }
  const std::optional<CelebrationSmoothness>& smoothness() const { return smoothness_; }
  bool failed() const { return failed_; }
  bool hasPage() const { return page_ != nullptr; }
  int shownBy() const { return shownBy_; }

 private:
  void build();
  void send(const CelebrationRequest& request);
  void handle(const platform::json::Json& body);
  void fail(const std::string& reason);
  template <class T>
  void publish(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    notifyChanged();
  }

  Environment env_;
  bool ready_ = false;
  std::optional<std::chrono::nanoseconds> readyAfter_;
  std::optional<std::string> sceneID_, sceneName_;
  std::optional<CelebrationWords> words_;
  int hits_ = 0;
  bool resting_ = false;
  std::optional<CelebrationSmoothness> smoothness_;
  bool failed_ = false;

  CelebrationFeel* feel_ = nullptr;
  std::unique_ptr<CelebrationPage> page_;
  std::optional<CelebrationRequest> pending_;
  std::optional<std::chrono::steady_clock::time_point> loadingSince_;
  int shownBy_ = 0;
  bool releaseWhenFree_ = false;
  std::weak_ptr<CelebrationHost> host_;
  // Callbacks of a page let go, or of a player gone, find this empty.
  std::shared_ptr<EmberCelebration*> self_;
};

}  // namespace MarvaneEmber
