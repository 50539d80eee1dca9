#pragma once

// Notices that the main application's bundle has vanished from its place and
// stayed away for a grace minute (a deletion), and that it came back, without
// reporting a short absence such as an update in progress. Times are seconds
// on the caller's clock (the network extension uses a monotonic clock).

#include <optional>
#include <variant>

namespace MacHealth {

struct AppPresence {
  // How long the bundle must stay missing before it counts as deleted.
  static constexpr double grace = 60.0;

  // What the caller does next.
  class Step {
   public:
    // Look again at this time.
    struct LookAgain {
      double at = 0;
      friend bool operator==(const LookAgain&, const LookAgain&) = default;
    };
    struct Nothing {
      friend bool operator==(const Nothing&, const Nothing&) = default;
    };
    // Report the deletion.
    struct Deleted {
      friend bool operator==(const Deleted&, const Deleted&) = default;
    };
    // Report that the bundle is back.
    struct Back {
      friend bool operator==(const Back&, const Back&) = default;
    };
    using Value = std::variant<LookAgain, Nothing, Deleted, Back>;

    Step(Value value) : value_(value) {}  // NOLINT: a case is a step

    static Step lookAgain(double at) { return Step(LookAgain{at}); }
    static Step nothing() { return Step(Nothing{}); }
    static Step deleted() { return Step(Deleted{}); }
    static Step back() { return Step(Back{}); }

    const Value& value() const { return value_; }
    template <class T>
    bool is() const {
      return std::holds_alternative<T>(value_);
    }
    // The time to look again, or nothing for the other cases.
    std::optional<double> lookAgainAt() const;

    friend bool operator==(const Step&, const Step&) = default;

   private:
    Value value_;
  };

  // When the bundle was first seen missing in the current absence.
  std::optional<double> goneSince = std::nullopt;
  // The current absence has been reported as a deletion.
  bool reported = false;

  // One look: whether the bundle is present now, whether an update of the
  // application is under way, and the time. An update holds off the report
  // but the absence keeps counting from its first sighting.
  Step step(bool present, bool updating, double now);

  friend bool operator==(const AppPresence&, const AppPresence&) = default;
};

}  // namespace MacHealth
