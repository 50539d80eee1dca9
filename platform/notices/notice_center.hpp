#pragma once

// Notices to the user (desktop notifications) with the answers they may give: categories of
// actions kept by us, a notice per request identifier (a newer one with the same identifier
// takes the place of the older), whether notices may be shown at all, and the user's answers and
// the notices' closing handed back on a queue.
//
//   center.setCategories({{.identifier = "in.corvella.marvane.block",
//                          .actions = {{.identifier = "ok", .title = "OK"},
//                                      {.identifier = "help", .title = "I need help",
//                                       .foreground = true}}}});
//   center.start({.answered = [&](const NoticeResponse& r) { ... }});
//   center.authorization([&](Authorization a) {
//     if (a != Authorization::authorized) return;
//     center.add({.identifier = "in.corvella.marvane.block." + uuid,
//                 .content = {.title = "Marvane", .body = body,
//                             .categoryIdentifier = "in.corvella.marvane.block"}},
//                {});
//   });
//
// Answers, closings and completions run on the queue the implementation was given, one at a
// time; none runs once stop() returned. start() and stop() are called by the owner; the rest from
// any thread.
//
// Not to be confused with platform/notify, which posts names without payload between our own
// programs: these notices are for the person at the screen.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::notices {

struct NoticeAction {
  std::string identifier;
  std::string title;
  // Answering it brings the application forward.
  bool foreground = false;
};

// The actions a notice of this category offers, in order.
struct NoticeCategory {
  std::string identifier;
  std::vector<NoticeAction> actions = {};
};

enum class InterruptionLevel { passive, active, timeSensitive, critical };

struct NoticeContent {
  std::string title;
  std::string body;
  // Empty: no category, and no action but the notice itself.
  std::string categoryIdentifier = {};
  // Groups notices where the desktop groups them; ignored where it does not.
  std::string threadIdentifier = {};
  bool sound = false;
  InterruptionLevel interruptionLevel = InterruptionLevel::active;
};

// One notice, shown at once.
struct NoticeRequest {
  // A notice added under the identifier of one still shown takes its place.
  std::string identifier;
  NoticeContent content;
};

enum class Authorization {
  notAuthorized,  // nothing would be shown: no notification server answers
  authorized,
};

// The user answered a notice: with one of its category's actions, or with the notice itself.
struct NoticeResponse {
  static constexpr std::string_view kDefaultAction = "default";

  std::string requestIdentifier;
  std::string categoryIdentifier;
  std::string actionIdentifier;

  bool operator==(const NoticeResponse&) const = default;
};

enum class CloseReason {
  expired,    // its time on screen ran out
  dismissed,  // the user closed it
  withdrawn,  // the application took it back
  other,
};

struct NoticeClosed {
  std::string requestIdentifier;
  CloseReason reason;

  bool operator==(const NoticeClosed&) const = default;
};

class NoticeCenter {
 public:
  struct Handlers {
    std::function<void(const NoticeResponse&)> answered = {};
    std::function<void(const NoticeClosed&)> closed = {};
  };
  using AuthorizationDone = std::function<void(Authorization)>;
  // Nothing when the notice was shown, else why not.
  using AddDone = std::function<void(const std::optional<std::string>& error)>;

  virtual ~NoticeCenter() = default;

  // Replaces the set of categories; notices added later show their category's actions. Any
  // thread.
  virtual void setCategories(std::vector<NoticeCategory> categories) = 0;

  // Connects and starts handing answers and closings to `handlers`. False, with the reason
  // logged, when there is nowhere to show notices: authorization() then answers notAuthorized
  // and add() fails. A second start is refused.
  virtual bool start(Handlers handlers) = 0;

  // Ends the answers and completions; once this returns none runs. Idempotent.
  virtual void stop() = 0;

  // Whether notices can be shown now. Any thread.
  virtual void authorization(AuthorizationDone done) = 0;

  // Shows a notice; `done` (may be empty) says whether it was shown. Any thread.
  virtual void add(NoticeRequest request, AddDone done) = 0;
};

}  // namespace platform::notices
