#pragma once

// Website daily limits are counted in the browsers and enforced everywhere. The site totals fold
// the browsers' usage records into the usage ledger, publish today's budgets as
// "sites-today.json", tell the network extension which sites have spent their limit, and raise
// one heads-up shortly before a site's limit runs out, without naming the site. Driven by the
// app watch; main thread only.
//
// The ledger lies in the user's folder, so the day's totals (apps and sites) go to the extension
// with the rests: it keeps the larger of each where the user cannot write and answers with
// them, and the fold takes back whatever it kept above the ledger (a deleted or damaged ledger
// gives no limit back).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "agent/core/string_table.hpp"
#include "agent/services/rest/app_watcher.hpp"
#include "agent/services/rest/net_send.hpp"
#include "lib/browsers/sites_today.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/notices/notice_center.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest {

class SiteTotals final : public SiteLooks {
 public:
  // Every seam is named by the root.
  struct Seams {
    std::filesystem::path folder;  // the shared folder
    const platform::Clock& clock;
    std::function<platform::Calendar()> calendar;
    // Category "sites" of "in.corvella.marvane.agent".
    platform::Logger log;
    NetSend sendRests;                      // setResting
    std::function<void()> nudgeSitesToday;  // after each write of the budgets
    platform::notices::NoticeCenter& notices;
    std::function<std::shared_ptr<const MarvaneCore::StringTable>()> bundle;
  };

  explicit SiteTotals(Seams seams);
  ~SiteTotals() override;

  bool foldUsage(UsageLedger& usage, const MacPolicy::PolicyDocument& policy, platform::Date now,
                 const std::function<bool(const UsageLedger&)>& save) override;
  void update(const MacPolicy::PolicyDocument& policy, const UsageLedger& usage, LedgerState ledger,
              platform::Date now) override;

  // Today's budgets from the ledger's bucket for now's day.
  static MacBrowsers::SitesToday today(const MacPolicy::PolicyDocument& policy,
                                       const UsageLedger& usage, platform::Date now,
                                       const platform::Calendar& calendar);

  const std::optional<MacBrowsers::SitesToday>& written() const { return written_; }
  const std::optional<std::pair<std::set<std::string>, platform::Date>>& told() const {
    return told_;
  }

 private:
  void write(const MacBrowsers::SitesToday& today);
  void sendRests(const std::set<std::string>& resting, const UsageLedger& usage, LedgerState ledger,
                 platform::Date now);
  void heard(const std::optional<platform::Bytes>& reply, const std::set<std::string>& resting,
             const UsageLedger::Bucket& bucket);
  // Raises the ledger's totals of the kept day to the extension's; whether any rose.
  bool takeKept(UsageLedger& next, platform::Date now) const;
  void warnSoon(const MacBrowsers::SitesToday& today, platform::Date now);

  Seams seams_;
  std::optional<MacBrowsers::SitesToday> written_;
  std::optional<std::pair<std::set<std::string>, platform::Date>> told_;
  // The day's totals last taken by the extension, and when they were last offered.
  std::optional<UsageLedger::Bucket> usageTold_;
  std::optional<platform::Date> usageOffered_;
  // What the extension answered it keeps, until a fold has taken it into the ledger.
  std::optional<MacIPC::IPCMessage::DayUsage> kept_;
  bool unheard_ = false;
  bool telling_ = false;
  std::shared_ptr<SiteTotals*> self_;
};

}  // namespace MarvaneRest
