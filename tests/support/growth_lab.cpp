/*
 * Makes glows with a constant net signal, drives a PC from the main menu to the growth-curve
 * analyses, and splits a solution log into fields.
 */
#include "support/growth_lab.h"

#include <algorithm>
#include <sstream>

#include "records/text.h"

namespace ostrabel::test {

CurveRun FlatGlow(double signal) {
  // LastPoint comes first because Subtracted fills up to it: values 3 to 79 get the signal.
  return Glow(1).LastPoint(79).Subtracted({1, 0, 0}, [signal](int) { return signal; });
}

void OpenForGrowth(TestPc& pc, std::string_view method_keys, std::string_view file_name) {
  pc.Press("C").Press(method_keys).Press("F").Type(file_name).Press("Enter C C C");
  pc.Answer("Growthcurve", "G").Answer("DESELECT", "C").Answer("ANALYSES POSSIBLE", "X").Await(kAnalysisMenu);
}

std::vector<LogLine> ReadSolutionLog(const TestPc& pc, std::string_view path) {
  std::vector<LogLine> lines;
  for (std::string text : records::SplitLines(pc.ReadText(path))) {
    // Quotes go before the split, so a comma inside quotes separates fields too.
    std::erase(text, '"');
    std::istringstream fields(text);
    LogLine& line = lines.emplace_back();
    for (std::string field; std::getline(fields, field, ',');) line.push_back(records::Trim(field));
  }
  return lines;
}

}  // namespace ostrabel::test
