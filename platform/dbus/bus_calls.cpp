/*
 * Puts C++ ownership and optional results around sd-bus calls. Call and Slots release in their
 * destructors what sd-bus stored through their pointers, whereas callAsync hands its callback over
 * to the bus. The property readers block for the answer and fold a failure into an empty optional.
 * Nothing here locks, so with a BusConnection these calls belong inside withBus or a callback on
 * its thread.
 */
#include "platform/dbus/bus_calls.hpp"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/dbus/bus_connection.hpp"

namespace platform::dbus {

Call::~Call() {
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
}

std::string Call::why(int negativeErrno) const {
  return error.message ? std::string(error.message) : errorText(negativeErrno);
}

sd_bus_slot** Slots::add() {
  // The returned pointer aims into the vector, so it must be filled before the next add() or
  // clear(): growth may move the elements. An entry whose registration failed stays null, which
  // the unref in clear() accepts.
  slots_.push_back(nullptr);
  return &slots_.back();
}

void Slots::clear() {
  for (sd_bus_slot* slot : slots_) sd_bus_slot_unref(slot);
  slots_.clear();
}

int callAsync(sd_bus* bus, sd_bus_message* call, double timeoutSeconds,
              std::function<void(sd_bus_message* reply)> replied) {
  using Replied = std::function<void(sd_bus_message*)>;
  auto* owned = new Replied(std::move(replied));
  sd_bus_slot* slot = nullptr;
  const auto timeout = static_cast<std::uint64_t>(timeoutSeconds * 1e6);
  const int r = sd_bus_call_async(
      bus, &slot, call,
      [](sd_bus_message* reply, void* userdata, sd_bus_error*) {
        (*static_cast<Replied*>(userdata))(reply);
        return 0;
      },
      owned, timeout);
  // No slot exists to own the callback yet, so it is deleted here; after this point only the
  // destroy callback may delete it.
  if (r < 0) {
    delete owned;
    return r;
  }
  // The bus keeps the slot until the reply came or the bus closed, then frees the callback.
  sd_bus_slot_set_destroy_callback(slot,
                                   [](void* userdata) { delete static_cast<Replied*>(userdata); });
  // Floating makes the bus hold the slot, so the unref below drops just the local reference.
  // Unreferencing first would free the slot and cancel the pending call.
  sd_bus_slot_set_floating(slot, 1);
  sd_bus_slot_unref(slot);
  return 0;
}

std::optional<bool> readBoolProperty(sd_bus* bus, const char* destination, const char* path,
                                     const char* interface, const char* property) {
  Call call;
  // sd-bus stores a 'b' as an int, so a bool here would be too small.
  int value = 0;
  if (sd_bus_get_property_trivial(bus, destination, path, interface, property, &call.error, 'b',
                                  &value) < 0) {
    return std::nullopt;
  }
  return value != 0;
}

std::optional<std::string> readStringProperty(sd_bus* bus, const char* destination,
                                              const char* path, const char* interface,
                                              const char* property) {
  Call call;
  char* value = nullptr;
  if (sd_bus_get_property_string(bus, destination, path, interface, property, &call.error, &value) <
      0) {
    return std::nullopt;
  }
  std::string text(value);
  std::free(value);
  return text;
}

namespace {

// Reads one dictionary entry's variant: a boolean or a string, else skips it.
int readChangedValue(sd_bus_message* signal, const char* name, ChangedProperties& changed) {
  char type = 0;
  const char* contents = nullptr;
  // For a variant, contents is the signature of the value inside. Whatever the branch, the variant
  // must be consumed, or leaving the entry in readChangedProperties fails.
  int r = sd_bus_message_peek_type(signal, &type, &contents);
  if (r < 0) return r;
  const std::string signature = contents ? contents : "";
  if (signature == "b") {
    int value = 0;
    r = sd_bus_message_read(signal, "v", "b", &value);
    if (r >= 0) changed.values[name] = value != 0;
  } else if (signature == "s") {
    const char* value = nullptr;
    r = sd_bus_message_read(signal, "v", "s", &value);
    if (r >= 0) changed.values[name] = std::string(value);
  } else {
    r = sd_bus_message_skip(signal, "v");
  }
  return r;
}

}  // namespace

std::optional<ChangedProperties> readChangedProperties(sd_bus_message* signal) {
  ChangedProperties changed;
  const char* interface = nullptr;
  if (sd_bus_message_read(signal, "s", &interface) < 0) return std::nullopt;
  changed.interface = interface;
  if (sd_bus_message_enter_container(signal, 'a', "{sv}") < 0) return std::nullopt;
  for (;;) {
    // Entering gives 0 at the array's end, so an empty array yields an empty map, not a failure.
    int r = sd_bus_message_enter_container(signal, 'e', "sv");
    if (r < 0) return std::nullopt;
    if (r == 0) break;
    const char* name = nullptr;
    if (sd_bus_message_read(signal, "s", &name) < 0) return std::nullopt;
    if (readChangedValue(signal, name, changed) < 0) return std::nullopt;
    if (sd_bus_message_exit_container(signal) < 0) return std::nullopt;
  }
  if (sd_bus_message_exit_container(signal) < 0) return std::nullopt;
  return changed;
}

}  // namespace platform::dbus
