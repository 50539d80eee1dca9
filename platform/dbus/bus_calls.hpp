#pragma once

// Helpers for the .cpp files of the layers that use sd-bus: a call's reply and error freed with
// one object, slots released together, property reads and the reading of a PropertiesChanged
// signal. Included only by .cpp files: it brings in <systemd/sd-bus.h>.

#include <systemd/sd-bus.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::dbus {

// The reply and error of one method call, freed with the object:
//   Call call;
//   const int r = sd_bus_call_method(bus, ..., &call.error, &call.reply, "s", text);
//   if (r < 0) log(call.why(r));
struct Call {
  Call() = default;
  ~Call();
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  // Why the call failed: the peer's error message, else the text of the errno.
  std::string why(int negativeErrno) const;

  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
};

// Matches and objects added to a bus, released together (before the bus closes).
class Slots {
 public:
  Slots() = default;
  ~Slots() { clear(); }
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;

  // A place for one more slot: sd_bus_match_signal(bus, slots.add(), ...).
  sd_bus_slot** add();
  void clear();

 private:
  std::vector<sd_bus_slot*> slots_;
};

// Sends `call` (a method call made with sd_bus_message_new_method_call) and hands its reply, or
// the error that took its place, to `replied` on the bus's thread; `timeoutSeconds` 0 keeps the
// bus's time-out. Once the bus closes, a reply still pending never comes: `replied` is dropped
// unrun. Returns sd-bus's negative errno when the call cannot be sent (`replied` never runs).
int callAsync(sd_bus* bus, sd_bus_message* call, double timeoutSeconds,
              std::function<void(sd_bus_message* reply)> replied);

// A property of a remote object, read with Properties.Get; nothing when the call fails or the
// property has another type.
std::optional<bool> readBoolProperty(sd_bus* bus, const char* destination, const char* path,
                                     const char* interface, const char* property);
std::optional<std::string> readStringProperty(sd_bus* bus, const char* destination,
                                              const char* path, const char* interface,
                                              const char* property);

// A PropertiesChanged signal: whose properties changed, and the new values of those that are
// booleans or strings (others, and the names of properties that changed without a value, are
// skipped).
struct ChangedProperties {
  std::string interface;
  std::map<std::string, std::variant<bool, std::string>> values;
};
std::optional<ChangedProperties> readChangedProperties(sd_bus_message* signal);

}  // namespace platform::dbus
