/*
 * Builds four pages with fixed content that show the kit's sheet pieces, and lists them by name
 * and size in the table at the end. Each page is a function without arguments that returns a
 * finished view, so a page can be built again at any moment with the same content. Three of them
 * hand their content straight to page() for margins and ground, while the standard sheet uses it
 * for the page that lies underneath. The ticking page is split in two: one function supplies the
 * sheet's data, the other picks the moment to show.
 */
#include "agent/kit/sheets/samples/sheets_samples.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/answer_card.hpp"
#include "agent/kit/sheets/check_in.hpp"
#include "agent/kit/sheets/reading.hpp"
#include "agent/kit/sheets/sheet_scaffolding.hpp"
#include "agent/kit/sheets/ticking_sheet.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign::look {

namespace {

// The order of the modifiers matters: the 20-point margin goes inside a frame that grows to all
// the space offered, and the ground is laid behind that frame. With the background placed before
// the frame, the colour would cover only the content and its margin.
ui::View page(ui::View content, ui::Color ground = MVColor::page) {
  return content.padding(20)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(ground));
}

// Puts the reading pieces in one leading-aligned column with 14 points between them. The braces
// after each text run set its style flags in order, so {"hi", false, false, true} skips the first
// two flags and sets the third.
ui::View articlePage() {
  using S = MVReadText::Style;
  const ui::HorizontalAlignment leading = ui::HorizontalAlignment::leading();
  ui::View article = ui::VStack(
      {.alignment = leading, .spacing = 14},
      {ui::View(MVReadPill{"4 min read", "clock"}),
       ui::View(MVReadText("Why urges fade", S::heading)),
       ui::View(MVReadText({{"An urge rises like a wave, "},
                            {"peaks", true},
                            {" and falls. "},
                            {"Most pass within twenty minutes.", false, true}},
                           S::lead)),
       MVReadDivider(), ui::View(MVReadSection{"What helps", "Three small moves"}),
       ui::View(MVReadListItem{1, {{"Stand up and "}, {"move", true}, {" for a minute."}}}),
       ui::View(MVReadListItem{2, {{"Drink a glass of water."}}}),
       ui::View(MVReadListItem{std::nullopt,
                               {{"Text a friend, even just "}, {"hi", false, false, true}, {"."}}}),
       ui::View(MVReadQuote{ui::View(MVReadText("The wave always breaks.", S::quote))}),
       ui::View(MVReadCallout{ui::View(MVReadText("You have done this before.", S::callout))}),
       ui::View(MVArticleRow{"Sleep and evenings", "How a calm night starts the day", "", "6 min"}),
       ui::View(
           MVVideoCard{"Box breathing in two minutes", "Calm channel", "2:04", std::nullopt})});
  // The fade wraps the whole column before page() adds its margin, and the ground is the surface
  // colour in place of the default page colour.
  return page(mvReadFade(article, 40), MVColor::surface);
}

// The burst's box is 120 points wide and starts at the card's leading edge, which puts its centre
// 60 points in. The offset of 41 - 60 = -19 moves that centre to 41 points from the edge. If the
// icon disc moves within the card, the 41 has to follow it.
ui::View answerCards() {
  // Takes the title by value and moves it into the card; the other arguments are passed on as they
  // are.
  const auto card = [](std::string title, MVChallengeIcon icon, MVAnswerCard::Look look,
                       bool selected, MVAnswerCard::Chrome chrome) {
    return ui::View(MVAnswerCard{.title = std::move(title),
                                 .icon = icon,
                                 .look = look,
                                 .selected = selected,
                                 .chrome = chrome});
  };
  // The burst as it stands a third of the way through, over the picked card's icon disc.
  ui::View picked =
      card("Clean day", MVChallengeIcon::leaf, MVAnswerCard::Look::clean, true,
           MVAnswerCard::Chrome::flat)
          .overlay(ui::View(MVAnswerCard::Burst{0.3}).frame(120, 120).offset(41 - 60, 0),
                   ui::Alignment::leading());
  // The four cards cover both looks in both chromes, and each chrome has one selected and one
  // unselected card. The lipped pair shares a row at a fixed height of 150, with the width left
  // open. The stepper's 3 lies inside its range of 0 to 10.
  return page(ui::VStack(
      {.spacing = 14},
      {picked,
       card("I slipped", MVChallengeIcon::warning, MVAnswerCard::Look::slip, false,
            MVAnswerCard::Chrome::flat),
       ui::HStack({.spacing = 12}, {card("Calm", MVChallengeIcon::moon, MVAnswerCard::Look::clean,
                                         false, MVAnswerCard::Chrome::lipped)
                                        .frame(std::nullopt, 150),
                                    card("Tempted", MVChallengeIcon::flag, MVAnswerCard::Look::slip,
                                         true, MVAnswerCard::Chrome::lipped)
                                        .frame(std::nullopt, 150)}),
       ui::View(MVStepper{.value = 3,
                          .range = MVStepperRange(0, 10),
                          .fewerLabel = "Fewer",
                          .moreLabel = "More"})}));
}

// Trimming the circle to 0 to 0.75 leaves a three-quarter ring with round ends. Nothing here turns
// it, so it is drawn at one fixed angle.
ui::View spinner() {
  ui::StrokeStyle line;
  line.lineWidth = 3;
  line.lineCap = ui::LineCap::round;
  return ui::stroke(ui::Circle().trim(0, 0.75), MVColor::brand, line).frame(22, 22);
}

// The states belong to the rows by position: filter and dns are on, apps and lock are working.
// Adding or removing a row means changing the states here and the list of times in tickingMidway()
// as well.
MVTickingSheet tickingSheet() {
  return MVTickingSheet{
      .rows = {{"filter", "shield.fill", MVIconTile::Hue::leaf, "Web filter", "Blocks adult sites"},
               {"dns", "globe", MVIconTile::Hue::sky, "Safe search", "On in every browser"},
               {"apps", "moon.stars.fill", MVIconTile::Hue::brand, "App limits",
                "Evenings stay calm"},
               {"lock", "lock.fill", MVIconTile::Hue::night, "Lock", "Hard to undo"}},
      .states = {MVTickState::on, MVTickState::on, MVTickState::working, MVTickState::working},
      .working = {"Turning protection on", "This takes a few seconds."},
      .done = {"You are protected", "Everything is on.", "ALL SET"},
      .failed = {"One step needs you", "Fix it to finish.", "NOT YET"},
      .button = "Continue",
      .failedButton = "Try again",
      .words = {"Working", "Done", "Fix", "Skip"},
      .lead =
          [](MVTickPhase) {
            // The phase argument is ignored, so the same shield is shown whether the sheet is
            // working, done or failed.
            return ui::Symbol("shield.fill")
                .font(ui::Font::system(34, ui::FontWeight::bold))
                .foregroundStyle(MVColor::ink)
                .frame(64, 64)
                .background(ui::fill(ui::Circle(), MVColor::brandTint));
          },
      .busy = spinner()};
}

// The sheet 2.5 s in: two rows ticked, the third working, the fourth not yet in.
ui::View tickingMidway() {
  // The plan's four entries line up with the four rows: the two that are on carry a time of 0, the
  // two still working carry none. The moment is passed in as 2500 rather than read from a clock,
  // which keeps the picture the same on each run.
  const MVTickingSheet sheet = tickingSheet();
  const MVTickPlan plan =
      MVTickPlan::make({0, 0, std::nullopt, std::nullopt}, {}, MVTickTimes::noSkip);
  return page(sheet.column(2500, plan, false, {}), MVColor::surface);
}

// The content is built first and the page beneath it second; the two meet only in the sheet
// modifier at the end.
ui::View standardSheetPage() {
  ui::View content =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                 {ui::View(MVSheetHead{
                      "Pause protection?", "It turns back on by itself.", "TONIGHT", MVColor::ink,
                      ui::Symbol("moon.fill")
                          .font(ui::Font::system(28, ui::FontWeight::bold))
                          .foregroundStyle(MVColor::ink)
                          .frame(64, 64)
                          .background(ui::fill(ui::Circle(), MVColor::brandTint))}),
                  ui::View(MVSlipNote{"Breathe first", "Most urges pass within twenty minutes.",
                                      ui::Text("🌊").font(ui::Font::system(26))}),
                  ui::View(MVFailedRow{"The lock holds until 7:00"})});
  ui::View under = page(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading()},
                 {mvText(ui::Text("Today"), MVTextStyle::title).foregroundStyle(MVColor::text)}));
  // The constant binding holds the sheet open: it reads true from the start and a request to close
  // cannot change it.
  return under.modifier(ui::sheet(ui::Binding<bool>::constant(true), {}, mvStandardSheet(content)));
}

}  // namespace

// The page functions are named here, not called, so building the list builds no views. Each entry
// pairs a name with a width and height; the article needs the tallest canvas, 1000 points, for its
// long column.
std::vector<ui::samples::SampleView> sheetsSamples() {
  return {
      {"sheets-article", {390, 1000}, articlePage},
      {"sheets-answer-cards", {390, 520}, answerCards},
      {"sheets-ticking-midway", {420, 560}, tickingMidway},
      {"sheets-standard-sheet", {480, 560}, standardSheetPage},
  };
}

}  // namespace MarvaneDesign::look
