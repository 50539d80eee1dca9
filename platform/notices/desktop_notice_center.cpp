#include "platform/notices/desktop_notice_center.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/dbus/bus_calls.hpp"
#include "platform/dbus/bus_connection.hpp"

namespace platform::notices {
namespace {

constexpr const char* kServer = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr double kCallTimeoutSeconds = 5;

// The server's urgency levels.
std::uint8_t urgencyOf(InterruptionLevel level) {
  switch (level) {
    case InterruptionLevel::passive:
      return 0;
    case InterruptionLevel::critical:
      return 2;
    case InterruptionLevel::active:
    case InterruptionLevel::timeSensitive:
      break;
  }
  return 1;
}

// The server's reasons for closing a notice (1 to 4).
CloseReason closeReasonOf(std::uint32_t reason) {
  switch (reason) {
    case 1:
      return CloseReason::expired;
    case 2:
      return CloseReason::dismissed;
    case 3:
      return CloseReason::withdrawn;
    default:
      return CloseReason::other;
  }
}

std::optional<std::string> errorOf(sd_bus_message* reply) {
  if (!sd_bus_message_is_method_error(reply, nullptr)) return std::nullopt;
  const sd_bus_error* error = sd_bus_message_get_error(reply);
  return std::string(error && error->message ? error->message : "the server refused");
}

// What the notice of a request is on the server.
struct Shown {
  std::uint32_t serverId;
  std::string categoryIdentifier;
  // The connection of the server that showed it: only its answers about the notice count
  // (any program on the bus can send a signal straight to ours).
  std::string server;
};

bool sentBy(sd_bus_message* signal, const Shown& notice) {
  const char* sender = sd_bus_message_get_sender(signal);
  return sender != nullptr && notice.server == sender;
}

}  // namespace

class DesktopNoticeCenter::Bus {
 public:
  Bus(const Options& options, Handlers handlers, DesktopNoticeCenter& center)
      : options_(options), handlers_(std::move(handlers)), center_(center) {}

  ~Bus() {
    if (connection_) connection_->stop();
    slots_.clear();
  }

  // Connects and subscribes to the server's signals; the reason when that fails.
  std::optional<std::string> open() {
    auto opened = dbus::BusConnection::open({.bus = dbus::Bus::session,
                                             .address = options_.busAddress,
                                             .callTimeoutSeconds = kCallTimeoutSeconds});
    if (!opened) return opened.error();
    connection_ = std::move(opened).value();
    const int r = connection_->withBus([&](sd_bus* bus) {
      int r = sd_bus_match_signal(bus, slots_.add(), kServer, kPath, kInterface, "ActionInvoked",
                                  &Bus::onActionInvoked, this);
      if (r >= 0) {
        r = sd_bus_match_signal(bus, slots_.add(), kServer, kPath, kInterface, "NotificationClosed",
                                &Bus::onClosed, this);
      }
      return r;
    });
    if (r < 0) return "subscribing: " + dbus::errorText(r);
    connection_->start([this](const std::string& why) {
      center_.logger_.error("notices: the bus failed: %{public}s", {logPublic(why)});
    });
    return std::nullopt;
  }

  void authorization(AuthorizationDone done) {
    const int r = connection_->withBus([&](sd_bus* bus) {
      sd_bus_message* call = nullptr;
      int r = sd_bus_message_new_method_call(bus, &call, kServer, kPath, kInterface,
                                             "GetServerInformation");
      if (r >= 0) {
        r = dbus::callAsync(bus, call, 0, [this, done](sd_bus_message* reply) {
          const auto answer =
              errorOf(reply) ? Authorization::notAuthorized : Authorization::authorized;
          center_.complete([done, answer] { done(answer); });
        });
      }
      sd_bus_message_unref(call);
      return r;
    });
    if (r < 0) center_.complete([done] { done(Authorization::notAuthorized); });
  }

  void add(const NoticeRequest& request, const std::vector<NoticeAction>& actions, AddDone done) {
    const int r = connection_->withBus([&](sd_bus* bus) {
      sd_bus_message* call = nullptr;
      int r = notifyCall(bus, request, actions, &call);
      if (r >= 0) {
        r = dbus::callAsync(
            bus, call, 0,
            [this, identifier = request.identifier, category = request.content.categoryIdentifier,
             done](sd_bus_message* reply) { shown(reply, identifier, category, done); });
      }
      sd_bus_message_unref(call);
      return r;
    });
    if (r < 0 && done) {
      center_.complete([done, why = dbus::errorText(r)] { done(why); });
    }
  }

 private:
  // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
  int notifyCall(sd_bus* bus, const NoticeRequest& request,
                 const std::vector<NoticeAction>& actions, sd_bus_message** call) {
    const auto it = shown_.find(request.identifier);
    const std::uint32_t replaces = it == shown_.end() ? 0 : it->second.serverId;
    const auto& content = request.content;
    int r = sd_bus_message_new_method_call(bus, call, kServer, kPath, kInterface, "Notify");
    if (r >= 0) {
      r = sd_bus_message_append(*call, "susss", options_.appName.c_str(), replaces,
                                options_.appIcon.c_str(), content.title.c_str(),
                                content.body.c_str());
    }
    if (r >= 0) r = sd_bus_message_open_container(*call, 'a', "s");
    // The notice itself answers as the default action; the server shows no button for it.
    if (r >= 0) r = sd_bus_message_append(*call, "ss", NoticeResponse::kDefaultAction.data(), "");
    for (const auto& action : actions) {
      if (r >= 0) {
        r = sd_bus_message_append(*call, "ss", action.identifier.c_str(), action.title.c_str());
      }
    }
    if (r >= 0) r = sd_bus_message_close_container(*call);
    if (r >= 0) r = appendHints(*call, content);
    if (r >= 0) r = sd_bus_message_append(*call, "i", -1);
    return r;
  }

  int appendHints(sd_bus_message* call, const NoticeContent& content) {
    int r = sd_bus_message_open_container(call, 'a', "{sv}");
    if (r >= 0) {
      r = sd_bus_message_append(call, "{sv}", "urgency", "y", urgencyOf(content.interruptionLevel));
    }
    if (r >= 0) {
      r = sd_bus_message_append(call, "{sv}", "suppress-sound", "b", content.sound ? 0 : 1);
    }
    if (r >= 0 && !options_.desktopEntry.empty()) {
      r = sd_bus_message_append(call, "{sv}", "desktop-entry", "s", options_.desktopEntry.c_str());
    }
    if (r >= 0) r = sd_bus_message_close_container(call);
    return r;
  }

  // The server's answer to Notify: the notice's number, kept for its answers and replacements.
  void shown(sd_bus_message* reply, const std::string& identifier, const std::string& category,
             const AddDone& done) {
    auto error = errorOf(reply);
    std::uint32_t id = 0;
    if (!error && sd_bus_message_read(reply, "u", &id) < 0) error = "an answer without a number";
    if (!error) {
      if (const auto it = shown_.find(identifier); it != shown_.end()) {
        requests_.erase(it->second.serverId);
      }
      const char* server = sd_bus_message_get_sender(reply);
      shown_[identifier] =
          Shown{.serverId = id, .categoryIdentifier = category, .server = server ? server : ""};
      requests_[id] = identifier;
    }
    if (done) center_.complete([done, error] { done(error); });
  }

  // The request whose notice has this number on the server; nothing for another application's.
  const std::string* requestOf(std::uint32_t id) const {
    const auto it = requests_.find(id);
    return it == requests_.end() ? nullptr : &it->second;
  }

  static int onActionInvoked(sd_bus_message* signal, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    std::uint32_t id = 0;
    const char* action = nullptr;
    if (sd_bus_message_read(signal, "us", &id, &action) < 0) return 0;
    const auto* request = bus.requestOf(id);
    if (!request || !bus.handlers_.answered) return 0;
    const Shown& notice = bus.shown_.at(*request);
    if (!sentBy(signal, notice)) return bus.refuse(signal, "ActionInvoked");
    NoticeResponse response{.requestIdentifier = *request,
                            .categoryIdentifier = notice.categoryIdentifier,
                            .actionIdentifier = action};
    bus.center_.complete([answered = bus.handlers_.answered, response = std::move(response)] {
      answered(response);
    });
    return 0;
  }

  static int onClosed(sd_bus_message* signal, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    std::uint32_t id = 0, reason = 0;
    if (sd_bus_message_read(signal, "uu", &id, &reason) < 0) return 0;
    const auto* request = bus.requestOf(id);
    if (!request) return 0;
    if (!sentBy(signal, bus.shown_.at(*request))) return bus.refuse(signal, "NotificationClosed");
    NoticeClosed closed{.requestIdentifier = *request, .reason = closeReasonOf(reason)};
    bus.shown_.erase(*request);
    bus.requests_.erase(id);
    if (bus.handlers_.closed) {
      bus.center_.complete(
          [handler = bus.handlers_.closed, closed = std::move(closed)] { handler(closed); });
    }
    return 0;
  }

  int refuse(sd_bus_message* signal, const char* member) {
    const char* sender = sd_bus_message_get_sender(signal);
    center_.logger_.error("notices: %{public}s from %{public}s, not the server, is ignored",
                          {logPublic(member), logPublic(sender ? sender : "nobody")});
    return 0;
  }

  const Options& options_;
  const Handlers handlers_;
  DesktopNoticeCenter& center_;
  std::unique_ptr<dbus::BusConnection> connection_;
  dbus::Slots slots_;
  // Touched only on the bus's thread or under `withBus`.
  std::map<std::string, Shown> shown_;
  std::map<std::uint32_t, std::string> requests_;
};

DesktopNoticeCenter::DesktopNoticeCenter(Logger logger, Executor& queue, Options options)
    : logger_(std::move(logger)),
      options_(std::move(options)),
      completions_(queue, [](const std::function<void()>& task) { task(); }) {}

DesktopNoticeCenter::~DesktopNoticeCenter() { stop(); }

void DesktopNoticeCenter::setCategories(std::vector<NoticeCategory> categories) {
  std::lock_guard guard(mutex_);
  categories_.clear();
  for (auto& category : categories) {
    auto identifier = category.identifier;
    categories_.insert_or_assign(std::move(identifier), std::move(category));
  }
}

bool DesktopNoticeCenter::start(Handlers handlers) {
  if (bus_) return false;
  auto bus = std::make_unique<Bus>(options_, std::move(handlers), *this);
  if (const auto failure = bus->open()) {
    logger_.error("notices: none can be shown (%{public}s)", {logPublic(*failure)});
    return false;
  }
  bus_ = std::move(bus);
  return true;
}

void DesktopNoticeCenter::stop() {
  completions_.close();
  bus_.reset();
}

void DesktopNoticeCenter::authorization(AuthorizationDone done) {
  if (!bus_) {
    complete([done] { done(Authorization::notAuthorized); });
    return;
  }
  bus_->authorization(std::move(done));
}

void DesktopNoticeCenter::add(NoticeRequest request, AddDone done) {
  if (!bus_) {
    if (done) complete([done] { done(std::string("no session bus")); });
    return;
  }
  std::vector<NoticeAction> actions;
  {
    std::lock_guard guard(mutex_);
    const auto it = categories_.find(request.content.categoryIdentifier);
    if (it != categories_.end()) actions = it->second.actions;
  }
  bus_->add(request, actions, std::move(done));
}

void DesktopNoticeCenter::complete(std::function<void()> task) {
  completions_.send(std::move(task));
}

}  // namespace platform::notices
