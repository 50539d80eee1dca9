#include "agent/services/rest/site_totals.hpp"

#include <algorithm>

#include "agent/services/rest/limit_warning.hpp"
#include "lib/browsers/local_day.hpp"
#include "lib/browsers/site_budget.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneRest {

namespace {

using MacBrowsers::SitesToday;
using MacBrowsers::SiteUsage;

constexpr std::size_t kMaxRecordBytes = 64 * 1024;
constexpr double kResendAfter = 25;
constexpr double kOfferUsageEvery = 10;
// The extension's total must pass the ledger's by more than this to be taken back: the two were
// told the same seconds, up to the rounding of a fraction.
constexpr double kKeptSlack = 0.5;
constexpr std::size_t kBrowserNameLength = 20;

std::string siteKey(const std::string& host) { return "site:" + host; }

}  // namespace

SiteTotals::SiteTotals(Seams seams)
    : seams_(std::move(seams)), self_(std::make_shared<SiteTotals*>(this)) {
  // The agent alone writes the budgets: what its cut writes left goes before the first one.
  try {
    platform::fs::removeTemporaryFilesOf(seams_.folder / SitesToday::fileName);
  } catch (const platform::fs::FsError& error) {
    seams_.log.error("sites-today.json temporaries left: %{public}s",
                     {platform::logPublic(error.what())});
  }
  written_ = SitesToday::read(seams_.folder / SitesToday::fileName);
}

SiteTotals::~SiteTotals() { *self_ = nullptr; }

bool SiteTotals::foldUsage(UsageLedger& usage, const MacPolicy::PolicyDocument& policy,
                           platform::Date now,
                           const std::function<bool(const UsageLedger&)>& save) {
  const auto calendar = seams_.calendar();
  UsageLedger next = usage;
  const bool raised = takeKept(next, now);
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entries(seams_.folder / SiteUsage::folderName, error);
       !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
    if (entries->path().filename().string().ends_with(".json")) files.push_back(entries->path());
  bool added = false;
  for (const auto& file : files) {
    std::optional<SiteUsage> record;
    if (auto bytes = platform::fs::readFileIfPresent(file, {.maxSize = kMaxRecordBytes});
        bytes && *bytes)
      record = platform::json::decode<SiteUsage>(**bytes);
    if (!record || record->seconds < 1 || record->seconds > SiteUsage::maxSeconds) continue;
    if (!MacBrowsers::LocalDay::isTodayOrYesterday(record->day, now, calendar)) continue;
    const auto rule = SiteUsage::limitRule(record->host, policy);
    if (!rule) continue;
    const auto browser = platform::text::prefix(record->browser, kBrowserNameLength);
    const auto seconds = static_cast<double>(record->seconds);
    next.add(seconds, siteKey(rule->host), record->day, now, calendar);
    next.add(seconds, siteKey(rule->host) + "|" + browser, record->day, now, calendar);
    added = true;
  }
  // Saved first, removed after: a kill between the two counts a record twice at the next
  // start rather than losing it.
  if ((added || raised) && !save(next)) return false;
  for (const auto& file : files) std::filesystem::remove(file, error);  // consumed once
  kept_.reset();
  if (added || raised) usage = std::move(next);
  return added || raised;
}

bool SiteTotals::takeKept(UsageLedger& next, platform::Date now) const {
  if (!kept_) return false;
  const auto calendar = seams_.calendar();
  double raisedBy = 0;
  for (const auto& [key, seconds] : kept_->seconds) {
    // Only what the ledger itself would keep: a finite total within a stored entry's range.
    if (!wholeSeconds(seconds)) continue;
    const double recorded = next.recorded(key, kept_->day).value_or(0);
    if (seconds <= recorded + kKeptSlack) continue;
    next.add(seconds - recorded, key, kept_->day, now, calendar);
    raisedBy += seconds - recorded;
  }
  if (raisedBy > 0)
    seams_.log.error("the day's usage was behind the filter's copy by %{public}ld s: taken back",
                     {platform::logPublic(static_cast<long>(raisedBy))});
  return raisedBy > 0;
}

SitesToday SiteTotals::today(const MacPolicy::PolicyDocument& policy, const UsageLedger& usage,
                             platform::Date now, const platform::Calendar& calendar) {
  const auto bucket = usage.today(now, calendar);
  // The ledger comes from a file the user can write: only finite numbers within a day's range
  // reach the budgets' whole seconds.
  const auto used = [&](const std::string& host) -> double {
    const auto found = bucket.find(siteKey(host));
    if (found == bucket.end()) return 0;
    return static_cast<double>(wholeSeconds(found->second).value_or(0));
  };
  const auto byBrowser = [&](const std::string& host) {
    std::map<std::string, std::int64_t> out;
    const auto prefix = siteKey(host) + "|";
    for (auto it = bucket.lower_bound(prefix); it != bucket.end() && it->first.starts_with(prefix);
         ++it)
      if (const auto whole = wholeSeconds(it->second))
        out[it->first.substr(prefix.size())] = *whole;
    return out;
  };
  return MacBrowsers::SiteBudget::today(policy, now, calendar, used, byBrowser);
}

void SiteTotals::update(const MacPolicy::PolicyDocument& policy, const UsageLedger& usage,
                        LedgerState ledger, platform::Date now) {
  const auto budgets = today(policy, usage, now, seams_.calendar());
  if (!written_ || budgets != *written_) write(budgets);
  const auto resting = budgets.resting();
  sendRests({resting.begin(), resting.end()}, usage, ledger, now);
  warnSoon(budgets, now);
}

void SiteTotals::write(const SitesToday& budgets) {
  if (budgets.sites.empty() && !written_) return;
  const auto bytes = platform::json::encode(budgets);
  if (bytes.empty()) return;
  try {
    platform::fs::writeFileAtomically(seams_.folder / SitesToday::fileName, bytes);
  } catch (const std::exception& error) {
    // Left unmarked, so the next update writes again instead of leaving the file stale.
    seams_.log.error("sites-today.json not written: %{public}s",
                     {platform::logPublic(error.what())});
    return;
  }
  written_ = budgets;
  if (seams_.nudgeSitesToday) seams_.nudgeSitesToday();
}

void SiteTotals::sendRests(const std::set<std::string>& resting, const UsageLedger& usage,
                           LedgerState ledger, platform::Date now) {
  if (resting.empty()) told_.reset();
  const auto calendar = seams_.calendar();
  auto bucket = usage.today(now, calendar);
  const bool restsDue = !resting.empty() && !(told_ && told_->first == resting &&
                                              now.since(told_->second) < kResendAfter);
  // The first offer comes at once (its answer holds what the extension kept), later ones when
  // the totals changed, at most every kOfferUsageEvery seconds.
  const bool usageDue =
      !usageOffered_ || (bucket != usageTold_ && now.since(*usageOffered_) >= kOfferUsageEvery);
  if (!restsDue && !usageDue) return;
  if (telling_ || !seams_.sendRests) return;
  telling_ = true;
  usageOffered_ = now;
  const MacIPC::IPCMessage::SiteRest message{
      {resting.begin(), resting.end()},
      MacIPC::IPCMessage::DayUsage{UsageLedger::dayKey(now, calendar),
                                   {bucket.begin(), bucket.end()}},
      ledger == LedgerState::failing};
  std::weak_ptr<SiteTotals*> weak = self_;
  seams_.sendRests(
      MacIPC::IPCMessage::encode(message),
      [weak, resting, bucket = std::move(bucket)](const std::optional<platform::Bytes>& reply) {
        auto self = weak.lock();
        if (self && *self) (*self)->heard(reply, resting, bucket);
      });
}

void SiteTotals::heard(const std::optional<platform::Bytes>& reply,
                       const std::set<std::string>& resting, const UsageLedger::Bucket& bucket) {
  telling_ = false;
  if (!reply) {
    // Once until the extension answers again: with nothing resting the offers go on.
    if (!unheard_)
      seams_.log.notice("the filter didn't take the sites' rest (an older filter, or not running)");
    unheard_ = true;
    return;
  }
  unheard_ = false;
  if (!resting.empty()) told_ = {{resting, seams_.clock.now()}};
  usageTold_ = bucket;
  const auto answer = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::RestTaken>(*reply);
  if (answer && answer->usage) kept_ = answer->usage;
}

void SiteTotals::warnSoon(const SitesToday& budgets, platform::Date now) {
  const auto day = UsageLedger::dayKey(now, seams_.calendar());
  WarnedRecord record{day, WarnedRecord::today(seams_.folder, day)};
  std::vector<std::string> due;
  for (const auto& site : budgets.sites)
    if (MacBrowsers::SiteBudget::warningDue(site, record.apps)) due.push_back(site.host);
  if (due.empty()) return;
  for (const auto& host : due) record.apps.insert(siteKey(host));
  record.write(seams_.folder);
  const auto bundle = seams_.bundle ? seams_.bundle() : nullptr;
  const MarvaneCore::StringTable english;
  const auto& words = bundle ? *bundle : english;
  seams_.notices.add(
      {.identifier = "marvane.limit.warn." + day + ".site." + std::to_string(record.apps.size()),
       .content = {.title = LimitWarning::title(words), .body = LimitWarning::siteBody(words)}},
      {});
}

}  // namespace MarvaneRest
