#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/clock/clock.hpp"

namespace platform {

// The machine's clocks on Linux: the wall clock is CLOCK_REALTIME, the
// continuous clock is CLOCK_BOOTTIME and the boot session id is the kernel's
// boot id, read once at construction (it cannot change while a process runs).
class SystemClock final : public Clock {
 public:
  static constexpr const char* kBootIdPath = "/proc/sys/kernel/random/boot_id";

  class Failure : public std::runtime_error {
   public:
    enum class Kind { bootIdUnreadable, bootIdEmpty };
    Failure(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

   private:
    Kind kind_;
  };

  // Throws Failure when the boot id cannot be read or is blank: without it a
  // stored reading of an earlier boot could pass for one of this boot.
  explicit SystemClock(const std::filesystem::path& bootIdPath = kBootIdPath);

  Date now() const override;
  double continuousSeconds() const override;
  std::string bootSessionId() const override;

 private:
  std::string bootId_;
};

}  // namespace platform
