#include "lib/health/app_keeping.hpp"

namespace MacHealth {

AppKeeping::Step AppKeeping::step(std::optional<std::int64_t> installed, bool installedTrusted,
                                  std::optional<std::int64_t> kept, bool lockHolds) {
  if (!installed) {
    if (!lockHolds) return Step::nothing;
    return kept ? Step::restore : Step::cantRestore;
  }
  // An untrusted bundle is never copied: the kept copy must stay genuine.
  if (!installedTrusted) return Step::nothing;
  if (!kept || *kept < *installed) return Step::refreshCopy;
  return Step::nothing;
}

}  // namespace MacHealth
