/*
 * Prints the heading of a data file from the current curve record, the run table and the system
 * parameters, and changes none of them. The OSL mode must be settled beforehand, as it picks the
 * title and decides on the ramp line.
 */
#include "acquisition/data_file/file_header.h"

#include <fmt/core.h>

#include <string>

namespace ostrabel::acquisition {
namespace {

void SkipLines(Station& station, int count) {
  for (int line = 0; line < count; ++line) PrintLine(station);
}

void PrintSource(Station& station, std::string_view label, const records::Irradiation& source) {
  PrintLine(station,
            fmt::format("{}{}   doserate{:8.4f} {}", label, source.isotope, source.rate, source.unit));
}

}  // namespace

void PrintFileHeader(Station& station) {
  const records::SystemParameters& parameters = station.parameters();
  const files::DataFileSet& data = station.data;
  const records::CurveRecord& record = data.current_curve();
  // Judged by the runs alone: an existing file that holds no runs is headed as new.
  const bool reopened = !data.runs().empty();
  const std::string rule(78, '=');

  SkipLines(station, 6);
  PrintLine(station,
            fmt::format("{}{}OPEN--{}", parameters.osl_data_mode ? "TAKE OSL DATA..." : "TAKE TL DATA....",
                        reopened ? "FILE RE-" : "NEW FILE ", data.path()));
  // Runs count from 0, so a file of 12 runs prints 11.
  if (reopened) PrintLine(station, fmt::format("Last previous RUN # was{:3}", data.runs().last_run_index()));
  PrintLine(station, rule);
  SkipLines(station, 3);
  PrintLine(station,
            fmt::format("PARAMETERS FOR FILE {}  {}", data.name(), SystemName(parameters.system_type)));
  PrintLine(station, rule);
  SkipLines(station, 2);
  PrintLine(station, fmt::format("Data spacing ={:3} degrees C", record.point_spacing));
  PrintLine(station, fmt::format("Max points ={:4}", records::kLastPoint));
  PrintSource(station, "Alpha source:", record.alpha);
  PrintSource(station, "Beta source: ", record.beta);
  PrintSource(station, "Gamma source:", record.gamma);
  // OSL data on an automated system get no ramp line; the modular system prints it in either mode.
  if (parameters.osl_data_mode && parameters.automated_system()) return;
  // Relies on the order of RampMode: kRepeat and whatever comes before it print REPEAT.
  PrintLine(station, fmt::format("Ramptype = {}    Rate = {:6.2f} C/sec",
                                 parameters.ramp_mode <= records::RampMode::kRepeat ? "REPEAT" : "SINGLE",
                                 record.ramp_rate));
}

}  // namespace ostrabel::acquisition
