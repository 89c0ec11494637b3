#include "platform/clock.h"

namespace ostrabel::platform {

CalendarTime LocalTime(std::time_t time) {
  std::tm parts{};
  ::localtime_r(&time, &parts);
  return {std::chrono::year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday, parts.tm_hour,
          parts.tm_min, parts.tm_sec};
}

}  // namespace ostrabel::platform
