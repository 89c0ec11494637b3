/*
 * Fills a text screen with the two groups of a growth step side by side, one line for each run or
 * disk, and waits for the operator. RunLines or DiskLines first turns a group into plain strings;
 * ShowPages then turns the pages of both lists together and needs to know nothing of runs or
 * disks.
 */
#include "analysis/growth/screens/member_lists.h"

#include <fmt/core.h>

#include <algorithm>

namespace ostrabel::analysis {
namespace {

using Lines = std::vector<std::string>;

constexpr int kColumnHeight = 20;
constexpr int kColumnWidth = 20;
constexpr int kPageLength = 2 * kColumnHeight;

void DrawSide(ui::Console& console, const Lines& lines, int page, int col) {
  // Within a page, i = 25 goes to row 4 + 5 = 9 of the second column, 20 characters to the right.
  // On later pages the shorter list just leaves its side empty.
  for (int i = 0; i < kPageLength && page * kPageLength + i < std::ssize(lines); ++i) {
    console.WriteAt(lines[page * kPageLength + i], 4 + i % kColumnHeight,
                    col + i / kColumnHeight * kColumnWidth);
  }
}

void ShowPages(ui::Console& console, std::string_view title, std::string_view heading, const Lines& left,
               const Lines& right) {
  // The longer list decides: 45 lines give 45 / 40 + 1 = 2 pages, and two empty lists still give
  // one.
  const int pages = static_cast<int>(std::max(left.size(), right.size())) / kPageLength + 1;
  for (int page = 0;;) {
    console.ClearScreen();
    console.WriteAt(title, 1, 1);
    console.WriteAt(heading, 3, 1);
    DrawSide(console, left, page, 2);
    DrawSide(console, right, page, 42);
    console.WriteAt(pages == 1 ? "Hit any key or Click" : "C(ontinue  N(ext  P(revious", 25, 1);
    if (pages == 1) {
      console.WaitClickOrKey();
      return;
    }
    const char key = console.GetKey();
    if (key == 'C') return;
    if (key == 'N') page = (page + 1) % pages;
    // Adding pages before taking the remainder keeps the result from going negative: from page 0
    // of 3, P leads to page 2.
    if (key == 'P') page = (page + pages - 1) % pages;
  }
}

Lines RunLines(const records::RunTable& runs, const processing::GrowthGroup& group) {
  Lines lines;
  for (const processing::GrowthMember& member : group.members) {
    const records::RunEntry& run = runs[member.index];
    // The line is cut to the column width so that a long bleach tag can't run into the next
    // column.
    lines.push_back(fmt::format("{:3} {} {}", member.index, run.run_type_text.substr(0, 11), run.bleach_tag)
                        .substr(0, kColumnWidth));
  }
  return lines;
}

Lines DiskLines(const files::AliquotTable& table, processing::GrowthGroup group) {
  // The group is a copy, so sorting it does not disturb the order of the members in the step.
  std::ranges::sort(group.members, {}, &processing::GrowthMember::index);
  Lines lines;
  for (const int disk : CollectGroupDisks(table, group)) {
    // The numbering starts again on each page: the 41st disk gets 40 % 40 + 1 = 1.
    lines.push_back(fmt::format("{:3} disk: {}", lines.size() % kPageLength + 1, disk));
  }
  return lines;
}

}  // namespace

void ShowGrowthCurves(ui::Console& console, const AnalysisContext& context, const GrowthStep& step) {
  const records::RunTable& runs = context.data.runs();
  ShowPages(console,
            fmt::format("CURVES TO BE USED FOR COMPUTATIONS: {}    {} {}", context.Title(),
                        context.ValueOf(step.index), context.osl() ? "Channel" : "C"),
            " _______________ squares ______________  _______________ diamonds _____________",
            RunLines(runs, step.groups.group1), RunLines(runs, step.groups.group2));
}

void ShowGrowthDisks(ui::Console& console, const AnalysisContext& context, const GrowthStep& step) {
  const files::AliquotTable& table = context.data.aliquots();
  ShowPages(console, "DISKS TO BE USED FOR COMPUTATIONS: SINGLE ALIQUOT CORRECTION (beta)",
            " _________ correction table ___________  ___________ absorbed dose ____________",
            DiskLines(table, step.groups.group1), DiskLines(table, step.groups.group2));
}

}  // namespace ostrabel::analysis
