/*
 * Checks saving a copy of the field through a scripted panel, without a desktop. Each test writes
 * real files into a temporary folder, lets the panel give its answer and compares the bytes left
 * on disk.
 */
#include "agent/screens/wide_garden/wide_save.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/save_panel/testing/scripted_save_panel.hpp"

namespace MarvaneWideGarden {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing copy fails the comparison.
std::string savedText(const fs::path& p) {
  std::ostringstream text;
  text << std::ifstream(p).rdbuf();
  return text.str();
}

struct WideSaveTest : ::testing::Test {
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before a
  // save reads it.
  void SetUp() override { std::ofstream(field_) << "the field, drawn"; }
  platform::fs::testing::TemporaryFolder folder_;
  // Built from folder_, which therefore has to be declared first.
  fs::path field_ = folder_ / "field-cache.png";
  platform::save_panel::testing::ScriptedSavePanel panel_;
};

TEST_F(WideSaveTest, AnswersOnceWhenThePanelDoesAndCopiesTheFileExactly) {
  panel_.holds = true;  // the panel stays open until the user answers
  struct Case {
    const char* name;
    std::optional<fs::path> chosen;
    bool saved;
  };
  const Case cases[] = {
      {"a new place", folder_ / "Everyone.png", true},
      {"the caller's own file", field_, true},
      {"cancelled", std::nullopt, false},
  };
  for (const Case& c : cases) {
    int answers = 0;
    // Three layers: empty until answered, then an error or a value, and the value is true for a
    // copy and false for a cancel.
    std::optional<MVWideSave::Outcome> outcome;
    MVWideSave::save(panel_, field_, "Everyone/garden.png", [&](MVWideSave::Outcome o) {
      ++answers;
      outcome.emplace(std::move(o));
    });
    EXPECT_EQ(answers, 0) << c.name << ": answered before the user did";
    panel_.answer = c.chosen;
    panel_.answerPending();
    ASSERT_EQ(answers, 1) << c.name;
    ASSERT_TRUE(*outcome) << c.name << ": " << outcome->error().what();
    EXPECT_EQ(**outcome, c.saved) << c.name;
    EXPECT_EQ(savedText(field_), "the field, drawn") << c.name;
    if (c.chosen) {
      EXPECT_EQ(savedText(*c.chosen), "the field, drawn") << c.name;
    }
  }
  ASSERT_EQ(panel_.requests.size(), 3U);
  // The folder part of "Everyone/garden.png" is dropped.
  EXPECT_EQ(panel_.requests[0].suggestedName, "garden.png");  // one path component
  EXPECT_TRUE(panel_.requests[0].createsFolders);
}

TEST_F(WideSaveTest, ACopyThatFailsIsAnErrorAndLeavesTheChosenFile) {
  const fs::path kept = folder_ / "kept.png";
  std::ofstream(kept) << "an older field";
  panel_.answer = kept;
  std::optional<MVWideSave::Outcome> outcome;
  // The source was never created, so the copy fails after the panel has answered. This panel does
  // not hold, so the outcome is there when save returns.
  MVWideSave::save(panel_, folder_ / "gone.png", "field.png",
                   [&](MVWideSave::Outcome o) { outcome.emplace(std::move(o)); });
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome);
  EXPECT_EQ(savedText(kept), "an older field");
}

}  // namespace
}  // namespace MarvaneWideGarden
