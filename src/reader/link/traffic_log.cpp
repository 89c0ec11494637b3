/*
 * Appends lines, each ended by CR LF, to morvanel.txt once Open has created it; without a file
 * they are dropped, and a failed append is ignored.
 */
#include "reader/link/traffic_log.h"

#include <string>
#include <tuple>
#include <utility>

namespace ostrabel::reader {

void TrafficLog::Open(platform::FileSystem& files) {
  if (auto file = files.Create("morvanel.txt")) file_ = std::move(*file);
}

void TrafficLog::WriteLine(std::string_view line) {
  if (file_) std::ignore = file_->Append(std::string(line) + "\r\n");
}

}  // namespace ostrabel::reader
