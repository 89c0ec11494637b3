// The Compute menu's plateau and fade tests.
#pragma once

#include "files/workspace.h"
#include "graphics/graphics.h"
#include "processing/ratio_tests/test_ratios.h"

namespace ostrabel::processing {

/// Asks for runs, plots and lists their ratios, and starts again until the operator ends it.
void RunPlateauOrFadeTest(const files::Workspace& workspace, graphics::Graphics& graphics, RatioTest test);

}  // namespace ostrabel::processing
