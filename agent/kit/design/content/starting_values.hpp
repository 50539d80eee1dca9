#pragma once

// The values that small objects of other parts of the interface hold before anything is
// assigned, kept in one place so that every place that makes one starts alike. Lengths
// are points.
//
//   MVSleepDial dial{.diameter = MVStartingValues::sleepDial.diameter, ...};

#include <array>
#include <string_view>

namespace MarvaneDesign::MVStartingValues {

// A lean reader's lean and count of users.
struct TiltReader {
  double lean = 0;
  int users = 0;
};
inline constexpr TiltReader tiltReader{};

// The 24-hour sleep dial.
struct SleepDial {
  double diameter = 232;
  double ring = 24;
};
inline constexpr SleepDial sleepDial{};

// The editable day strip of the wide calendar and the name of its coordinate space.
struct WideDayStrip {
  double height = 56;
  double headroom = 28;
  std::string_view space = "MVWideDayStrip";
};
inline constexpr WideDayStrip wideDayStrip{};

// The wide path's width until it is measured.
inline constexpr double widePathWidth = 960;

// The pinned-messages sheet's list height and height.
struct ChatPinnedSheet {
  double listHeight = 0;
  double height = 320;
};
inline constexpr ChatPinnedSheet chatPinnedSheet{};

// The wide reaction picker: eight fixed columns.
struct WideReactionPicker {
  int columns = 8;
  double columnWidth = 34;
  double spacing = 4;
};
inline constexpr WideReactionPicker wideReactionPicker{};

// The community chrome's fold rule.
struct ChromeFoldLogic {
  double foldAfter = 64;
  double unfoldWithin = 24;
  double travel = 28;
  bool folded = false;
};
inline constexpr ChromeFoldLogic chromeFoldLogic{};

// The side-swipe rules' progress, the alias mark's scale (with the footnote text style)
// and the community switch's sides (rest with subheadline, folded with footnote).
inline constexpr double sideProgress = 0.35;
inline constexpr double aliasMarkScale = 100;
struct CommunitySwitch {
  double restSide = 26;
  double foldedSide = 22;
};
inline constexpr CommunitySwitch communitySwitch{};

// The built-in sample boards of the threads.
struct ThreadsBoardSamples {
  std::array<std::string_view, 1> marked{"meadow"};
  std::array<std::string_view, 1> joined{"sleep"};
  std::array<std::string_view, 3> helpful{"urges", "first30", "sleep"};
  std::array<std::string_view, 1> fourth{"fern"};  // the fourth id set of the samples
  std::array<std::string_view, 2> languages{"en", "hi"};
  std::string_view mine = "mine";
  std::string_view active = "active";
  std::string_view replyText =
      "Trying this tonight. Thanks for the idea, it sounds simple enough to stick.";
  std::string_view reportReason = "self_harm";
};
inline constexpr ThreadsBoardSamples threadsBoardSamples{};

}  // namespace MarvaneDesign::MVStartingValues
