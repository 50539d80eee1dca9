#pragma once

// A complete thread composer filled with one of eleven sample posts, for the design boards: the
// bar, the who, where and audience strip, the paper with its fields and the foot line, each fed
// as a composing screen feeds them. It shows the conventions a composer follows: the counter
// written "count / limit" with grouped digits, the title's limit of 150 characters with the
// overflow marked, contact details that block a post marked, the foot line's answer tone as the
// post action's hint while the action is off. The texts can be typed into; the actions do
// nothing.
//
//   MVThreadsBoard::Paper{.sample = MVThreadsBoard::Paper::Sample::over}
//   platform::fromRawValue<MVThreadsBoard::Paper::Sample>("editReply")

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/screens/threads/thread_paper_rules.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneThreads::MVThreadsBoard {

struct Paper {
  enum class Sample {
    empty,
    limit,
    over,
    refusal,
    duplicate,
    pace,
    offline,
    posting,
    edit,
    editReply,
    rtl
  };
  static const std::array<Sample, 11>& allSamples();

  Sample sample = Sample::empty;
  std::optional<double> height{};

  // The limit of a title, in user-perceived characters.
  static constexpr std::int64_t titleLimit = 150;
  // A counter as the composer writes it: "count / limit", digits grouped by threes.
  static std::string counter(std::int64_t count, std::int64_t limit);
  // The sample's first texts; a sample without a title field has none.
  static std::optional<std::string> initialTitle(Sample sample);
  static std::string initialWords(Sample sample);
  // The marks on a title as typed: all of it for a near-duplicate, the part past the limit
  // when over it.
  static std::vector<MVThreadMark> titleMarks(Sample sample, std::string_view title);

  ui::View body(ui::Context& ctx) const;
};

inline constexpr platform::RawValueTable<Paper::Sample, 11> kPaperSampleNames{{
    {Paper::Sample::empty, "empty"},
    {Paper::Sample::limit, "limit"},
    {Paper::Sample::over, "over"},
    {Paper::Sample::refusal, "refusal"},
    {Paper::Sample::duplicate, "duplicate"},
    {Paper::Sample::pace, "pace"},
    {Paper::Sample::offline, "offline"},
    {Paper::Sample::posting, "posting"},
    {Paper::Sample::edit, "edit"},
    {Paper::Sample::editReply, "editReply"},
    {Paper::Sample::rtl, "rtl"},
}};
constexpr const auto& rawValueTable(Paper::Sample) { return kPaperSampleNames; }

}  // namespace MarvaneThreads::MVThreadsBoard
