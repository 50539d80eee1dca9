/*
 * Builds sample views of the set-up kit from fixed wording and lists them as a table of name, size
 * and builder. setupSamples() is the one function visible outside; the builders it lists take no
 * arguments, share no changing state and can run in any order. Each of them passes its content
 * through page(), which fills the sample's area with the page colour. The action callbacks do
 * nothing, so the states on show come from the literals here and not from earlier presses.
 */
#include "agent/kit/setup/samples/setup_samples.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/setup/checklist_page.hpp"
#include "agent/kit/setup/choice_cards.hpp"
#include "agent/kit/setup/get_apps.hpp"
#include "agent/kit/setup/guide.hpp"
#include "agent/kit/setup/lesson_outline.hpp"
#include "agent/kit/setup/notification_sample.hpp"
#include "agent/kit/setup/onboarding_progress.hpp"
#include "agent/kit/setup/platform_marks.hpp"
#include "agent/kit/setup/settings_window.hpp"
#include "agent/kit/setup/setup_page.hpp"
#include "agent/kit/setup/step_list.hpp"
#include "agent/kit/setup/step_pills.hpp"
#include "agent/kit/setup/store_marks.hpp"
#include "agent/kit/setup/system_pictures.hpp"
#include "agent/kit/wide/wide_keycap.hpp"
#include "agent/kit/wide/wide_link_style.hpp"

namespace MarvaneDesign::look {

namespace {

using Mark = MVWideStepMark;

// A stand-in for the mascot: a warm disc with two eyes.
ui::View mascot() {
  // One eye value is placed twice. The pair is 8 + 16 + 8 = 32 points wide, well inside the
  // 80-point disc, and the offset moves both eyes together by 4 points on the vertical axis.
  const auto eye = ui::fill(ui::Capsule(), MVColor::onBrand).frame(8, 14);
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::sun),
                     ui::HStack({.spacing = 16}, {eye, eye}).offset(0, -4)})
      .frame(80, 80);
}

// The frame has to come before the background. The unbounded frame grows to the whole area
// offered, and the background then covers that area; the other way round, the colour would stop at
// the edges of the content.
ui::View page(ui::View content) {
  return content.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MVColor::page);
}

// Two entries of setupSamples() use this builder, at 760 by 640 and at 1100 by 880, so a change of
// wording or of a part shows in both and has to fit the smaller one.
ui::View setupPage() {
  // Designated initialisers must follow the order in which the struct declares its fields, here
  // and in the other builders. A field added to the struct therefore goes in at its declared
  // place, not at the end. Fields left out take their default values. The picture's rows pair a
  // name with a switch state, so just "Marvane" is given as on.
  return page(MVWideSetupPage{
      .notice = "Your partner asked you to finish this today.",
      .heading = "Turn on the filter",
      .text = "Marvane checks every site **before** it loads, in every browser.",
      .notes = {"You can switch it off again from Settings.", "It never sees what you type."},
      .primary = MVWideAction{"Open System Settings", false, [] {}},
      .secondary = MVWideAction{"Not now", true, [] {}},
      .status = MVWideStatus{"Waiting for the filter…", true, "Can’t find it?",
                             MVWideAction{"Show me", false, [] {}}},
      .ember = mascot(),
      .picture = MVWideSettingsPicture{
          .trail = {"General", "Login Items & Extensions", "Network Extensions"},
          .rows = {{"Other VPN", false}, {"Marvane", true}},
          .pointer = "Switch this on"}});
}

// The three steps show one mark each: done, current and later. Only the current step has real
// content in its actions; the other two pass an EmptyView. The guide's status, the phase of the
// clicks and the waiting line all tell of the same moment, so a change to one of them calls for a
// change to the others.
ui::View guide() {
  // Made ahead of the nested initialisers and then placed between the clicks and the waiting line.
  // Its action is empty, so pressing it opens no settings.
  const auto openButton = ui::Button("Open Settings", [] {}).buttonStyle(MVWideLinkStyle{});
  // The frame comes first and the padding second, which puts the padding outside the 340 points:
  // 340 + 20 + 20 = 380, exactly the width that setupSamples() gives "setup-guide". Padding
  // applied first would be taken out of the 340 instead. Whoever changes one of these numbers has
  // to change the table's width as well.
  return page(
      ui::View(
          MVWideGuide{
              .eyebrow = "Step 2 of 3",
              .title = "Allow the filter",
              .subtitle = "System Settings asks once.",
              .status = MVWideGuideStatus::waiting("Waiting for System Settings…"),
              .lead = ui::Symbol("gearshape")
                          .font(ui::Font::system(22, ui::FontWeight::bold))
                          .foregroundStyle(MVColor::ink),
              .steps = ui::Group(
                  {ui::View(MVWideGuideStep{.number = 1,
                                            .title = "Open System Settings",
                                            .detail = "It opened beside this panel.",
                                            .mark = Mark::done,
                                            .actions = ui::EmptyView()}),
                   ui::View(MVWideGuideStep{
                       .number = 2,
                       .title = "Switch Marvane on",
                       .detail = "Under Network Extensions.",
                       .mark = Mark::current,
                       .actions = ui::Group(
                           {ui::View(MVWideGuideClicks{
                                .clicks = {"Click **General**", "Click **Login Items**",
                                           "Switch **Marvane** on"},
                                .phase = MVWideGuidePhase::waiting}),
                            openButton,
                            ui::View(MVWideGuideWaiting{.text = "Waiting for the switch…"})})}),
                   ui::View(MVWideGuideStep{.number = 3,
                                            .title = "Come back here",
                                            .detail = "We check it for you.",
                                            .mark = Mark::later,
                                            .actions = ui::EmptyView()})}),
              .footer = MVWideGuideFoot{.back = "Back", .note = "About a minute", .onBack = [] {}}})
          .frame(340, std::nullopt)
          .padding(20));
}

// The four apps are chosen to differ. Android and Windows lead with a store mark, while iPhone and
// Chrome lead with a PlatformKey, so both kinds of lead appear. Windows is the one app without a
// link, and it passes std::nullopt to say so; the other three each have their own address.
ui::View getApps() {
  // The panel's general wording is gathered here, apart from the apps, whose names and places are
  // given in their own entries. It includes the label for the QR code, which describes the picture
  // in words.
  MVWideGetApps::Words words{.title = "Get the apps",
                             .line = "Protect your phone and your other computers too.",
                             .scanTitle = "Scan with your phone",
                             .scanLine = "It opens the right store for your phone.",
                             .codeLabel = "QR code for the download page",
                             .soon = "Soon",
                             .every = "Every platform and browser",
                             .opens = "Opens in your browser"};
  using App = MVWideGetApps::App;
  // The code and the "every" link are given different addresses, so the two can be told apart. The
  // open callback takes an address and drops it, so a press on a sample never starts a browser.
  // The surface colour is applied to the panel itself, inside page(), and the page colour lies
  // behind it.
  return page(ui::View(MVWideGetApps{.words = words,
                                     .apps = {App{.id = "android",
                                                  .lead = MVStoreMark::Platform::android,
                                                  .name = "Android",
                                                  .place = "Google Play",
                                                  .link = "https://example.com/android"},
                                              App{.id = "iphone",
                                                  .lead = App::PlatformKey{"iphone", "iphone"},
                                                  .name = "iPhone and iPad",
                                                  .place = "App Store",
                                                  .link = "https://example.com/ios"},
                                              App{.id = "windows",
                                                  .lead = MVStoreMark::Platform::windows,
                                                  .name = "Windows",
                                                  .place = "",
                                                  .link = std::nullopt},
                                              App{.id = "chrome",
                                                  .lead = App::PlatformKey{"chrome", "globe"},
                                                  .name = "Chrome extension",
                                                  .place = "Chrome Web Store",
                                                  .link = "https://example.com/chrome"}},
                                     .code = "https://example.com/get",
                                     .every = "https://example.com/apps",
                                     .open = [](const std::string&) {}})
                  .background(MVColor::surface));
}

// The rows cover three marks with three tones: done with good, denied with problem, and later with
// quiet. A mark and its tone are separate values that nothing here ties together, so they have to
// be kept in step by hand.
ui::View checklist() {
  using Item = MVWideChecklistItem;
  // Item's values are positional, so they must keep the order of the struct's fields. The numbers
  // 1, 2 and 3 are typed in and do not follow from the order of the rows, so moving a row means
  // renumbering. openID has to equal the id of a row; "browsers" is the second. onOpen discards
  // the id it receives, so nothing here moves openID to another row.
  return page(MVWideChecklistPage{
      .heading = "Almost there",
      .line = "Three things keep you covered everywhere.",
      .notice = "Your partner sees when these are done.",
      .primary = MVWideAction{"Finish", false, [] {}},
      .leave = "Do this later",
      .onLeave = [] {},
      .rows = {Item{"filter", 1, "Network filter", Mark::done, "On", MVWideTone::good,
                    "Filter, on"},
               Item{"browsers", 2, "Browsers", Mark::denied, "Needs you", MVWideTone::problem,
                    "Browsers, needs you"},
               Item{"partner", 3, "Partner", Mark::later, "Later", MVWideTone::quiet, "Partner"}},
      .openID = "browsers",
      .onOpen = [](const std::string&) {},
      .ember = mascot(),
      .open = [](const Item&) -> ui::View {
        // The item is ignored and the same sentence returned whichever row asks. That suits this
        // sample because openID names the browsers row; opening another row would need a text
        // chosen by the item's id.
        return mvTextStyle(ui::Text("Safari’s extension is switched off."), MVTextStyle::caption)
            .foregroundStyle(MVColor::text2);
      }});
}

// One sheet for the pieces that have no sample of their own, stacked in a leading-aligned column.
// Pieces with several states are repeated with different values: the lessons are done, open and
// upcoming, and the iPhone store mark appears both as it is by default and with live set to false.
ui::View pieces() {
  using Platform = MVPlatformMarks::Platform;
  // The sheet is 800 wide and padded by 24, which leaves 752. In the last row the outline takes
  // 300 and the gap 24, so 428 remain for the notification and the keycaps. The two-key keycap
  // names its vector type in full, because two literals in bare braces can also match a string's
  // iterator-pair constructor. The brand keycap is padded before its background is applied, so 6
  // points of the brand colour show around it.
  return page(
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 22},
          {ui::View(MVWideStepPills{.steps = {"Filter", "Browsers", "Partner", "Done"},
                                    .current = 1,
                                    .doneWord = "done",
                                    .nowWord = "now"}),
           ui::View(MVWideOnboardingProgress{
               .part = 2, .fraction = 0.5, .names = {"Welcome", "Protect", "Partner", "Ready"}}),
           ui::View(
               MVWideChoiceCards{.label = "Who holds the key?",
                                 .choices = {{"Just me", "I keep the key myself.", "person"},
                                             {"A partner", "Someone I trust holds it.", "person.2"},
                                             {"Nobody", "A timer lets me back in.", "clock"}},
                                 .selected = 1,
                                 .enabled = true,
                                 .onPick = [](int) {}}),
           ui::HStack(
               {.spacing = 24},
               {ui::View(MVPlatformMarks{
                    .caption = "Also on",
                    .platforms = {Platform::android, Platform::iphone, Platform::mac,
                                  Platform::windows, Platform::chrome}}),
                ui::HStack(
                    {.spacing = 10},
                    {ui::View(MVStoreMark{.platform = MVStoreMark::Platform::android, .size = 38}),
                     ui::View(MVStoreMark{.platform = MVStoreMark::Platform::iPhone, .size = 38}),
                     ui::View(MVStoreMark{.platform = MVStoreMark::Platform::windows, .size = 38}),
                     ui::View(MVStoreMark{.platform = MVStoreMark::Platform::iPhone,
                                          .size = 38,
                                          .live = false})
                         .foregroundStyle(MVColor::text2)})}),
           ui::HStack(
               {.alignment = ui::VerticalAlignment::top(), .spacing = 24},
               {ui::VStack(
                    {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    {ui::View(MVWideOutlineHead{.title = "Urges", .line = "4 parts"}),
                     ui::View(MVWideOutlinePart{.title = "Part 1: Noticing",
                                                .current = true,
                                                .enabled = true,
                                                .description = "Part 1",
                                                .action = [] {}}),
                     ui::View(MVWideOutlineLesson{.number = 1,
                                                  .title = "What an urge is",
                                                  .state = MVWideOutlineLesson::State::done,
                                                  .description = "Lesson 1",
                                                  .action = [] {}}),
                     ui::View(MVWideOutlineLesson{.number = 2,
                                                  .title = "Riding the wave",
                                                  .state = MVWideOutlineLesson::State::open,
                                                  .description = "Lesson 2",
                                                  .action = [] {}}),
                     ui::View(MVWideOutlineLesson{.number = 3,
                                                  .title = "Naming the trigger",
                                                  .state = MVWideOutlineLesson::State::upcoming,
                                                  .description = "Lesson 3",
                                                  .action = [] {}}),
                     ui::View(MVWideOutlinePart{.title = "Part 2: Changing course",
                                                .current = false,
                                                .enabled = false,
                                                .description = "Part 2",
                                                .action = [] {}})})
                    .frame(300, std::nullopt),
                ui::VStack(
                    {.spacing = 14},
                    {ui::View(
                         MVWideNotificationSample{.title = "Marvane",
                                                  .time = "now",
                                                  .message = "That one’s blocked. I’m on guard.",
                                                  .caption = "Only you see these notices."}),
                     ui::HStack({.spacing = 8},
                                {ui::View(MVWideKeycap(std::vector<std::string>{"⌘", "k"},
                                                       MVWideKeycap::Ground::page)),
                                 ui::View(MVWideKeycap("return", MVWideKeycap::Ground::brand))
                                     .padding(6)
                                     .background(MVColor::brand)})})})})
          .padding(24));
}

// Shows the drawings of system screens together: a permission question beside a settings picture,
// and a whole settings window below them.
ui::View pictures() {
  // The icon has no frame of its own and takes the size it is offered. In MVWideSettingsWindow it
  // goes through listRow(), which frames it at 18 by 18, so the 9-point flame is about half the
  // tile's side.
  const auto icon = ui::fill(ui::RoundedRectangle(4), MVColor::brand)
                        .overlay(ui::Symbol("flame.fill")
                                     .font(ui::Font::system(9, ui::FontWeight::bold))
                                     .foregroundStyle(MVColor::onBrand));
  return page(
      ui::VStack(
          {.spacing = 24},
          {ui::HStack(
               {.alignment = ui::VerticalAlignment::top(), .spacing = 24},
               {ui::View(
                    MVWideMacQuestion{.title = "“Marvane” would like to filter network content",
                                      .message = "Filtering may watch the traffic of this Mac.",
                                      .buttons = {"Don’t Allow", "Allow"},
                                      .press = 1,
                                      .pointer = "Click Allow"}),
                ui::View(MVWideSettingsPicture{
                             .trail = {"General", "Login Items & Extensions"},
                             .rows = {{"Other app", false}, {"Marvane", true}, {"Helper", false}},
                             .pointer = "On"})
                    .frame(340, std::nullopt)}),
           ui::View(MVWideSettingsWindow{
                        .window = "Network",
                        .sidebar = {"Wi-Fi", "Bluetooth", "Network", "Notifications", "General"},
                        .picked = 2,
                        .pane = "Filters",
                        .line = "Apps that filter the network traffic of this computer.",
                        .others = {"Other filter", "Work VPN"},
                        .target = "Marvane",
                        .on = false,
                        .ring = MVWideSettingsRing::todo,
                        .icon = icon})
               .frame(460, 260)})
          .padding(24));
}

}  // namespace

// The builders sit in an unnamed namespace, so a new one can be reached from outside only once it
// has an entry here.
std::vector<ui::samples::SampleView> setupSamples() {
  // Each entry names its builder without calling it, so making the table builds no view. Names
  // stay distinct even where a builder is shared, as with "setup-page" and "setup-page-roomy". The
  // sizes are width, then height, and belong with the fixed frames inside the builders.
  return {
      {"setup-page", {760, 640}, setupPage},       {"setup-page-roomy", {1100, 880}, setupPage},
      {"setup-guide", {380, 900}, guide},          {"setup-get-apps", {352, 560}, getApps},
      {"setup-checklist", {1000, 640}, checklist}, {"setup-pieces", {800, 720}, pieces},
      {"setup-pictures", {800, 640}, pictures},
  };
}

}  // namespace MarvaneDesign::look
