#pragma once

// The login manager (logind) as a test plays it on a private bus: it owns
// "org.freedesktop.login1", answers Inhibit with the write end of a pipe (the lock counts as
// released when the read end sees the end of the pipe), serves one session object with the Active
// and LockedHint properties, and sends the signals the test asks for.
//
//   platform::fixtures::PrivateBus bus;
//   platform::fixtures::StandInLoginManager manager(bus.address());
//   manager.emitManager("PrepareForSleep", true);
//   manager.setLockedHint(true);        // PropertiesChanged on the session
//   manager.emitSession("Unlock");

#include <fcntl.h>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "platform/testing/bus_service.hpp"

namespace platform::fixtures {

class StandInLoginManager {
 public:
  static constexpr const char* kSessionId = "7";
  static constexpr const char* kSessionPath = "/org/freedesktop/login1/session/_37";

  explicit StandInLoginManager(const std::string& address)
      : service_(address, "org.freedesktop.login1",
                 {{"/org/freedesktop/login1", "org.freedesktop.login1.Manager", kManager, this},
                  {kSessionPath, "org.freedesktop.login1.Session", kSession, this}}) {}
  ~StandInLoginManager() {
    for (const int fd : readEnds_) ::close(fd);
  }
  StandInLoginManager(const StandInLoginManager&) = delete;
  StandInLoginManager& operator=(const StandInLoginManager&) = delete;

  bool started() const { return service_.started(); }

  int locksGiven() {
    std::lock_guard guard(mutex_);
    return static_cast<int>(readEnds_.size());
  }
  std::string lastWhat() {
    std::lock_guard guard(mutex_);
    return lastWhat_ + "/" + lastMode_;
  }
  // Whether the n-th lock given is still held by the client.
  bool lockHeld(int n) {
    std::lock_guard guard(mutex_);
    pollfd p{readEnds_.at(static_cast<std::size_t>(n)), POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

  // A boolean signal of the manager ("PrepareForSleep", "PrepareForShutdown").
  void emitManager(const char* member, bool value) {
    service_.withBus([&](sd_bus* bus) {
      sd_bus_emit_signal(bus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", member,
                         "b", value ? 1 : 0);
    });
  }
  // A signal of the session without arguments ("Lock", "Unlock").
  void emitSession(const char* member) {
    service_.withBus([&](sd_bus* bus) {
      sd_bus_emit_signal(bus, kSessionPath, "org.freedesktop.login1.Session", member, "");
    });
  }
  void setActive(bool active) { change(active_, active, "Active"); }
  void setLockedHint(bool locked) { change(lockedHint_, locked, "LockedHint"); }

 private:
  void change(int& field, bool value, const char* property) {
    service_.withBus([&](sd_bus* bus) {
      field = value ? 1 : 0;
      sd_bus_emit_properties_changed(bus, kSessionPath, "org.freedesktop.login1.Session", property,
                                     nullptr);
    });
  }

  static int inhibit(sd_bus_message* call, void* self, sd_bus_error*) {
    auto& manager = *static_cast<StandInLoginManager*>(self);
    const char *what = nullptr, *who = nullptr, *why = nullptr, *mode = nullptr;
    if (sd_bus_message_read(call, "ssss", &what, &who, &why, &mode) < 0) return -EINVAL;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -errno;
    {
      std::lock_guard guard(manager.mutex_);
      manager.readEnds_.push_back(ends[0]);
      manager.lastWhat_ = what;
      manager.lastMode_ = mode;
    }
    const int r = sd_bus_reply_method_return(call, "h", ends[1]);
    ::close(ends[1]);
    return r;
  }
  static int sessionByPid(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "o", kSessionPath);
  }
  static int sessionById(sd_bus_message* call, void*, sd_bus_error* error) {
    const char* id = nullptr;
    if (sd_bus_message_read(call, "s", &id) < 0) return -EINVAL;
    if (std::string(id) != kSessionId) {
      return sd_bus_error_set(error, "org.freedesktop.login1.NoSuchSession", "no such session");
    }
    return sd_bus_reply_method_return(call, "o", kSessionPath);
  }

  static int readActive(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                        void* self, sd_bus_error*) {
    return sd_bus_message_append(reply, "b", static_cast<StandInLoginManager*>(self)->active_);
  }
  static int readLockedHint(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                            void* self, sd_bus_error*) {
    return sd_bus_message_append(reply, "b", static_cast<StandInLoginManager*>(self)->lockedHint_);
  }

  static constexpr sd_bus_vtable kManager[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Inhibit", "ssss", "h", &StandInLoginManager::inhibit,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("GetSessionByPID", "u", "o", &StandInLoginManager::sessionByPid,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("GetSession", "s", "o", &StandInLoginManager::sessionById,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("PrepareForSleep", "b", 0),
      SD_BUS_SIGNAL("PrepareForShutdown", "b", 0),
      SD_BUS_VTABLE_END,
  };
  static constexpr sd_bus_vtable kSession[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_PROPERTY("Active", "b", &StandInLoginManager::readActive, 0,
                      SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
      SD_BUS_PROPERTY("LockedHint", "b", &StandInLoginManager::readLockedHint, 0,
                      SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
      SD_BUS_SIGNAL("Lock", "", 0),
      SD_BUS_SIGNAL("Unlock", "", 0),
      SD_BUS_VTABLE_END,
  };

  // Read by the service's thread through the session's property table; written under `withBus`.
  int active_ = 1;
  int lockedHint_ = 0;
  std::mutex mutex_;
  std::vector<int> readEnds_;
  std::string lastWhat_, lastMode_;
  BusService service_;
};

}  // namespace platform::fixtures
