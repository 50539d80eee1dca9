#include "agent/services/rest/rest_words.hpp"

namespace MarvaneRest::RestWords {

namespace {

using Kind = RestReason::Kind;

constexpr MarvaneCore::Phrase kTitleSleep{"Time to rest",
                                          "The block window in Sleep mode (the board's)."};
constexpr MarvaneCore::Phrase kTitleSos{"You\u2019re in Urge SOS",
                                        "The block window while Urge SOS covers the Mac."};
constexpr MarvaneCore::Phrase kTitleNew{"This app waits to be allowed",
                                        "The block window over a new app (Block new apps). Mac."};
constexpr MarvaneCore::Phrase kTitleRest{"This app is resting",
                                         "The block window over an app with a schedule."};

constexpr MarvaneCore::Phrase kTagSleep{"Sleep mode", "Apps rest at night."};
constexpr MarvaneCore::Phrase kTagNew{"Block new apps",
                                      "Apps installed after this is on stay closed until allowed."};
constexpr MarvaneCore::Phrase kTagRest{"App schedules",
                                       "The block window's tag over an app with a schedule. Mac."};

constexpr MarvaneCore::Phrase kAlways{"You chose to keep this app closed.",
                                      "The block window: an always-blocked app."};
constexpr MarvaneCore::Phrase kLimit{
    "Today\u2019s time for this app is used up. It opens again tomorrow.",
    "The block window: a daily limit used up."};
constexpr MarvaneCore::Phrase kBlockedAt{"It opens again at %@.",
                                         "The block window: blocked times, and when they end."};
constexpr MarvaneCore::Phrase kBlocked{"It opens again when its blocked time ends.",
                                       "The block window: blocked times, end unknown."};
constexpr MarvaneCore::Phrase kOutsideAt{
    "It opens at %@.", "The block window: outside allowed times, and when they start."};
constexpr MarvaneCore::Phrase kOutside{"It isn\u2019t open at this time.",
                                       "The block window: outside allowed times."};
constexpr MarvaneCore::Phrase kSleepAt{"Sleep mode keeps this app closed until %@.",
                                       "The block window in Sleep mode (the board's)."};
constexpr MarvaneCore::Phrase kSleep{"Sleep mode keeps this app closed until morning.",
                                     "The block window in Sleep mode, end unknown."};
constexpr MarvaneCore::Phrase kSosAt{"Everything rests until %@. Breathe; Duvaz\u2019s with you.",
                                     "The block window during Urge SOS."};
constexpr MarvaneCore::Phrase kSos{
    "Everything rests until the timer ends. Breathe; Duvaz\u2019s with you.",
    "The block window during Urge SOS."};
constexpr MarvaneCore::Phrase kNew{
    "Apps installed lately stay closed until you allow them in Marvane.",
    "The block window: a new app (Block new apps). Mac."};

constexpr MarvaneCore::Phrase kStays{
    "%@ stays open.",
    "Sleep mode's block window: the one app let through at night (\"Messages stays open.\")."};
constexpr MarvaneCore::Phrase kStay{
    "%@ stay open.",
    "Sleep mode's block window: the apps let through at night (\"Messages "
    "and FaceTime stay open.\")."};

std::string withTime(const MarvaneCore::Phrase& phrase, const std::string& time,
                     const MarvaneCore::StringTable& bundle) {
  return MarvaneCore::formatLocalized(localized(phrase, bundle), {time});
}

}  // namespace

std::string title(Kind kind, const MarvaneCore::StringTable& bundle) {
  switch (kind) {
    case Kind::sleep:
      return localized(kTitleSleep, bundle);
    case Kind::sos:
      return localized(kTitleSos, bundle);
    case Kind::newApp:
      return localized(kTitleNew, bundle);
    default:
      return localized(kTitleRest, bundle);
  }
}

std::optional<std::string> tag(Kind kind, const MarvaneCore::StringTable& bundle) {
  switch (kind) {
    case Kind::sleep:
      return localized(kTagSleep, bundle);
    case Kind::sos:
      return std::nullopt;
    case Kind::newApp:
      return localized(kTagNew, bundle);
    default:
      return localized(kTagRest, bundle);
  }
}

std::string line(const RestReason& reason, const TimeText& time,
                 const MarvaneCore::StringTable& bundle) {
  const auto timed = [&](const MarvaneCore::Phrase& at, const MarvaneCore::Phrase& without) {
    return reason.until ? withTime(at, time(*reason.until), bundle) : localized(without, bundle);
  };
  switch (reason.kind) {
    case Kind::always:
      return localized(kAlways, bundle);
    case Kind::limitReached:
      return localized(kLimit, bundle);
    case Kind::blockedTime:
      return timed(kBlockedAt, kBlocked);
    case Kind::outsideAllowedTime:
      return timed(kOutsideAt, kOutside);
    case Kind::sleep:
      return timed(kSleepAt, kSleep);
    case Kind::sos:
      return timed(kSosAt, kSos);
    case Kind::newApp:
      return localized(kNew, bundle);
  }
  return localized(kAlways, bundle);
}

std::optional<std::string> letThrough(const std::vector<std::string>& names, const ListText& list,
                                      const MarvaneCore::StringTable& bundle) {
  if (names.empty()) return std::nullopt;
  std::string joined = list ? list(names) : std::string();
  if (joined.empty()) {
    for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? ", " : "") + names[i];
  }
  return MarvaneCore::formatLocalized(localized(names.size() == 1 ? kStays : kStay, bundle),
                                      {joined});
}

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all = {
      kTitleSleep, kTitleSos, kTitleNew,  kTitleRest, kTagSleep,  kTagNew,  kTagRest,
      kAlways,     kLimit,    kBlockedAt, kBlocked,   kOutsideAt, kOutside, kSleepAt,
      kSleep,      kSosAt,    kSos,       kNew,       kStays,     kStay};
  return all;
}

}  // namespace MarvaneRest::RestWords
