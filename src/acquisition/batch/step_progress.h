// How far the treatment of a program step's sample had got when the step was broken off. A dose and a heat
// cannot be taken back, so the step goes on with what is left of it.
#pragma once

#include "records/batch_record.h"

namespace ostrabel::acquisition {

struct StepProgress {
  /// The program slot of the step, and the step as it was begun: another program, or another run of it,
  /// starts afresh.
  int slot = -1;
  records::BatchRecord step;
  /// Of its exposure, chunk by chunk as the reader was told them: a chunk once begun is given whole.
  int seconds_irradiated = 0;
  /// The heat was given once the plate began to cool.
  bool preheated = false;
  /// The glow or the shine had begun, so the sample has lost signal.
  bool measurement_began = false;

  [[nodiscard]] bool IsOf(int program_slot, const records::BatchRecord& run) const {
    return slot == program_slot && step == run;
  }
};

}  // namespace ostrabel::acquisition
