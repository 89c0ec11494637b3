// The outcome of a file operation, in the I/O codes of DOS.
#pragma once

#include <optional>
#include <utility>

#include "platform/program_stop.h"

namespace ostrabel::platform {

enum class [[nodiscard]] IoCode{
    kOk = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidDrive = 15,
    kRenameAcrossDrives = 17,
    kDiskReadError = 100,
    kDiskWriteError = 101,
    kFileNotOpen = 103,
    kInvalidNumericFormat = 106,
    kWriteProtected = 150,
    kDriveNotReady = 152,
    kPrinterOutOfPaper = 159,
    kDeviceWriteFault = 160,
};

[[nodiscard]] constexpr bool Failed(IoCode code) { return code != IoCode::kOk; }

/// The number that the operator is shown.
[[nodiscard]] constexpr int Number(IoCode code) { return static_cast<int>(code); }

/// For a series of operations that goes on after one has failed.
constexpr void KeepFirstFailure(IoCode& status, IoCode code) {
  if (!Failed(status)) status = code;
}

/// For operations that the program cannot go on without: a failure is a run-time error.
inline void Require(IoCode code) {
  if (Failed(code)) throw ProgramStop::RunTimeError(Number(code));
}

/// A value, or the code that says why there is none.
template <typename T>
class [[nodiscard]] IoResult {
 public:
  IoResult(T value) : value_(std::move(value)) {}
  IoResult(IoCode code) : code_(code) {}

  explicit operator bool() const { return value_.has_value(); }
  [[nodiscard]] IoCode code() const { return code_; }

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  IoCode code_ = IoCode::kOk;
};

}  // namespace ostrabel::platform
