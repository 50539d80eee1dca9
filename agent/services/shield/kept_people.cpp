#include "agent/services/shield/kept_people.hpp"

namespace MacAIShield {

namespace {
// The bound of ScreenPrint::matches a display passed over as unchanged meets.
constexpr double kPeopleSameScreen = 1.5;
}  // namespace

void KeptPeople::beginLook(std::uint64_t printEpoch) {
  if (printEpoch != epoch_) kept_.clear();
  epoch_ = printEpoch;
}

std::optional<std::vector<ShieldRect>> KeptPeople::reuse(std::uint32_t display,
                                                         const std::optional<ScreenPrint>& print) {
  const auto found = kept_.find(display);
  if (!print || found == kept_.end()) return std::nullopt;
  Kept& kept = found->second;
  if (kept.reuses >= mostReuses_ || !print->matches(kept.print, kPeopleSameScreen))
    return std::nullopt;
  ++kept.reuses;
  return kept.boxes;
}

void KeptPeople::keep(std::uint32_t display, const std::optional<ScreenPrint>& print,
                      std::vector<ShieldRect> boxes) {
  if (!print) {
    kept_.erase(display);
    return;
  }
  kept_[display] = {*print, std::move(boxes), 0};
}

}  // namespace MacAIShield
