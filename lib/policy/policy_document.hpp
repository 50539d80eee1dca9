#pragma once

// The user's whole protection policy as one plain value: blocking switches,
// lists, app and site rules, workaround switches, sleep, morning lines, SOS,
// auto-panic, the AI shield, locks, the administrator key, browser switches,
// known apps, short video and the YouTube channel rule.
//
// Every section is a value with its own JSON object. Reading a document
// starts from the default document: a missing key or null keeps the default,
// a present value of the wrong type fails the whole document, unknown keys
// are ignored. A few fields read leniently (noted below). Text compares by
// canonical equivalence, dates as instants.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/policy/daily_window.hpp"
#include "lib/policy/lock_opener.hpp"
#include "lib/policy/trusted_now.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// A closed range of integers.
struct ClosedRange {
  std::int64_t lowerBound;
  std::int64_t upperBound;
  constexpr bool contains(std::int64_t value) const {
    return value >= lowerBound && value <= upperBound;
  }
};

struct PolicyDocument {
  // ----- Sections -----

  struct Blocker {
    bool adult = false;
    bool strict = false;
    bool safeDNS = false;
    bool safeSearch = false;
    bool youTubeStrict = false;
    bool operator==(const Blocker&) const = default;
  };

  // The user's lists, held exactly as given (no trimming, folding or sorting).
  struct Lists {
    std::vector<std::string> sites;     // sites the user blocks
    std::vector<std::string> keywords;  // keywords the user blocks
    std::vector<std::string> allow;     // sites the user allows
    bool operator==(const Lists& other) const;
  };

  struct AppRule {
    // What the rule does. Decoding reads any unknown word as `always`.
    enum class Kind {
      always,     // closed all day
      limit,      // closed once its daily allowance is spent
      allowedAt,  // closed outside its windows
      blockedAt,  // closed inside its windows
    };

    std::string bundleID;
    std::optional<std::string> teamID;
    Kind kind = Kind::always;
    std::optional<std::int64_t> limitMinutes;
    std::vector<DailyWindow> windows;

    AppRule() = default;
    // A rule of exactly the given values; nothing is normalised.
    AppRule(std::string bundleID, std::optional<std::string> teamID, Kind kind,
            std::optional<std::int64_t> limitMinutes = std::nullopt,
            std::vector<DailyWindow> windows = {});

    // "app:" followed by the bundle identifier.
    std::string key() const;
    // The minutes of the day in which the rule closes its app; none for `limit`.
    std::optional<MinuteSet> closedMinutes() const;

    bool operator==(const AppRule& other) const;
  };

  struct Workarounds {
    bool privateWindows = false;
    bool newBrowsers = false;
    bool vpnApps = false;
    bool virtualMachines = false;
    bool newApps = false;
    bool mirroring = false;
    bool operator==(const Workarounds&) const = default;
  };

  struct Sleep {
    bool on = false;
    DailyWindow window{1380, 360};       // 23:00 to 06:00
    std::vector<std::string> allowApps;  // bundle identifiers allowed during sleep
    bool locked = false;
    // End of the sleep lock; absent while `locked` means locked without end.
    std::optional<platform::Date> lockedUntil;

    // The end of a sleep lock that still holds at now, or none. A provisional
    // now never ends the lock.
    std::optional<platform::Date> heldUntil(TrustedNow now) const;
    bool isLocked(TrustedNow now) const;

    bool operator==(const Sleep& other) const;
  };

  struct Morning {
    bool on = false;
    bool operator==(const Morning&) const = default;
  };

  struct AutoPanic {
    bool on = false;
    std::int64_t threshold = 7;
    std::int64_t windowMinutes = 2;
    bool operator==(const AutoPanic&) const = default;
  };

  struct AIShield {
    bool on = false;
    bool operator==(const AIShield&) const = default;
  };

  // One loosening that waits.
  struct Cooldown {
    platform::Date startedAt;
    platform::Date endsAt;
    bool provisional = false;  // started at a provisional time

    Cooldown() = default;
    Cooldown(platform::Date startedAt, platform::Date endsAt, bool provisional)
        : startedAt(startedAt), endsAt(endsAt), provisional(provisional) {}
    bool operator==(const Cooldown&) const = default;
  };

  struct Locks {
    // Stands for a lock without end date: 3000-01-01T00:00:00Z.
    static constexpr platform::Date noDate{32503680000.0};
    // Any end at or after 2900-01-01T00:00:00Z counts as no end date.
    static constexpr platform::Date noDateFrom{29348006400.0};

    std::optional<platform::Date> uninstallUntil;
    std::optional<platform::Date> uninstallStartedAt;
    std::optional<std::string> owner;
    // Pending loosenings by field key ("site:" + host, ...).
    std::map<std::string, Cooldown> cooldowns;
    // Read leniently: a value that does not decode reads as no opener.
    std::optional<LockOpener> opener;

    static bool isNoDate(platform::Date date);
    // Whether the uninstall lock holds at the date (its end excluded).
    bool isLocked(platform::Date date) const;
    // An opener is present and the lock has no end date.
    bool opensWithProof() const;
    // The end of the uninstall lock to show the user: none for a lock that
    // opens with a proof, for no lock and for a lock without end date.
    std::optional<platform::Date> shownUntil() const;

    bool operator==(const Locks& other) const;
  };

  struct Key {
    // Decoding reads "ally" as `ally` and every other word as `ember`.
    enum class Holder { ember, ally };

    std::optional<Holder> holder;
    std::string kind = "mac_admin";
    std::optional<platform::Date> sealedAt;
    std::optional<std::string> account;

    bool isHeld() const { return holder.has_value(); }
    bool operator==(const Key& other) const;
  };

  struct Browsers {
    bool lockIn = false;
    bool requireMarvane = false;
    bool operator==(const Browsers&) const = default;
  };

  struct Video {
    enum class Switch { youtubeShorts, instagramReels, tiktok };

    bool youtubeShorts = false;
    bool instagramReels = false;
    bool tiktok = false;

    bool& operator[](Switch which);
    bool operator[](Switch which) const;
    bool anyOn() const;
    bool operator==(const Video&) const = default;
  };

  struct YouTube {
    // Decoding reads anything but "allow" and "block" as `off`.
    enum class ChannelMode { off, allow, block };
    static constexpr std::size_t maxChannels = 200;

    ChannelMode channelMode = ChannelMode::off;
    // Normalised handles, at most 200, no duplicates (ensured when read).
    std::vector<std::string> channels;

    // A channel name, handle or address reduced to its handle: lower case,
    // 1 to 100 of a-z 0-9 . _ -; none when it cannot be one.
    static std::optional<std::string> handle(std::string_view text);

    bool operator==(const YouTube& other) const;
  };

  struct SiteRule {
    // The range of daily allowances, in minutes; not enforced when read.
    static constexpr ClosedRange limitRange{5, 720};
    // Generic second-level labels: "example.co.uk" is a site, "co.uk" is not.
    static constexpr std::array<std::string_view, 33> secondLevelLabels{
        "co",   "com", "net", "org",  "gov", "edu", "ac",  "ne",     "or",  "go",   "gob",
        "gouv", "mil", "nic", "ltd",  "plc", "sch", "nhs", "police", "res", "info", "biz",
        "nom",  "int", "web", "firm", "gen", "ind", "idv", "lg",     "ad",  "ed",   "gr"};

    std::string host;  // the registrable domain, normalised
    AppRule::Kind kind = AppRule::Kind::always;
    std::optional<std::int64_t> limitMinutes;
    std::vector<DailyWindow> windows;

    SiteRule() = default;
    // The host is normalised with normalizeHost, or lower-cased when that
    // gives none; the other fields are kept as given.
    SiteRule(std::string_view host, AppRule::Kind kind,
             std::optional<std::int64_t> limitMinutes = std::nullopt,
             std::vector<DailyWindow> windows = {});

    // A host, address or URL reduced to its registrable domain
    // ("ftp://Shop.Example.com/x" gives "example.com"); none when it is not a
    // public host name.
    static std::optional<std::string> normalizeHost(std::string_view text);

    // "site:" followed by the host.
    std::string key() const;
    // As AppRule::closedMinutes over this rule's kind and windows.
    std::optional<MinuteSet> closedMinutes() const;

    bool operator==(const SiteRule& other) const;
  };

  // ----- The document -----

  // The schema tag of the format, the default of `schema`. No reader checks it.
  static constexpr std::string_view schemaTag = "policy/v1";

  std::string schema{schemaTag};
  std::int64_t version = 0;
  std::optional<std::string> op;  // the operation that produced this document
  platform::Date updatedAt = platform::Date::distantPast();
  Blocker blocker;
  Lists lists;
  std::vector<AppRule> apps;
  Workarounds workarounds;
  Sleep sleep;
  Morning morning;
  std::optional<platform::Date> sosUntil;
  AutoPanic autoPanic;
  AIShield aiShield;
  Locks locks;
  Key key;
  Browsers browsers;
  std::vector<std::string> knownApps;  // bundle identifiers of known applications
  Video video;
  YouTube youtube;
  std::vector<SiteRule> sites;

  // True when adult blocking, safe search or safe DNS is on.
  bool needsDNSProxy() const;

  // The first site rule whose host equals the text normalised (or, when it
  // does not normalise, lower-cased); parent domains are not tried.
  std::optional<SiteRule> siteRule(std::string_view text) const;

  // The copy that leaves the network extension: the lock opener's salt and
  // digest emptied, everything else unchanged.
  PolicyDocument forClients() const;

  // All twenty fields in declaration order.
  bool operator==(const PolicyDocument& other) const;
};

inline constexpr platform::RawValueTable<PolicyDocument::AppRule::Kind, 4>
    kPolicyDocumentAppRuleKindWords{{
        {PolicyDocument::AppRule::Kind::always, "always"},
        {PolicyDocument::AppRule::Kind::limit, "limit"},
        {PolicyDocument::AppRule::Kind::allowedAt, "allowedAt"},
        {PolicyDocument::AppRule::Kind::blockedAt, "blockedAt"},
    }};
constexpr const auto& rawValueTable(PolicyDocument::AppRule::Kind) {
  return kPolicyDocumentAppRuleKindWords;
}

inline constexpr platform::RawValueTable<PolicyDocument::Key::Holder, 2>
    kPolicyDocumentKeyHolderWords{{
        {PolicyDocument::Key::Holder::ember, "ember"},
        {PolicyDocument::Key::Holder::ally, "ally"},
    }};
constexpr const auto& rawValueTable(PolicyDocument::Key::Holder) {
  return kPolicyDocumentKeyHolderWords;
}

inline constexpr platform::RawValueTable<PolicyDocument::Video::Switch, 3>
    kPolicyDocumentVideoSwitchWords{{
        {PolicyDocument::Video::Switch::youtubeShorts, "youtubeShorts"},
        {PolicyDocument::Video::Switch::instagramReels, "instagramReels"},
        {PolicyDocument::Video::Switch::tiktok, "tiktok"},
    }};
constexpr const auto& rawValueTable(PolicyDocument::Video::Switch) {
  return kPolicyDocumentVideoSwitchWords;
}

inline constexpr platform::RawValueTable<PolicyDocument::YouTube::ChannelMode, 3>
    kPolicyDocumentYouTubeChannelModeWords{{
        {PolicyDocument::YouTube::ChannelMode::off, "off"},
        {PolicyDocument::YouTube::ChannelMode::allow, "allow"},
        {PolicyDocument::YouTube::ChannelMode::block, "block"},
    }};
constexpr const auto& rawValueTable(PolicyDocument::YouTube::ChannelMode) {
  return kPolicyDocumentYouTubeChannelModeWords;
}

// JSON forms. Decoding throws platform::json::DecodeError for a wrong form.
void to_json(platform::json::Json& out, const PolicyDocument& document);
void from_json(const platform::json::Json& in, PolicyDocument& document);
void to_json(platform::json::Json& out, const PolicyDocument::Blocker& section);
void from_json(const platform::json::Json& in, PolicyDocument::Blocker& section);
void to_json(platform::json::Json& out, const PolicyDocument::Lists& section);
void from_json(const platform::json::Json& in, PolicyDocument::Lists& section);
void to_json(platform::json::Json& out, const PolicyDocument::AppRule& rule);
void from_json(const platform::json::Json& in, PolicyDocument::AppRule& rule);
void to_json(platform::json::Json& out, const PolicyDocument::Workarounds& section);
void from_json(const platform::json::Json& in, PolicyDocument::Workarounds& section);
void to_json(platform::json::Json& out, const PolicyDocument::Sleep& section);
void from_json(const platform::json::Json& in, PolicyDocument::Sleep& section);
void to_json(platform::json::Json& out, const PolicyDocument::Morning& section);
void from_json(const platform::json::Json& in, PolicyDocument::Morning& section);
void to_json(platform::json::Json& out, const PolicyDocument::AutoPanic& section);
void from_json(const platform::json::Json& in, PolicyDocument::AutoPanic& section);
void to_json(platform::json::Json& out, const PolicyDocument::AIShield& section);
void from_json(const platform::json::Json& in, PolicyDocument::AIShield& section);
void to_json(platform::json::Json& out, const PolicyDocument::Cooldown& cooldown);
void from_json(const platform::json::Json& in, PolicyDocument::Cooldown& cooldown);
void to_json(platform::json::Json& out, const PolicyDocument::Locks& section);
void from_json(const platform::json::Json& in, PolicyDocument::Locks& section);
void to_json(platform::json::Json& out, const PolicyDocument::Key& section);
void from_json(const platform::json::Json& in, PolicyDocument::Key& section);
void to_json(platform::json::Json& out, const PolicyDocument::Browsers& section);
void from_json(const platform::json::Json& in, PolicyDocument::Browsers& section);
void to_json(platform::json::Json& out, const PolicyDocument::Video& section);
void from_json(const platform::json::Json& in, PolicyDocument::Video& section);
void to_json(platform::json::Json& out, const PolicyDocument::YouTube& section);
void from_json(const platform::json::Json& in, PolicyDocument::YouTube& section);
void to_json(platform::json::Json& out, const PolicyDocument::SiteRule& rule);
void from_json(const platform::json::Json& in, PolicyDocument::SiteRule& rule);

}  // namespace MacPolicy

// App and site rules hash over all their fields; equal rules hash equally.
template <>
struct std::hash<MacPolicy::PolicyDocument::AppRule> {
  std::size_t operator()(const MacPolicy::PolicyDocument::AppRule& rule) const;
};
template <>
struct std::hash<MacPolicy::PolicyDocument::SiteRule> {
  std::size_t operator()(const MacPolicy::PolicyDocument::SiteRule& rule) const;
};
