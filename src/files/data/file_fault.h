// Why a set of data files could not be opened, made or made ready.
#pragma once

#include <string>

#include "platform/files/io_result.h"

namespace ostrabel::files {

enum class FileStep {
  kOpen,
  kCreate,
  kRead,
  kCheckSpacing,
  kReserve,
  kOpenCompanion,
  kCreateCompanion,
  kExtendCompanion,
};

struct FileFault {
  FileStep step = FileStep::kOpen;
  platform::IoCode code = platform::IoCode::kOk;  ///< Stays kOk for kCheckSpacing.
  std::string name{};                             ///< Of the file, without its directory.
  int record = 0;                                 ///< For kRead and kCheckSpacing.
  int spacing = 0;                                ///< For kCheckSpacing.

  /// The file opened, but what it holds is damaged.
  [[nodiscard]] bool InContents() const { return step == FileStep::kRead || step == FileStep::kCheckSpacing; }
};

}  // namespace ostrabel::files
