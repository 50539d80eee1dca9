/*
 * Builds the sample pages for the composer's strip and its whole board. One column of four strips
 * is made once as a function and reused at two widths, right to left and with still menus, so
 * these pages differ only in size or environment. The board pages are then appended from the
 * board's own list of samples, which means a sample added there gets a page here without an edit.
 */
#include "agent/screens/threads/samples/paper_board_samples.hpp"

#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/thread_paper_board.hpp"
#include "agent/screens/threads/thread_paper_line.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

using Shown = MVThreadPaperLine::Place::Shown;

MVThreadPaperLine::Audience sampleAudience(bool choosable) {
  MVThreadPaperLine::Audience audience{
      .isPublic = true,
      .open = {"Public on marvane.app", "Public", "Anyone can read it, even without Marvane"},
      .members = {"Members only", "Members only", "Only Marvane members can read it"}};
  // The two forms differ only in whether this callback is set. It does nothing when called, so
  // choosing on a sample page leaves `isPublic` true.
  if (choosable) audience.choose = [](bool) {};
  return audience;
}

ui::View paperLines() {
  const std::string sentence =
      "You\u2019ll post under a made-up name. Every thread gets a new name.";
  // From the top, the strips take away what can be changed: a community still to pick, an unnamed
  // community that can be picked again, a named one with neither `pick` nor `choose`, and last a
  // name with no place or audience at all.
  return ui::VStack(
             {.spacing = 12},
             {ui::View(MVThreadPaperLine{
                  .who = MVThreadPaperLine::Who::unnamed(sentence),
                  .place = MVThreadPaperLine::Place{.label = "Community",
                                                    .shown = Shown::none("Pick a community"),
                                                    .pick = [] {}},
                  .audience = sampleAudience(true)}),
              ui::View(
                  MVThreadPaperLine{.who = MVThreadPaperLine::Who::unnamed(sentence),
                                    .place = MVThreadPaperLine::Place{.label = "Community",
                                                                      .shown = Shown::unnamed(),
                                                                      .icon = MVThreadIcon::wind,
                                                                      .pick = [] {}},
                                    .audience = sampleAudience(true)}),
              ui::View(MVThreadPaperLine{
                  .who = MVThreadPaperLine::Who::named("Quiet Cedar"),
                  .place = MVThreadPaperLine::Place{.label = "Community",
                                                    .shown = Shown::named("Stress and anxiety"),
                                                    .icon = MVThreadIcon::wind},
                  .audience = sampleAudience(false)}),
              ui::View(MVThreadPaperLine{.who = MVThreadPaperLine::Who::named("Quiet Cedar")})})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

}  // namespace

std::vector<ui::samples::SampleView> paperBoardSamples() {
  std::vector<ui::samples::SampleView> all{
      {"thread-paper-line", {420, 260}, paperLines},
      {"thread-paper-line-narrow", {260, 380}, paperLines},
      {"thread-paper-line-rtl",
       {420, 260},
       [] {
         // The environment is set around the finished column, so the mirrored page holds exactly
         // the same strips as the first one.
         return paperLines().environment(&ui::EnvironmentValues::layoutDirection,
                                         ui::LayoutDirection::rightToLeft);
       }},
      {"thread-paper-line-still", {420, 260}, [] {
         return paperLines().environment<mvThreadMenusStill>(true);
       }}};
  // Each maker runs after this loop has moved on, so it captures `sample` by value; a reference
  // would dangle. The raw value ends the page's name, so changing a raw value also renames its
  // page.
  for (const auto sample : MVThreadsBoard::Paper::allSamples())
    all.push_back({"thread-paper-board-" + std::string(platform::rawValue(sample)),
                   {420, 640},
                   [sample] { return ui::View(MVThreadsBoard::Paper{.sample = sample}); }});
  return all;
}

}  // namespace MarvaneThreads
