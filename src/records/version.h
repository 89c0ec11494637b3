// The program's version, as frames, reports and the welcome screen show it.
#pragma once

#include <string_view>

namespace ostrabel::records {

inline constexpr std::string_view kProgramVersion = "4.42";
inline constexpr std::string_view kStartupBanner = "OSTRABEL 2004 version 4.42 08/25/2004";

}  // namespace ostrabel::records
