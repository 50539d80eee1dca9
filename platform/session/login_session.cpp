/*
 * Follows a login session over D-Bus and reports what changes in it. LoginSession::start builds a
 * Bus, which connects, subscribes to the signals, reads the starting state and only then starts
 * the connection. Signal handlers edit the shared state through change(), which compares it before
 * and after and sends the differences through the relay to the observer's queue; sleep and wake go
 * straight to the relay. The state belongs to LoginSession and is guarded by its mutex, so it can
 * be read while signals arrive and stays readable after stop() has destroyed the Bus.
 */
#include "platform/session/login_session.hpp"

#include <unistd.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/dbus/bus_calls.hpp"
#include "platform/dbus/bus_connection.hpp"

namespace platform::session {
namespace {

constexpr const char* kLogin = "org.freedesktop.login1";
constexpr const char* kManagerPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";
constexpr const char* kSession = "org.freedesktop.login1.Session";
// The login manager's name for the caller's session, or the user's display session when the
// caller runs outside any.
constexpr const char* kAutoSessionPath = "/org/freedesktop/login1/session/auto";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kPowerSaver = "power-saver";
constexpr double kCallTimeoutSeconds = 5;

// The power profiles daemon under its current name and under the one it had before.
struct ProfilesService {
  const char* name;
  const char* path;
  const char* interface;
};
constexpr ProfilesService kProfilesServices[] = {
    {.name = "org.freedesktop.UPower.PowerProfiles",
     .path = "/org/freedesktop/UPower/PowerProfiles",
     .interface = "org.freedesktop.UPower.PowerProfiles"},
    {.name = "net.hadess.PowerProfiles",
     .path = "/net/hadess/PowerProfiles",
     .interface = "net.hadess.PowerProfiles"},
};

// A boolean's new value in a PropertiesChanged signal (the login manager sends the values).
std::optional<bool> flagIn(const dbus::ChangedProperties& changed, const std::string& name) {
  // A missing property and one that is not a boolean both give nothing, so the caller leaves its
  // field as it was.
  const auto it = changed.values.find(name);
  if (it == changed.values.end()) return std::nullopt;
  if (const auto* flag = std::get_if<bool>(&it->second)) return *flag;
  return std::nullopt;
}

struct SessionPath {
  std::string path;
};

// The object path of a session the manager knows by its id.
Outcome<SessionPath, std::string> sessionPathOf(sd_bus* bus, const std::string& id) {
  dbus::Call call;
  int r = sd_bus_call_method(bus, kLogin, kManagerPath, kManager, "GetSession", &call.error,
                             &call.reply, "s", id.c_str());
  const char* path = nullptr;
  if (r >= 0) r = sd_bus_message_read(call.reply, "o", &path);
  if (r < 0) return Failure{"session " + id + ": " + call.why(r)};
  // `path` points into the reply held by `call`, so it is copied into a string before `call` goes
  // out of scope.
  return SessionPath{path};
}

// The session of this process; else, for a process outside any, the user's display session.
Outcome<SessionPath, std::string> ownSessionPath(sd_bus* bus) {
  dbus::Call call;
  int r = sd_bus_call_method(bus, kLogin, kManagerPath, kManager, "GetSessionByPID", &call.error,
                             &call.reply, "u", static_cast<std::uint32_t>(::getpid()));
  const char* path = nullptr;
  if (r >= 0) r = sd_bus_message_read(call.reply, "o", &path);
  if (r >= 0) return SessionPath{path};
  // The automatic path serves only to learn the session's id. GetSession then turns the id into
  // the session's own object path, which subscribe() uses in its signal matches.
  const auto id = dbus::readStringProperty(bus, kLogin, kAutoSessionPath, kSession, "Id");
  if (!id) return Failure{"no session of this process nor of its user: " + call.why(r)};
  return sessionPathOf(bus, *id);
}

}  // namespace

// Holds everything that lives from start to stop: the connection, the signal subscriptions and the
// relay to the observer. The handlers get a plain pointer to this object, so it must stay at one
// address while the connection runs. It refers to the SharedState of its LoginSession and must not
// outlive it.
class LoginSession::Bus {
 public:
  Bus(Logger logger, Options options, SharedState& shared, Relay<SessionChange> relay)
      : logger_(std::move(logger)),
        options_(std::move(options)),
        shared_(shared),
        relay_(std::move(relay)) {}

  ~Bus() {
    // The order matters. The relay closes first, so signals still being handled send nothing more
    // to the observer; the connection stops next, and only then are the subscriptions released,
    // whose handlers point to this object. `connection_` is null when the bus could not be opened.
    relay_.close();
    if (connection_) connection_->stop();
    slots_.clear();
  }

  // Connects, reads the state and subscribes to its changes; false with the reason logged when
  // the bus cannot be reached.
  bool open() {
    auto opened = dbus::BusConnection::open({.bus = dbus::Bus::system,
                                             .address = options_.busAddress,
                                             .callTimeoutSeconds = kCallTimeoutSeconds});
    if (!opened) return fail(opened.error());
    connection_ = std::move(opened).value();
    const int r = connection_->withBus([&](sd_bus* bus) {
      // Subscribes before reading, so a change made between the two steps still arrives as a
      // signal. If the read already saw that change, the signal makes no difference to the state
      // and nothing is sent.
      const int r = subscribe(bus);
      if (r >= 0) readState(bus);
      return r;
    });
    if (r < 0) return fail("subscribing: " + dbus::errorText(r));
    // Captures a copy of the logger and not `this`, so the handler does not depend on the Bus.
    connection_->start([logger = logger_](const std::string& why) {
      logger.error("session: the bus failed: %{public}s", {logPublic(why)});
    });
    return true;
  }

 private:
  bool fail(const std::string& why) {
    logger_.error("session: not followed (%{public}s)", {logPublic(why)});
    return false;
  }

  // Returns a negative sd-bus error as soon as one match fails; the `r >= 0` tests skip the
  // remaining matches and keep that first error. A missing session is not such an error: the
  // result is 0 and `sessionPath_` stays empty, which readState() takes as a sign to skip the
  // session's flags.
  int subscribe(sd_bus* bus) {
    int r = sd_bus_match_signal(bus, slots_.add(), kLogin, kManagerPath, kManager,
                                "PrepareForSleep", &Bus::onPrepareForSleep, this);
    // Any sender: the daemon may start after us, under a name of its own.
    for (const auto& service : kProfilesServices) {
      if (r >= 0) {
        r = sd_bus_match_signal(bus, slots_.add(), nullptr, service.path, kProperties,
                                "PropertiesChanged", &Bus::onProfileProperties, this);
      }
    }
    if (r < 0) return r;
    const auto path =
        options_.sessionId.empty() ? ownSessionPath(bus) : sessionPathOf(bus, options_.sessionId);
    if (!path) {
      // Sleep and low power are still followed; locked and active keep their defaults.
      logger_.error("session: no login session (%{public}s)", {logPublic(path.error())});
      return 0;
    }
    // Kept as a member because readState() reads the session's properties at this path after
    // subscribing.
    sessionPath_ = path->path;
    r = sd_bus_match_signal(bus, slots_.add(), kLogin, sessionPath_.c_str(), kSession, "Lock",
                            &Bus::onLock, this);
    if (r >= 0) {
      r = sd_bus_match_signal(bus, slots_.add(), kLogin, sessionPath_.c_str(), kSession, "Unlock",
                              &Bus::onUnlock, this);
    }
    if (r >= 0) {
      r = sd_bus_match_signal(bus, slots_.add(), kLogin, sessionPath_.c_str(), kProperties,
                              "PropertiesChanged", &Bus::onSessionProperties, this);
    }
    return r;
  }

  void readState(sd_bus* bus) {
    SessionState state;
    if (!sessionPath_.empty()) {
      // A flag that cannot be read gets the same value as SessionState's default: unlocked and
      // active.
      state.locked = readSessionFlag(bus, "LockedHint").value_or(false);
      state.active = readSessionFlag(bus, "Active").value_or(true);
    }
    state.lowPower = readLowPower(bus);
    // Locked only after the bus calls, so that state() does not wait for them. The starting state
    // is stored without sending any change; an observer hears only of what differs from it later.
    std::lock_guard guard(shared_.mutex);
    shared_.state = state;
  }

  std::optional<bool> readSessionFlag(sd_bus* bus, const char* property) {
    return dbus::readBoolProperty(bus, kLogin, sessionPath_.c_str(), kSession, property);
  }

  // Off when no power profiles daemon answers.
  static bool readLowPower(sd_bus* bus) {
    for (const auto& service : kProfilesServices) {
      const auto profile = dbus::readStringProperty(bus, service.name, service.path,
                                                    service.interface, "ActiveProfile");
      // The first service that answers decides: "balanced" from the first name gives false without
      // asking the second.
      if (profile) return *profile == kPowerSaver;
    }
    return false;
  }

  // Applies an edit to the state and sends the changes it made.
  template <class Edit>
  void change(Edit edit) {
    std::vector<SessionChange> changes;
    {
      // The lock covers the edit and the comparison but not the sending. By the time an observer
      // runs, state() shows the change, and an observer that calls state() does not meet a lock
      // held here. An edit that sets the value already there sends nothing, so a Lock signal
      // followed by LockedHint true gives a single `locked`.
      std::lock_guard guard(shared_.mutex);
      const SessionState before = shared_.state;
      edit(shared_.state);
      changes = changesBetween(before, shared_.state);
    }
    for (const auto change : changes) relay_.send(change);
  }

  static int onLock(sd_bus_message*, void* self, sd_bus_error*) {
    static_cast<Bus*>(self)->change([](SessionState& state) { state.locked = true; });
    return 0;
  }

  static int onUnlock(sd_bus_message*, void* self, sd_bus_error*) {
    static_cast<Bus*>(self)->change([](SessionState& state) { state.locked = false; });
    return 0;
  }

  static int onSessionProperties(sd_bus_message* signal, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    const auto changed = dbus::readChangedProperties(signal);
    // The match selects by path and signal name only, and the same signal serves every interface
    // of the object, so the interface is checked here.
    if (!changed || changed->interface != kSession) return 0;
    const auto locked = flagIn(*changed, "LockedHint");
    const auto active = flagIn(*changed, "Active");
    // Both flags go into one edit: a signal with LockedHint false and Active true sends
    // `unlocked`, then `becameActive`, and both fields are already new when the first is sent.
    bus.change([&](SessionState& state) {
      if (locked) state.locked = *locked;
      if (active) state.active = *active;
    });
    return 0;
  }

  // Serves the matches of both service names, so the interface in the signal tells which entry
  // applies. A signal without ActiveProfile, or with one that is not a string, changes nothing.
  // Should both names report the same switch to "power-saver", the second finds `lowPower` already
  // true and sends nothing.
  static int onProfileProperties(sd_bus_message* signal, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    const auto changed = dbus::readChangedProperties(signal);
    if (!changed) return 0;
    for (const auto& service : kProfilesServices) {
      if (changed->interface != service.interface) continue;
      const auto it = changed->values.find("ActiveProfile");
      const auto* profile =
          it == changed->values.end() ? nullptr : std::get_if<std::string>(&it->second);
      if (!profile) return 0;
      const bool lowPower = *profile == kPowerSaver;
      bus.change([&](SessionState& state) { state.lowPower = lowPower; });
    }
    return 0;
  }

  static int onPrepareForSleep(sd_bus_message* signal, void* self, sd_bus_error*) {
    // An int and not a bool, because sd-bus stores an int for the type "b".
    int sleeping = 0;
    if (sd_bus_message_read(signal, "b", &sleeping) < 0) return 0;
    // Bypasses change(), as SessionState has no field for sleep. The signal carries true before
    // the machine sleeps and false after it wakes.
    static_cast<Bus*>(self)->relay_.send(sleeping ? SessionChange::willSleep : SessionChange::woke);
    return 0;
  }

  Logger logger_;
  Options options_;
  SharedState& shared_;
  Relay<SessionChange> relay_;
  std::unique_ptr<dbus::BusConnection> connection_;
  dbus::Slots slots_;
  std::string sessionPath_;
};

LoginSession::LoginSession(Logger logger, Options options)
    : logger_(std::move(logger)), options_(std::move(options)) {}

// Ends the Bus before the members it refers to, `shared_` above all, are destroyed.
LoginSession::~LoginSession() { stop(); }

SessionState LoginSession::state() const {
  std::lock_guard guard(shared_.mutex);
  return shared_.state;
}

bool LoginSession::start(Executor& queue, Observer observer) {
  // Refuses only while a Bus exists. `bus_` is set after open() has succeeded, so start can be
  // called again after a failure or after stop(); logger and options are copied into the Bus to
  // allow that.
  if (bus_) return false;
  auto bus = std::make_unique<Bus>(logger_, options_, shared_,
                                   Relay<SessionChange>(queue, std::move(observer)));
  if (!bus->open()) return false;
  bus_ = std::move(bus);
  return true;
}

void LoginSession::stop() { bus_.reset(); }

}  // namespace platform::session
