// What must still be done when a fault of the program itself, a bad index or a wild pointer, kills it.
#pragma once

#include <functional>

namespace ostrabel::platform {

// The run-time error codes of such faults.
inline constexpr int kRangeCheckError = 201;
inline constexpr int kHeapOverflowError = 203;
inline constexpr int kProtectionFault = 216;

/// While it lives, a fault runs `action` with its code before the signal ends the process. There is one at a
/// time, and it acts only on the Linux host.
class CrashRescue {
 public:
  explicit CrashRescue(std::function<void(int code)> action);
  CrashRescue(const CrashRescue&) = delete;
  CrashRescue& operator=(const CrashRescue&) = delete;
  ~CrashRescue();

  /// For the handler of a signal that kills. The action runs once at most.
  static void Run(int signal);

 private:
  std::function<void(int code)> action_;
};

}  // namespace ostrabel::platform
