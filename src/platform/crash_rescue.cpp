#include "platform/crash_rescue.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <utility>

namespace ostrabel::platform {
namespace {

constexpr unsigned kPatienceSeconds = 30;

// A signal handler can reach nothing but a global.
std::atomic<CrashRescue*> standing_by = nullptr;

}  // namespace

CrashRescue::CrashRescue(std::function<void(int code)> action) : action_(std::move(action)) {
  standing_by = this;
}

CrashRescue::~CrashRescue() { standing_by = nullptr; }

void CrashRescue::Run(int signal) {
  CrashRescue* const rescue = standing_by.exchange(nullptr);
  if (rescue == nullptr) return;
  // Nothing is safe to call here, but a heater left on is worse than a second fault. Should the action hang,
  // the alarm ends it.
  alarm(kPatienceSeconds);
  rescue->action_(signal == SIGABRT ? kRangeCheckError : kProtectionFault);
}

}  // namespace ostrabel::platform
