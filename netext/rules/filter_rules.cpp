/*
 * Joins the user's lists with the rule bundle into verdicts on host names and addresses and into
 * safe-search targets. Construction normalises the user's entries and folds them, with the
 * configured resolver and relay hosts, into one table of facts per host, which copies then share
 * unchanged. A host verdict first unwraps a proxy host, then walks the host's suffixes through
 * that table, and turns to the bundle only when the user's lists decide nothing and the adult
 * blocker is on. Schedules and rests depend on the minute and resting set, so the owner sets both
 * before judging.
 */
#include "netext/rules/filter_rules.hpp"

#include <algorithm>

#include "netext/rules/allow_entry.hpp"
#include "netext/wire/host_name.hpp"

namespace netext::rules {

// A null bundle gives a null index, and the rules then judge by the user's lists alone.
FilterRules::FilterRules(std::shared_ptr<const RuleBundle> bundle, const UserChoices& choices,
                         std::shared_ptr<const FilterConfig> config)
    : FilterRules(Indexed{},
                  bundle ? std::make_shared<const BundleHostIndex>(std::move(bundle)) : nullptr,
                  choices, std::move(config)) {}

FilterRules FilterRules::withIndexedBundle(std::shared_ptr<const BundleHostIndex> indexedBundle,
                                           const UserChoices& choices,
                                           std::shared_ptr<const FilterConfig> config) {
  return FilterRules(Indexed{}, std::move(indexedBundle), choices, std::move(config));
}

// bundle_ is declared before hostIndex_, so the bundle is read from the index before the pointer
// is moved away. With the members swapped, bundle_ would end up null and the bundle's rules would
// drop out.
FilterRules::FilterRules(Indexed, std::shared_ptr<const BundleHostIndex> indexedBundle,
                         const UserChoices& user, std::shared_ptr<const FilterConfig> config)
    : bundle_(indexedBundle ? indexedBundle->shared() : nullptr),
      hostIndex_(std::move(indexedBundle)),
      config_(config ? std::move(config) : FilterConfig::defaults()) {
  auto choices = std::make_shared<Choices>();
  choices->adultBlockerOn = user.adultBlockerOn;
  choices->safeSearchOn = user.safeSearchOn;
  choices->youTubeStrict = user.youTubeStrict;
  choices->tiktok = user.tiktok;
  for (const auto& site : user.yourSites) {
    if (auto host = wire::HostName::normalised(site)) choices->yourSites.insert(std::move(*host));
  }
  for (const auto& site : user.yourAllowed) {
    auto host = wire::HostName::normalised(site);
    if (host && AllowEntry::isAcceptable(*host)) choices->yourAllowed.insert(std::move(*host));
  }
  for (const auto& [site, minutes] : user.siteClosedAt) {
    const auto host = wire::HostName::normalised(site);
    // An empty schedule is left out altogether, since a mere entry in siteClosedAt makes
    // blocksAnything() true.
    if (!host || minutes.empty()) continue;
    // Two spellings of one host add up: minutes {60, 61} and {61, 62} become {60, 61, 62}.
    choices->siteClosedAt[*host].insert(minutes.begin(), minutes.end());
  }
  for (const auto& [site, limit] : user.limitSites) {
    const auto host = wire::HostName::normalised(site);
    if (!host) continue;
    const auto [at, added] = choices->limitSites.try_emplace(*host, limit);
    // try_emplace keeps the limit already there, so 30 followed by 20 is lowered to 20, and 20
    // followed by 30 stays 20.
    if (!added) at->second = std::min(at->second, limit);
  }
  // The facts are filled only once the lists are complete, because closedAt points at the minute
  // sets inside siteClosedAt; those entries must not be removed afterwards.
  for (const auto& host : choices->yourSites) choices->facts[host].blocked = true;
  if (user.tiktok) {
    for (const auto& host : config_->shortVideoHosts.tiktok) choices->facts[host].shortVideo = true;
  }
  for (const auto& host : choices->yourAllowed) choices->facts[host].allowed = true;
  for (const auto& [host, limit] : choices->limitSites) choices->facts[host].limited = true;
  for (const auto& [host, minutes] : choices->siteClosedAt)
    choices->facts[host].closedAt = &minutes;
  for (const auto& host : config_->safeResolvers.hosts()) choices->facts[host].safeResolver = true;
  for (const auto& host : config_->privateRelayHosts) choices->facts[host].privateRelay = true;
  // Must come after the last fact is added: factsOf() passes over a host whose length is not
  // marked, and its rule would never apply.
  for (const auto& [host, facts] : choices->facts) choices->factLengths.set(host.size());
  choices_ = std::move(choices);
}

const HostSet& FilterRules::resting() const noexcept {
  static const HostSet none;
  return resting_ ? *resting_ : none;
}

void FilterRules::setResting(HostSet resting) {
  // An empty set is stored as null, so userVerdict() skips the resting lookup with one pointer
  // test.
  resting_ = resting.empty() ? nullptr : std::make_shared<const HostSet>(std::move(resting));
}

bool FilterRules::blocksAnything() const noexcept {
  const Choices& c = *choices_;
  // Resting sites need no test of their own: a rest counts only for a site that still has a limit,
  // and limitSites covers that. Safe search and allowed sites block nothing, so they are not
  // asked.
  return c.adultBlockerOn || !c.yourSites.empty() || c.tiktok || !c.siteClosedAt.empty() ||
         !c.limitSites.empty();
}

HostVerdict FilterRules::verdict(std::string_view host) const {
  wire::HostName::Buffer buffer;
  const auto normalised = wire::HostName::normalised(host, buffer);
  // A text that does not normalise as a host name is allowed before any list is tried.
  if (!normalised) return HostVerdict::allow();
  return verdictOnNormalised(*normalised);
}

HostVerdict FilterRules::verdictOnNormalised(std::string_view host) const {
  // A site shown through a public proxy is judged as itself; only its block counts, since the
  // proxy host must still pass the rules on its own.
  if (const auto carried = config_->proxiedHost.carried(host); carried && *carried != host) {
    // The recursion also unwraps a carried host that carries another one. The test that it differs
    // from the host keeps a name that carries itself from recursing without end.
    const HostVerdict inner = verdictOnNormalised(*carried);
    if (inner.isBlocked()) return inner;
  }
  // An allow-listed answer ends the judgement here too, so a site the user allows is not tried
  // against the bundle.
  if (const auto decided = userVerdict(host)) return *decided;
  const Choices& c = *choices_;
  if (!c.adultBlockerOn || !bundle_) return HostVerdict::allow();
  return bundleVerdict(host);
}

// The user's lists in their order: blocked sites, the short-video service, schedules and
// rests, allowed sites. Each list is tried against every suffix before the next list counts,
// so a blocked parent domain beats an allowed subdomain and a schedule beats the allow list;
// one walk over the suffixes gathers what every list says.
std::optional<HostVerdict> FilterRules::userVerdict(std::string_view host) const {
  bool shortVideo = false;
  bool schedule = false;
  bool allowed = false;
  for (std::optional<std::string_view> suffix = host; suffix;
       suffix = wire::HostName::parent(*suffix)) {
    const SiteFacts* facts = factsOf(*suffix);
    if (facts != nullptr) {
      // Only this fact may return at once, as nothing outranks it. The others are gathered, since
      // a parent may still be blocked: with a.site.example allowed and site.example blocked, the
      // first suffix sets allowed and the second returns yourSite.
      if (facts->blocked) return HostVerdict::blocked(BlockReason::yourSite);
      shortVideo |= facts->shortVideo;
      allowed |= facts->allowed;
      schedule |= facts->closedAt != nullptr && facts->closedAt->contains(minute_);
    }
    // A site whose limit has since been removed no longer rests.
    if (resting_ && facts != nullptr && facts->limited && resting_->contains(*suffix)) {
      schedule = true;
    }
  }
  if (shortVideo) return HostVerdict::blocked(BlockReason::shortVideo);
  if (schedule) return HostVerdict::blocked(BlockReason::siteSchedule);
  if (allowed) return HostVerdict::allowListed();
  return std::nullopt;
}

const FilterRules::SiteFacts* FilterRules::factsOf(std::string_view host) const noexcept {
  const Choices& c = *choices_;
  // The size test must come first: bitset::test throws for a position out of range, and in this
  // noexcept function that would end the program.
  if (host.size() >= c.factLengths.size() || !c.factLengths.test(host.size())) return nullptr;
  const auto found = c.facts.find(host);
  return found == c.facts.end() ? nullptr : &found->second;
}

HostVerdict FilterRules::bundleVerdict(std::string_view host) const {
  const RuleBundle& bundle = *bundle_;
  const SiteFacts* own = factsOf(host);
  // These two checks come before the bundle's sections, so a listing there can neither block a
  // safe resolver's own host nor open a relay host.
  if (own != nullptr && own->safeResolver) return HostVerdict::allowListed();
  if (own != nullptr && own->privateRelay) return HostVerdict::blocked(BlockReason::encryptedDNS);
  // The host's and its parents' hashes are worked out once, and one probe of the index for
  // each answers all four sections.
  const SuffixHashes hashes(bundle.hasher(), host);
  if (!hashes.complete()) return bundleVerdictBySection(host);
  const BundleHostIndex::Listing listed = hostIndex_->listing(hashes);
  // The order decides when a host is in several sections: an allow entry beats the adult lists and
  // also spares the host the keyword match, which comes last.
  if (listed.allow) return HostVerdict::allowListed();
  if (listed.exact || listed.suffix) return HostVerdict::blocked(BlockReason::adultList);
  if (listed.doh) return HostVerdict::blocked(BlockReason::encryptedDNS);
  if (bundle.keywords().match(host)) return HostVerdict::blocked(BlockReason::adultKeyword);
  return HostVerdict::allow();
}

// The same steps through the bundle's own lookups, for a text with more labels than a host
// name can have (not reached with normalised hosts; kept so no input is judged differently).
HostVerdict FilterRules::bundleVerdictBySection(std::string_view host) const {
  using Section = RuleBundle::Section;
  const RuleBundle& bundle = *bundle_;
  if (bundle.contains(host, Section::allowHosts)) return HostVerdict::allowListed();
  if (bundle.contains(host, Section::exactHosts) || bundle.contains(host, Section::suffixHosts)) {
    return HostVerdict::blocked(BlockReason::adultList);
  }
  if (bundle.contains(host, Section::dohHosts))
    return HostVerdict::blocked(BlockReason::encryptedDNS);
  if (bundle.keywords().match(host)) return HostVerdict::blocked(BlockReason::adultKeyword);
  return HostVerdict::allow();
}

std::optional<std::string> FilterRules::safeSearchTarget(std::string_view host) const {
  if (!choices_->safeSearchOn || !bundle_) return std::nullopt;
  wire::HostName::Buffer buffer;
  const auto normalised = wire::HostName::normalised(host, buffer);
  if (!normalised) return std::nullopt;
  const auto& map = bundle_->safeSearch();
  const auto found = map.find(*normalised);
  if (found == map.end()) return std::nullopt;
  // The bundle's map gives one target for each host, so the strict target is exchanged for the
  // moderate one here when strict mode is off; other targets pass unchanged. The texts are
  // compared exactly, so the map must spell the strict host as the config does.
  if (found->second == config_->youTubeStrictHost && !choices_->youTubeStrict) {
    return config_->youTubeModerateHost;
  }
  return found->second;
}

std::optional<BlockReason> FilterRules::addressVerdict(const wire::IPAddress& address,
                                                       long port) const {
  if (!bundle_) return std::nullopt;
  const auto reason = bundle_->blockedAddress(address, port);
  if (!reason) return std::nullopt;
  switch (*reason) {
    case wire::AddressReason::encryptedDNS:
      // One blocked site is enough here: with the adult blocker off and a single site in
      // yourSites, an encrypted-DNS address is blocked while a Tor relay passes.
      if (blocksAnything()) return BlockReason::encryptedDNS;
      return std::nullopt;
    case wire::AddressReason::torRelay:
      if (choices_->adultBlockerOn) return BlockReason::tor;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace netext::rules
