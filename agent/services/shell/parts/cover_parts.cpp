#include "agent/services/shell/parts/cover_parts.hpp"

#include <memory>

#include "agent/services/guides/pages/door_cover.hpp"
#include "agent/services/rest/app_bundles.hpp"
#include "agent/services/shell/service_wiring.hpp"

namespace MarvaneShell {

namespace {

// The guide views' door cover with the table its words point into, kept alive by the view.
struct OwnedDoorCover {
  std::shared_ptr<const MarvaneCore::StringTable> table;
  MarvaneGuides::DoorCoverView cover;

  ui::View body(ui::Context&) const { return ui::View(cover); }
};

}  // namespace

std::string CoverWords::shortTime(platform::Date date) const {
  return formatters.shortTime(date, language.locale(), timeZone());
}

std::string CoverWords::list(const std::vector<std::string>& names) const {
  return formatters.list(names, language.locale());
}

MarvaneRest::BlockWindowController::Seams blockWindowSeams(const BlockWindowParts& parts) {
  const CoverWords words = parts.words;
  return {.host = parts.host,
          .apps = parts.apps,
          .restView = wideBlockCover,
          .doorView = guideDoorCover(words),
          .words = [&language = words.language] { return language.bundle(); },
          .time = [words](platform::Date date) { return words.shortTime(date); },
          .list = [words](const std::vector<std::string>& names) { return words.list(names); },
          .letThroughNames =
              [policy = parts.policy, locate = parts.locate](MarvaneRest::RestReason::Kind kind) {
                return MarvaneRest::letThroughNames(kind, policy(), locate);
              },
          .openHelp = parts.openHelp,
          .log = parts.log};
}

std::optional<MarvaneRest::InstalledApp> installedApp(platform::desktop::DesktopEntries& entries,
                                                      std::string_view bundleID) {
  const auto list = entries.entries();
  if (!list) return std::nullopt;
  for (const auto& app : MarvaneRest::installedApps(*list)) {
    if (app.bundleID == bundleID) return MarvaneRest::InstalledApp{app.path, app.name};
  }
  return std::nullopt;
}

MarvaneRest::DoorCoverView guideDoorCover(CoverWords words) {
  return [words](const MarvaneRest::DoorCoverState& state,
                 std::function<void(MarvaneRest::DoorCoverAction)> act) {
    auto table = words.language.bundle();
    const MarvaneGuides::BrowsersWords browsers(
        *table, [words](const std::vector<std::string>& names) { return words.list(names); });
    return ui::View(OwnedDoorCover{
        .table = std::move(table),
        .cover = {.state = state,
                  .words = browsers,
                  .timeText = [words](platform::Date date) { return words.shortTime(date); },
                  .perform = std::move(act)}});
  };
}

MarvaneRest::SettingsCover::Seams settingsCoverSeams(const SettingsCoverParts& parts) {
  return {.host = parts.host,
          .view = wideBlockCover,
          .words = [&language = parts.language] { return language.bundle(); },
          .help = parts.openHelp};
}

std::function<ui::View(const MacAIShield::ShieldCoverContent&)> shieldCoverView(
    const MarvaneCore::AppLanguage& language) {
  return [&language](const MacAIShield::ShieldCoverContent& content) {
    return wideShieldCover(content, *language.bundle());
  };
}

}  // namespace MarvaneShell
