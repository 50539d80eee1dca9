#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "netext/service/authority_state.hpp"
#include "netext/service/enforced_files.hpp"
#include "netext/service/proposal.hpp"
#include "platform/core/bytes.hpp"
#include "platform/log/logger.hpp"

namespace netext::service {

// Puts a newer signed rule bundle from the main application in force. The bundle is verified
// and parsed with no lock held, and "rules.mvrb" is written before the swap; only the swap of
// the bundle and its snapshot runs under the state lock, so the providers never wait for a
// signature check. Adoptions run one at a time, so the version checked before the swap is
// still the one in force at the swap.
class RuleAdoption {
 public:
  // `files` must outlive the object.
  RuleAdoption(const EnforcedFiles& files, std::vector<platform::Bytes> ruleKeys,
               platform::Logger log);

  // The rules version in force afterwards (0 without a bundle), as the service answers it:
  // a version above the largest signed 64-bit value answers that value. Whether or not a
  // bundle was adopted, `recheck` is then called with "rules v" and that version, with no
  // lock held.
  std::int64_t adopt(platform::Bytes bytes, const WithState& withState,
                     const SnapshotMaker& makeSnapshot,
                     const std::function<void(const std::string&)>& recheck);

  // A rules version as the signed 64-bit answer.
  static std::int64_t answer(std::uint64_t version);

 private:
  const EnforcedFiles& files_;
  std::vector<platform::Bytes> keys_;
  platform::Logger log_;
  std::mutex serial_;
};

}  // namespace netext::service
