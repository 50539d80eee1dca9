#pragma once

// A service of a test's own on a (private) bus: a connection that serves objects under a name and
// answers on a thread of its own until the object ends. Declare it after the fields its handlers
// read, so that it starts last and stops first:
//
//   class StandInDaemon {
//     std::string profile_ = "balanced";
//     platform::fixtures::BusService service_{address, "net.hadess.PowerProfiles",
//         {{"/net/hadess/PowerProfiles", "net.hadess.PowerProfiles", kTable, this}}};
//   };

#include <systemd/sd-bus.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbus/bus_calls.hpp"
#include "platform/dbus/bus_connection.hpp"

namespace platform::fixtures {

class BusService {
 public:
  struct Object {
    const char* path;
    const char* interface;
    const sd_bus_vtable* table;
    void* userdata;
  };

  BusService(const std::string& address, const char* name, std::initializer_list<Object> objects) {
    auto opened = dbus::BusConnection::open({.address = address});
    if (!opened) return;
    bus_ = std::move(opened).value();
    started_ = bus_->withBus([&](sd_bus* bus) {
      for (const auto& object : objects) {
        if (sd_bus_add_object_vtable(bus, slots_.add(), object.path, object.interface, object.table,
                                     object.userdata) < 0) {
          return false;
        }
      }
      return sd_bus_request_name(bus, name, 0) >= 0;
    });
    if (started_) bus_->start({});
  }
  ~BusService() {
    if (bus_) bus_->stop();
    slots_.clear();
  }
  BusService(const BusService&) = delete;
  BusService& operator=(const BusService&) = delete;

  bool started() const { return started_; }

  // Runs `use` with the service's bus (to send a signal), then flushes what it sent.
  template <class Use>
  void withBus(Use&& use) {
    bus_->withBus([&](sd_bus* bus) {
      use(bus);
      sd_bus_flush(bus);
    });
  }

 private:
  std::unique_ptr<dbus::BusConnection> bus_;
  dbus::Slots slots_;
  bool started_ = false;
};

}  // namespace platform::fixtures
