#pragma once

// The tamper events the guardian found and the extension has not yet taken,
// oldest first, at most 100. They live in a file only root can read or
// write, rewritten whole at every change, so an event survives the
// extension being away, a restart and a crash until the extension took it.
// Used from the guardian's main queue only.
//
//   Outbox outbox(file, clock, log);
//   outbox.add(MacHealth::TamperEvent::appDeleted);
//   outbox.flush(reader, PolicyReader::kTimeoutSeconds);

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "guardian/daemon/policy_reader.hpp"
#include "lib/health/heartbeat.hpp"
#include "lib/health/tamper_event.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"

namespace guardian {

class Outbox {
 public:
  static constexpr std::size_t kLimit = 100;
  static constexpr std::string_view kFileName = "guardian-outbox.json";
  static constexpr std::size_t kMaxFileSize = 1024 * 1024;

  // Takes the events a previous run left in `file`. A file that is not the
  // guardian's own (not root's alone) or does not decode is moved aside
  // (platform/fs/move_aside.hpp: "<name>.damaged", "-2" ...) and the outbox
  // starts empty.
  Outbox(std::filesystem::path file, const platform::Clock& clock, platform::Logger log);

  // Queues an event stamped now; beyond 100 the oldest go.
  void add(MacHealth::TamperEvent kind, std::optional<std::string> detail = std::nullopt);

  // Hands every pending event over and keeps those the extension did not
  // take. True when nothing is left pending.
  bool flush(PolicyReader& reader, double timeoutSeconds);

  const std::vector<MacHealth::Heartbeat::Event>& pending() const { return pending_; }

 private:
  void load();
  void save();

  std::filesystem::path file_;
  const platform::Clock& clock_;
  platform::Logger log_;
  std::vector<MacHealth::Heartbeat::Event> pending_;
};

}  // namespace guardian
