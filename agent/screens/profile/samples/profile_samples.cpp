/*
 * Builds profile components from fixed data and lists them in samples(), each with a name, a size
 * and a function that makes its view. Nothing is drawn up front: the list holds the functions, and
 * a view is built when one is called. The helpers onPage and inLayout give a component its page
 * background and its phone or wide layout. Actions are empty lambdas, so a tap changes nothing
 * unless the component writes through a binding. Two such bindings, in cropper and
 * seenAndControls, write to function statics, so a change made there lasts into the next build.
 */
#include "agent/screens/profile/samples/profile_samples.hpp"

#include <string>
#include <vector>

#include "agent/kit/chat/relation_chip.hpp"
#include "agent/kit/chat/section_head.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/profile/badge_grid.hpp"
#include "agent/screens/profile/busy_ring.hpp"
#include "agent/screens/profile/crop_darkroom.hpp"
#include "agent/screens/profile/crop_previews.hpp"
#include "agent/screens/profile/door_toast.hpp"
#include "agent/screens/profile/ember_sheet.hpp"
#include "agent/screens/profile/face_choice.hpp"
#include "agent/screens/profile/flame_streak_tile.hpp"
#include "agent/screens/profile/follow_button.hpp"
#include "agent/screens/profile/follow_skeleton.hpp"
#include "agent/screens/profile/held_pill.hpp"
#include "agent/screens/profile/initial_tile.hpp"
#include "agent/screens/profile/kept_shelf.hpp"
#include "agent/screens/profile/me_face.hpp"
#include "agent/screens/profile/note_toast.hpp"
#include "agent/screens/profile/people_card.hpp"
#include "agent/screens/profile/person_name.hpp"
#include "agent/screens/profile/person_row.hpp"
#include "agent/screens/profile/person_stage.hpp"
#include "agent/screens/profile/photo_chip.hpp"
#include "agent/screens/profile/portrait.hpp"
#include "agent/screens/profile/profile_chip.hpp"
#include "agent/screens/profile/profile_foot.hpp"
#include "agent/screens/profile/profile_problem.hpp"
#include "agent/screens/profile/profile_stats.hpp"
#include "agent/screens/profile/read_only_field.hpp"
#include "agent/screens/profile/reason_row.hpp"
#include "agent/screens/profile/report_photo_sheet.hpp"
#include "agent/screens/profile/row_more_glyph.hpp"
#include "agent/screens/profile/scheme_swatch.hpp"
#include "agent/screens/profile/section_count.hpp"
#include "agent/screens/profile/seen_preview.hpp"
#include "agent/screens/profile/seen_row.hpp"
#include "agent/screens/profile/stat_tile.hpp"
#include "agent/screens/profile/toggle_card.hpp"
#include "agent/screens/profile/year_calendar.hpp"
#include "agent/screens/profile/zoom_row.hpp"

namespace MarvaneProfile {

namespace {

using MarvaneDesign::MVLayout;
using MarvaneDesign::MVRelationChip;
using MarvaneDesign::MVSectionHead;

// Pads the content by 16 on each side, then grows the frame to all the space on offer with the
// content held at the top. The page colour goes on last, so it fills that whole frame; put before
// the frame, it would cover only the padded content.
ui::View onPage(ui::View content) {
  return content.padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// Sets the layout in the environment of this content alone, so a component that reads mvLayout
// gets the value passed here, whatever the size of the sample around it.
ui::View inLayout(ui::View content, MVLayout layout) {
  return content.environment<MarvaneDesign::mvLayout>(layout);
}

// A year whose activity rises and falls, today near its end.
std::vector<MVCalendarWeek> sampleYear() {
  // 53 columns of 7 cells. A cell the loop skips keeps its default value, which marks the places
  // outside the year at both ends. Rows run Monday first, matching the weekday letters in
  // yearCalendar, so d is 0 for Monday and 3 for Thursday.
  std::vector<MVCalendarWeek> weeks(53, MVCalendarWeek(7));
  for (std::size_t w = 0; w < weeks.size(); ++w)
    for (std::size_t d = 0; d < 7; ++d) {
      if (w == 0 && d < 3) continue;  // the year starts on a Thursday
      if (w == 52 && d > 2) continue;
      // The remainder keeps levels between 0 and 5. Since 7 % 6 is 1, the level climbs by one each
      // week, and the d * 3 term makes neighbouring days differ by three: week 1 gives 1 on Monday
      // (7 % 6) and 4 on Tuesday (10 % 6).
      weeks[w][d] = MVCalendarCell{.level = static_cast<int>((w * 7 + d * 3) % 6), .today = false};
    }
  // Runs after the loop because it replaces a cell the loop has filled: column 50, Friday, had
  // level 362 % 6 = 2 and now has 3. It is the one cell with today set.
  weeks[50][4] = MVCalendarCell{.level = 3, .today = true};
  return weeks;
}

// Shows the same year in either layout, so the two calendar samples differ only in the layout
// passed in and in the size that samples() gives them.
ui::View yearCalendar(MVLayout layout) {
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<MVCalendarMonth> months;
  // Spreads the twelve month names over the 53 columns. Multiplying before the integer division
  // matters: December lands on 11 * 53 / 12 = 48, while 53 / 12 first would give 4 and put it on
  // column 44. The first columns are 0, 4, 8 and 13.
  for (int m = 0; m < 12; ++m) months.push_back({m * 53 / 12, kMonths[m]});
  return onPage(inLayout(MVYearCalendar{.title = "2026",
                                        .canPick = true,
                                        .columns = sampleYear(),
                                        .months = months,
                                        .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
                                        .less = "Less",
                                        .more = "More",
                                        .todayLabel = "Today",
                                        .description = "212 active days in 2026",
                                        .pickLabel = "Choose a year",
                                        .onPick = [] {},
                                        .onDay = [](int, int) {}},
                         layout));
}

// Covers three samples: phone without an open action, phone with one, and wide without one. The
// unit word is chosen by number, so 1 gives "day" and 3, 12, 41 or 0 give "days".
ui::View keptShelf(MVLayout layout, bool opens) {
  MVKeptShelf shelf{.streaks = {{3, false}, {41, true}, {12, false}},
                    .caption = "Streaks you kept going, best first.",
                    .unit = [](long long n) { return std::string(n == 1 ? "day" : "days"); },
                    .flameLabel = [](long long n) { return std::to_string(n) + " days"; }};
  // onOpen stays unset unless asked for, so the shelf can be shown both with and without something
  // to open. The lambda is empty; only its presence matters here.
  if (opens) shelf.onOpen = [] {};
  ui::View v = inLayout(shelf, layout);
  // The wide shelf gets a fixed size, set before onPage adds its padding: 360 + 32 is 392 and 260
  // + 32 is 292, which fits the 400 by 300 given to this sample. A larger frame here needs a
  // larger size in samples().
  if (layout == MVLayout::wide) v = v.frame(360, 260);
  return onPage(v);
}

// Gathers controls too small for a sample of their own. The count has five digits so that the
// formatted number in MVSectionCount can be seen, and the pill is told the same page colour that
// onPage paints behind it.
ui::View smallControls() {
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
      {MVSectionHead{.title = "Kept streaks", .link = "See all", .onLink = [] {}},
       MVSectionCount{.title = "Badges", .count = 12345},
       ui::HStack({.spacing = 10}, {mvProfileChip("Message", "message", [] {}),
                                    mvProfileChip("Follow", "person.badge.plus", [] {})}),
       MVHeldPill{.text = "Held for 2 h", .behind = MarvaneDesign::MVColor::page}}));
}

// A picture for the cropper: warm at the top left, cool at the bottom right, with a disc.
MarvaneMedia::SharedBitmap samplePhoto() {
  // Each call makes a new bitmap and returns shared ownership of it, so two callers get equal
  // pixels in separate memory.
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = 320;
  b->height = 240;
  b->bytesPerRow = 320 * 4;
  // Four bytes a pixel and no gap between rows: 1280 bytes a row, 307200 in all. The buffer must
  // have its full size before the loop, which writes through a pointer into it and never grows it.
  b->pixels.resize(b->bytesPerRow * 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      // Row start plus four bytes for each pixel to the left. The last pixel, x 319 and y 239,
      // begins at 1280 * 239 + 1276 = 307196, so its four bytes end exactly at the end of the
      // buffer.
      std::uint8_t* p = &b->pixels[b->bytesPerRow * y + x * 4u];
      const int dx = x - 170, dy = y - 110;
      // Compares squared distances, which avoids a square root. The disc has radius 60 around
      // (170, 110), off the centre of the picture at (160, 120), so a shift or a turn in the
      // cropper is easy to see. A point at exactly 60 is outside.
      const bool disc = dx * dx + dy * dy < 60 * 60;
      // Outside the disc the three colour bytes follow the position: the first falls from 255 to
      // 96 across the width, the second rises from 90 to 169 down the height, and the third rises
      // from 120 to 226 across the width. All stay within 0 to 255, so the casts never wrap;
      // steeper slopes could.
      p[0] = static_cast<std::uint8_t>(disc ? 250 : 255 - x / 2);
      p[1] = static_cast<std::uint8_t>(disc ? 200 : 90 + y / 3);
      p[2] = static_cast<std::uint8_t>(disc ? 80 : 120 + x / 3);
      // The fourth byte is the same for every pixel, inside the disc and out, so the picture has
      // no see-through parts.
      p[3] = 255;
    }
  return b;
}

// A plain sun-coloured disc of 20 by 20, used where a component wants an ember view and the sample
// needs no real drawing.
ui::View mascot() { return ui::fill(ui::Circle(), MarvaneDesign::MVColor::sun).frame(20, 20); }

// Shows the darkroom, the zoom row and the previews from one placement. It sets its own page
// background instead of calling onPage, so the darkroom is not inset by the 16 points of padding.
ui::View cropper() {
  // Static, so the placement outlives this call: the binding's lambdas may run long after the
  // function returns, and a static can be used in them without a capture. A later build starts
  // from the last placement and not from zoom 1.4.
  static Placement placed{.zoom = 1.4, .x = 0.05, .y = 0, .turns = 0};
  const ui::Binding<Placement> bound([] { return placed; }, [](Placement p) { placed = p; });
  // Only the darkroom holds the binding. The zoom row and the previews take the value placed has
  // now, so they show a drag only once this function runs again. The zoom row's own onAt is empty
  // and leaves the placement alone.
  return ui::VStack({.spacing = 12},
                    {ui::View(MVCropDarkroom{.image = samplePhoto(),
                                             .circle = 240,
                                             .hint = "Drag to move, pinch or Ctrl-scroll to zoom",
                                             .placement = bound})
                         .frame(std::nullopt, 300),
                     MVZoomRow{.at = CropMath::sliderPosition(placed.zoom),
                               .enabled = true,
                               .label = "Zoom",
                               .outLabel = "Zoom out",
                               .inLabel = "Zoom in",
                               .onAt = [](double) {}},
                     MVCropPreviews{.title = "Preview",
                                    .image = samplePhoto(),
                                    .placement = placed,
                                    .names = {"Profile", "Lists", "Groups"},
                                    .ember = mascot()}})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// Sets a face without a picture beside one with a picture, otherwise alike, to compare the two.
// The third item lays the busy ring over an initial tile; both are 72 so that their edges meet.
ui::View faces() {
  // MVMeFace is given a function that makes the ember, not a finished view as the previews in
  // cropper are, so mascot() is wrapped in a lambda that both faces share.
  auto ember = [] { return mascot(); };
  return onPage(ui::HStack(
      {.spacing = 24},
      {MVMeFace{.size = 96, .behind = MarvaneDesign::MVColor::page, .badge = true, .ember = ember},
       MVMeFace{.picture = samplePhoto(),
                .size = 96,
                .behind = MarvaneDesign::MVColor::page,
                .badge = true,
                .ember = ember},
       ui::ZStack({MVInitialTile{.letter = "M", .size = 72}, MVBusyRing{.size = 72}})}));
}

// Puts a different count state in each cell of one card, ready, loading and unavailable, so all
// three can be compared side by side. The two relation chips below it differ in tone as well as in
// text.
ui::View people() {
  using Count = MVPeopleCard::Count;
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
      {MVPeopleCard{.friends = Count::ready(1234),
                    .followers = Count::loading(),
                    .following = Count::unavailable(),
                    .labels = {"Friends", "Followers", "Following"},
                    .newFollowers = true,
                    .footnote = "Only you see who follows you.",
                    .onOpen = [](MVPeopleCard::Cell) {}},
       ui::HStack({.spacing = 8}, {MVRelationChip{.text = "Friends",
                                                  .systemImage = "person.2",
                                                  .tone = MVRelationChip::Tone::leaf},
                                   MVRelationChip{.text = "Follows you",
                                                  .systemImage = "person.fill",
                                                  .tone = MVRelationChip::Tone::brand}})}));
}

// Only busy differs between the two samples built from this sheet, so any difference between their
// pictures comes from that flag. The empty view leaves the extra slot without content.
ui::View sheet(bool busy) {
  return onPage(
      MVEmberSheet{.title = "Hide your flame?",
                   .line = "Friends will no longer see your streak on your profile.",
                   .primary = "Keep it showing",
                   .onPrimary = [] {},
                   .secondary = "Hide my flame",
                   .onSecondary = [] {},
                   .look = MVEmberSheet::Second::danger,
                   .busy = busy,
                   .ember = ui::fill(ui::Circle(), MarvaneDesign::MVColor::sun).frame(90, 90),
                   .extra = ui::EmptyView()});
}

ui::View seenAndControls() {
  // Static for the same reason as in cropper: the toggle's binding reads and writes it after this
  // function has returned. The card starts switched on, and a flip is kept for the next build.
  static bool shown = true;
  const ui::Binding<bool> isOn([] { return shown; }, [](bool v) { shown = v; });
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
      {MVSeenRow{
           .systemImage = "eye",
           .title = "Who saw your flame",
           .line = "3 people today",
           .divider = true,
           .onTap = [] {},
           .trail = ui::Symbol("chevron.forward").foregroundStyle(MarvaneDesign::MVColor::text3)},
       MVSeenPreview{.name = "Maya",
                     .line = "Saw your flame this morning",
                     .face = MVInitialTile{.letter = "M", .size = 40}},
       ui::HStack({.spacing = 8}, {MVPhotoChip{.label = "Change photo",
                                               .systemImage = "camera",
                                               .tone = MVPhotoChip::Tone::brand,
                                               .action = [] {}},
                                   MVPhotoChip{.label = "Remove",
                                               .systemImage = "trash",
                                               .tone = MVPhotoChip::Tone::ink,
                                               .action = [] {}}}),
       MVToggleCard{.title = "Show my flame", .line = "Friends see your streak.", .isOn = isOn},
       MVReadOnlyField{.text = "maya@example.com"},
       MVFaceChoice{.title = "Duvaz",
                    .line = "Your flame as your face",
                    .selected = true,
                    .action = [] {},
                    .lead = MVInitialTile{.letter = "D", .size = 36}}}));
}

// Both toasts are plain children of a stack, so they are seen together and nothing here makes them
// go away; the action and close buttons do nothing.
ui::View toasts() {
  return onPage(ui::VStack(
      {.spacing = 16}, {MVNoteToast{.text = "Photo saved", .systemImage = "checkmark.circle.fill"},
                        MVDoorToast{.text = "Maya opened the door for you",
                                    .systemImage = "door.left.hand.open",
                                    .action = "Open",
                                    .onAction = [] {},
                                    .close = "Close",
                                    .onClose = [] {}}}));
}

ui::View streakTiles() {
  auto gold = std::make_shared<MVFlameMotion>();
  // Set before the view is built, so the tile is drawn at the end of its change to gold, with the
  // chip settled, and no animation has to run first. The shared pointer keeps the motion alive for
  // as long as the tile holds it.
  gold->tile.set(MVFlameTileLook{.gold = 1, .chip = MVBestEverPose::settled()});
  // One tile in its usual look, one gold with its legend, and one whose reveal is still waiting.
  // Only the second gets a motion. Each is 90 high, so with two gaps of 20 and the padding the
  // page needs 270 + 40 + 32 = 342 of the sample's 380.
  return onPage(ui::VStack(
      {.spacing = 20},
      {ui::View(MVFlameStreakTile{.value = "41", .label = "day streak", .best = "Best ever"})
           .frame(std::nullopt, 90),
       ui::View(MVFlameStreakTile{.value = "120",
                                  .label = "days, your longest yet",
                                  .best = "Best ever",
                                  .legend = true,
                                  .motion = gold})
           .frame(std::nullopt, 90),
       ui::View(MVFlameStreakTile{.value = "7",
                                  .label = "day streak",
                                  .reveal = MVFlameStreakTile::Reveal::waiting})
           .frame(std::nullopt, 90)}));
}

ui::View personAndStats() {
  using Hue = MarvaneDesign::MVIconTile::Hue;
  // The dark scheme is set on the second swatch alone, so one picture shows a dark miniature while
  // the light swatch follows the scheme around it. MVSchemeSwatch has no modifiers of its own,
  // which is why it is wrapped in ui::View first.
  return onPage(ui::VStack(
      {.spacing = 16},
      {MVPersonName{.name = "Maya Okafor", .since = "Here since March", .you = "That's you"},
       mvProfileStats(
           {MVProfileStat{
                .systemImage = "flame", .hue = Hue::sun, .value = "41", .label = "day streak"},
            MVProfileStat{.systemImage = "star",
                          .hue = Hue::brand,
                          .value = "12",
                          .label = "badges earned so far"}}),
       MVStatTile{
           .value = "212", .label = "active days", .systemImage = "calendar", .hue = Hue::leaf},
       ui::HStack({.spacing = 16}, {MVSchemeSwatch{.name = "Light", .selected = false},
                                    ui::View(MVSchemeSwatch{.name = "Dark", .selected = true})
                                        .environment(&ui::EnvironmentValues::colorScheme,
                                                     ui::ColorScheme::dark)})}));
}

// Repeats the frame and background of onPage but leaves out its padding, so the stage can reach
// the edges. The stage has no photo and the portrait has one, and their rings come from different
// ember stages.
ui::View personStage() {
  return ui::VStack(
             {.spacing = 24},
             {MVPersonStage{
                  .photo = std::nullopt,
                  .ring = emberStageRing(MarvaneCore::EmberStage::blaze),
                  .held = "Held 2 h",
                  .metrics = MVPersonStageMetrics::phone(),
                  .washed = true,
                  .ember = ui::fill(ui::Circle(), MarvaneDesign::MVColor::sun).frame(110, 110)},
              MVPortrait{.image = samplePhoto(),
                         .size = 100,
                         .ring = emberStageRing(MarvaneCore::EmberStage::beacon),
                         .behind = MarvaneDesign::MVColor::page,
                         .held = "Held 2 h",
                         .shadow = true}})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

ui::View followButtons() {
  // The four words are matched to their labels by position, so their order must follow the fields
  // of Labels.
  const MVFollowButton::Labels words{"Follow", "Follow back", "Following", "Friends"};
  std::vector<ui::View> smalls;
  // These three states are shown small, in one row with the dots glyph. The fourth, followBack, is
  // left at the default size in its own line above, where its longer label has more room.
  for (const auto s : {MVFollowState::follow, MVFollowState::following, MVFollowState::friends})
    smalls.push_back(MVFollowButton{
        .state = s, .labels = words, .size = MVFollowButton::Size::small, .action = [] {}});
  smalls.push_back(MVRowMoreGlyph{});
  // The small buttons are moved into the row, so smalls must not be used after this statement.
  return onPage(ui::VStack(
      {.spacing = 12},
      {MVFollowButton{.state = MVFollowState::followBack, .labels = words, .action = [] {}},
       ui::HStack({.spacing = 8}, std::move(smalls)),
       MVFollowButtonSkeleton{.size = MVFollowButton::Size::large}, mvPersonRowSkeleton(0),
       mvPersonRowSkeleton(-1)}));
}

ui::View personRows() {
  const MVFollowButton::Labels words{"Follow", "Follow back", "Following", "Friends"};
  // Captures words by reference, which holds because the lambda is called only while this function
  // runs. It must not be stored in a row's action.
  const auto follow = [&](MVFollowState state) {
    return ui::View(MVFollowButton{
        .state = state, .labels = words, .size = MVFollowButton::Size::small, .action = [] {}});
  };
  // Each row tries other options: the first a line about friends, the second presence and a
  // streak, the third the new mark. The third also has no onOpen and ends in the dots glyph
  // instead of a follow button. A skeleton row closes the list, with no gaps between rows, so the
  // loading shape can be compared with the real ones.
  return onPage(ui::VStack({.spacing = 0}, {MVPersonRow{.name = "Ada Lovelace",
                                                        .line = "3 friends in common",
                                                        .friendsLine = true,
                                                        .initials = "AL",
                                                        .hue = 2,
                                                        .onOpen = [] {},
                                                        .trailing = follow(MVFollowState::follow)},
                                            MVPersonRow{.name = "Grace",
                                                        .line = "Here now",
                                                        .here = true,
                                                        .initials = "G",
                                                        .hue = 5,
                                                        .streak = true,
                                                        .onOpen = [] {},
                                                        .trailing = follow(MVFollowState::friends)},
                                            MVPersonRow{.name = "Katherine Johnson",
                                                        .line = "Joined this week",
                                                        .initials = "KJ",
                                                        .isNew = true,
                                                        .trailing = MVRowMoreGlyph{}},
                                            mvPersonRowSkeleton(1)}));
}

// Joins two unrelated pieces, the load failure with its retry button and the closing note, to save
// a sample; they share no data.
ui::View footAndProblem() {
  return onPage(ui::VStack(
      {.spacing = 28},
      {MVProfileProblem{.title = "Can't load this page",
                        .line = "Check your connection and try once more.",
                        .retry = "Try again",
                        .onRetry = [] {}},
       MVProfileFoot{.text = "Only the friends you choose see your streak and your badges."}}));
}

std::vector<MVBadgeGridItem> sampleBadges(std::size_t count) {
  using MarvaneDesign::MVBadgeRarity;
  // Order matters, since a short grid takes from the front. The first five already hold days, a
  // flag and a trophy and all four rarities used in this list, so the five-badge phone sample
  // still shows each kind.
  const std::vector<MVBadgeGridItem> all{
      {"d7", MarvaneDesign::MVBadgeDays{"7", "days"}, MVBadgeRarity::standard, "First week",
       "7 days"},
      {"d30", MarvaneDesign::MVBadgeDays{"30", "days"}, MVBadgeRarity::rare, "A month", "30 days"},
      {"f1", MarvaneDesign::MVBadgeFlag{"1st"}, MVBadgeRarity::epic, "First win", "First win"},
      {"t1", MarvaneDesign::MVBadgeTrophy{}, MVBadgeRarity::legendary, "Champion", "Champion"},
      {"d90", MarvaneDesign::MVBadgeDays{"90", "days"}, MVBadgeRarity::epic, "Ninety days",
       "90 days"},
      {"d100", MarvaneDesign::MVBadgeDays{"100", "days"}, MVBadgeRarity::legendary,
       "A hundred days in a row", "100 days"},
      {"f2", MarvaneDesign::MVBadgeFlag{"5"}, MVBadgeRarity::rare, "Five joined", "Five joined"},
      {"t2", MarvaneDesign::MVBadgeTrophy{}, MVBadgeRarity::standard, "Team", "Team trophy"},
      {"d365", MarvaneDesign::MVBadgeDays{"365", "days"}, MVBadgeRarity::legendary, "A year",
       "365 days"}};
  // The smaller of count and the list's size keeps the end iterator inside the list: 5 gives the
  // first five, 20 would give all nine, and 0 gives an empty grid.
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size()))};
}

// One badge mid-ripple, so the picture shows the flame's lift.
ui::View badgeGrid(MVLayout layout, std::size_t count) {
  auto motion = std::make_shared<MVFlameMotion>();
  // Fixed before the grid is built, so the ripple is already part-way when the first picture is
  // drawn.
  motion->ripples.set({0, 0.6});
  return onPage(inLayout(
      MVBadgeGrid{
          .items = sampleBadges(count), .motion = motion, .onTap = [](const std::string&) {}},
      layout));
}

// Makes the sheet's three samples from the pick, the sending flag and the failure text. A pick
// must equal one of the ids below, as "hurtful" does, to belong to a reason. It arrives through a
// constant binding, since nothing here stores a later choice.
ui::View reportSheet(std::optional<std::string> picked, bool sending,
                     std::optional<std::string> failure) {
  return MVReportPhotoSheet{
      .title = "Report this photo",
      .line = "We look at every report and never tell them who sent it.",
      .reasons = {{"not-person", "It isn't a person"},
                  {"hurtful", "It is hurtful or mean"},
                  {"private", "It shows something private"}},
      .picked = ui::Binding<std::optional<std::string>>::constant(std::move(picked)),
      .send = "Send report",
      .sending = sending,
      .failure = std::move(failure),
      .face = MVInitialTile{.letter = "M", .size = 44},
      .onSend = [] {}};
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  // Builders that need arguments are wrapped in lambdas; those without are named directly. The
  // size is the width and then the height, and has to leave room for the content: the failed
  // report is 540 high against 460 for the other two, because it also carries the failure note.
  return {
      {"profile-year-calendar-phone", {390, 330}, [] { return yearCalendar(MVLayout::phone); }},
      {"profile-year-calendar-wide", {1100, 260}, [] { return yearCalendar(MVLayout::wide); }},
      {"profile-kept-shelf-phone", {390, 280}, [] { return keptShelf(MVLayout::phone, false); }},
      {"profile-kept-shelf-button", {390, 280}, [] { return keptShelf(MVLayout::phone, true); }},
      {"profile-kept-shelf-wide", {400, 300}, [] { return keptShelf(MVLayout::wide, false); }},
      {"profile-small-controls", {390, 260}, smallControls},
      {"profile-cropper", {390, 620}, cropper},
      {"profile-faces", {390, 150}, faces},
      {"profile-people", {390, 260}, people},
      {"profile-ember-sheet", {390, 520}, [] { return sheet(false); }},
      {"profile-ember-sheet-busy", {390, 520}, [] { return sheet(true); }},
      {"profile-seen-and-controls", {390, 620}, seenAndControls},
      {"profile-toasts", {390, 220}, toasts},
      {"profile-streak-tiles", {390, 380}, streakTiles},
      {"profile-person-and-stats", {390, 520}, personAndStats},
      {"profile-person-stage", {390, 380}, personStage},
      {"profile-follow-buttons", {390, 500}, followButtons},
      {"profile-person-rows", {390, 300}, personRows},
      {"profile-foot-and-problem", {390, 320}, footAndProblem},
      {"profile-badge-grid-phone", {390, 300}, [] { return badgeGrid(MVLayout::phone, 5); }},
      {"profile-badge-grid-wide", {760, 320}, [] { return badgeGrid(MVLayout::wide, 9); }},
      {"profile-report-sheet",
       {390, 460},
       [] { return reportSheet(std::nullopt, false, std::nullopt); }},
      {"profile-report-sheet-sending",
       {390, 460},
       [] { return reportSheet("hurtful", true, std::nullopt); }},
      {"profile-report-sheet-failed",
       {390, 540},
       [] { return reportSheet("hurtful", false, "Couldn't send your report. Try again."); }},
  };
}

}  // namespace MarvaneProfile
