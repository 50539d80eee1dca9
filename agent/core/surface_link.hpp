#pragma once

// The pages that widget faces and live surfaces open ("marvane://today",
// "marvane://sos"), and the SOS request a surface raises.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/core/widget_model.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneCore {

enum class SurfaceLink { today, sos };
inline constexpr platform::RawValueTable<SurfaceLink, 2> kSurfaceLinkWords{{
    {SurfaceLink::today, "today"},
    {SurfaceLink::sos, "sos"},
}};
constexpr const auto& rawValueTable(SurfaceLink) { return kSurfaceLinkWords; }

namespace SurfaceLinks {

inline constexpr std::string_view scheme = "marvane";
// The scheme of the companion phone application's links; a deployment setting.
inline constexpr std::string_view kDefaultCompanionScheme = "marvane-phone";
// The in-process notification of an SOS request.
inline constexpr std::string_view sosRequested = "in.corvella.marvane.sos.requested";

std::string url(SurfaceLink link);
// The page a link names: its scheme is exactly ours or the companion's, its
// host exactly a page's word; path, query and the rest play no part.
std::optional<SurfaceLink> fromURL(std::string_view url,
                                   std::string_view companionScheme = kDefaultCompanionScheme);
// The page a widget face opens: always today.
SurfaceLink link(const WidgetModel& model);
// Records the ask in the group defaults (skipped when the suite cannot be
// opened) and then posts `sosRequested` through `post`.
void askForSOS(const platform::Paths& paths, platform::Date at,
               const std::function<void(std::string_view)>& post);

}  // namespace SurfaceLinks

}  // namespace MarvaneCore
