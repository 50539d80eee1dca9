#pragma once

#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "netext/rules/block_reason.hpp"
#include "netext/rules/filter_config.hpp"
#include "netext/rules/host_hashes.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/rules/host_verdict.hpp"
#include "netext/rules/rule_bundle.hpp"
#include "netext/wire/host_name.hpp"
#include "netext/wire/ip_address.hpp"

namespace netext::rules {

// The one value both providers judge host names by: the signed rule bundle joined with the
// user's choices from the policy in force. Immutable apart from the minute and the resting
// sites, which the owner stamps on each snapshot. Copying it is cheap: the bundle, the user's
// lists and the settings are shared, never copied, so a snapshot per query costs a few
// reference counts. Judging holds no lock, does no input or output and allocates nothing for
// ASCII host names, so any number of threads may judge with copies of one value at once.
class FilterRules {
 public:
  // The user's choices from the policy in force, named at the call:
  //
  //   FilterRules rules(bundle, {.adultBlockerOn = true, .yourSites = {"blocked.example"}});
  //   rules.verdict("www.blocked.example");   // blocked(yourSite)
  struct UserChoices {
    bool adultBlockerOn = false;
    bool safeSearchOn = false;
    bool youTubeStrict = false;
    bool tiktok = false;  // the short-video service is blocked
    std::vector<std::string> yourSites = {};
    std::vector<std::string> yourAllowed = {};
    std::map<std::string, std::set<int>> siteClosedAt = {};  // host: minutes of the day closed
    std::map<std::string, int> limitSites = {};              // host: daily limit in minutes
  };

  // The user's blocked and allowed sites are normalised (entries that do not normalise are
  // dropped; allowed entries must also pass AllowEntry::isAcceptable); schedule and limit keys
  // are normalised, closed minutes of one host joined and the smallest limit of one host kept.
  FilterRules(std::shared_ptr<const RuleBundle> bundle, const UserChoices& choices,
              std::shared_ptr<const FilterConfig> config = FilterConfig::defaults());

  // The same, with the bundle's host sections already indexed: the owner indexes a bundle once
  // when it adopts it and builds rules from that index whenever the policy changes, instead of
  // indexing the same bundle again (about ten milliseconds per million hosts).
  static FilterRules withIndexedBundle(
      std::shared_ptr<const BundleHostIndex> indexedBundle, const UserChoices& choices,
      std::shared_ptr<const FilterConfig> config = FilterConfig::defaults());

  // The verdict on a host, by the user's lists first (a blocked parent domain beats an allowed
  // subdomain; schedules beat the allow list), then the bundle while the adult blocker is on.
  HostVerdict verdict(std::string_view host) const;

  // The host a search host's queries must be answered with while safe search is on; exact
  // hosts only, no parent-domain walk.
  std::optional<std::string> safeSearchTarget(std::string_view host) const;

  // The verdict on a bare remote address: encrypted-DNS resolvers while anything is blocked,
  // Tor relays while the adult blocker is on.
  std::optional<BlockReason> addressVerdict(const wire::IPAddress& address, long port) const;

  // False for rules that block nothing at all, so flows need not be read.
  bool blocksAnything() const noexcept;

  // The minute of the local day (0 to 1439) at which the rules apply; 0 after construction.
  int minute() const noexcept { return minute_; }
  void setMinute(int minute) noexcept { minute_ = minute; }
  // Sites resting after their daily limit; empty after construction.
  const HostSet& resting() const noexcept;
  void setResting(HostSet resting);

  const std::shared_ptr<const RuleBundle>& bundle() const noexcept { return bundle_; }
  bool adultBlockerOn() const noexcept { return choices_->adultBlockerOn; }
  bool safeSearchOn() const noexcept { return choices_->safeSearchOn; }
  bool youTubeStrict() const noexcept { return choices_->youTubeStrict; }
  bool tiktok() const noexcept { return choices_->tiktok; }
  const HostSet& yourSites() const noexcept { return choices_->yourSites; }
  const HostSet& yourAllowed() const noexcept { return choices_->yourAllowed; }
  const HostMapOf<std::set<int>>& siteClosedAt() const noexcept { return choices_->siteClosedAt; }
  const HostMapOf<int>& limitSites() const noexcept { return choices_->limitSites; }
  const FilterConfig& config() const noexcept { return *config_; }

 private:
  // What the user's lists, the short-video switch and the configured resolver and relay hosts
  // say about one host, so that a verdict looks each suffix up once instead of once per list.
  struct SiteFacts {
    bool blocked = false;                     // among the user's blocked sites
    bool shortVideo = false;                  // a short-video host while that service is blocked
    bool allowed = false;                     // among the user's allowed sites
    bool limited = false;                     // has a daily limit
    const std::set<int>* closedAt = nullptr;  // minutes closed by a schedule, in siteClosedAt
    bool safeResolver = false;                // a safe resolver's own host (the host only)
    bool privateRelay = false;                // a Private Relay ingress host (the host only)
  };

  struct Choices {
    Choices() = default;
    Choices(const Choices&) = delete;  // facts point into siteClosedAt
    Choices& operator=(const Choices&) = delete;

    bool adultBlockerOn = false;
    bool safeSearchOn = false;
    bool youTubeStrict = false;
    bool tiktok = false;
    HostSet yourSites;
    HostSet yourAllowed;
    HostMapOf<std::set<int>> siteClosedAt;
    HostMapOf<int> limitSites;
    HostMapOf<SiteFacts> facts;
    // The lengths of the hosts in `facts`: most suffixes of a host have a length no entry has
    // and are passed over without hashing them.
    std::bitset<wire::HostName::maxLength + 1> factLengths;
  };

  struct Indexed {};
  FilterRules(Indexed, std::shared_ptr<const BundleHostIndex> indexedBundle,
              const UserChoices& user, std::shared_ptr<const FilterConfig> config);

  HostVerdict verdictOnNormalised(std::string_view host) const;
  HostVerdict bundleVerdict(std::string_view host) const;
  HostVerdict bundleVerdictBySection(std::string_view host) const;
  std::optional<HostVerdict> userVerdict(std::string_view host) const;
  const SiteFacts* factsOf(std::string_view host) const noexcept;

  std::shared_ptr<const RuleBundle> bundle_;
  std::shared_ptr<const BundleHostIndex> hostIndex_;  // the bundle's host sections, indexed
  std::shared_ptr<const Choices> choices_;
  std::shared_ptr<const FilterConfig> config_;
  int minute_ = 0;
  // Shared like the rest, so a snapshot copies no set; null while no site rests.
  std::shared_ptr<const HostSet> resting_;
};

}  // namespace netext::rules
