#include "lib/policy/unlock_lock.hpp"

namespace MacPolicy {

const UnlockLock UnlockLock::none{};

}  // namespace MacPolicy
