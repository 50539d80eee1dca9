/*
 * Lists the trail's sample pages, each as a name, a size and the function that builds it. The
 * functions are passed uncalled, but the column's height is computed while the list is made, so
 * its size follows its content; the other sizes are fixed by hand.
 */
#include "agent/screens/trail/samples/trail_samples.hpp"

#include "agent/screens/trail/samples/trail_column_sample.hpp"
#include "agent/screens/trail/samples/trail_pieces_samples.hpp"

namespace MarvaneTrail {

std::vector<ui::samples::SampleView> samples() {
  return {{"trail-column",
           {trailSamples::kTrailColumnWidth, trailSamples::trailColumnHeight()},
           trailSamples::trailColumn},
          {"trail-stop-sheet", {390, 760}, trailSamples::stopSheet},
          {"trail-stop-sheet-no-rewards", {390, 540}, trailSamples::stopSheetWithoutRewards},
          {"trail-daily-strip", {390, 330}, trailSamples::dailyStrips},
          {"trail-chapter-pieces", {390, 500}, trailSamples::chapterPieces},
          {"trail-friend-pieces", {390, 420}, trailSamples::friendPieces},
          {"trail-stones", {390, 240}, trailSamples::stones}};
}

}  // namespace MarvaneTrail
