/*
 * Runs the three-key menu of the generation panel. The settings are edited in place by a form and
 * then turned into a program, which goes into the batch table of the context. The mode is looked
 * up at both steps, so the form and the builder are of the same kind: additive or SAR.
 */
#include "programs/automatic/generation_menu.h"

#include <utility>

#include "programs/automatic/generation_forms.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::programs {
namespace {

constexpr std::string_view kTitle = "AUTOMATIC PROGRAM GENERATION";

void InstallProgram(const ProgramContext& context, const AutoProgramSettings& settings) {
  // The SAR builder also needs a data file name, which is worked out from the settings and the
  // path of the open data.
  AutoProgram program = context.mode.additive()
                            ? BuildSaaProgram(settings, context.parameters(), context.Today())
                            : BuildSarProgram(settings, SarDataFileName(settings, context.data.path()),
                                              context.parameters(), context.Today());
  // A builder reports failure by a text in `problem`. Returning here leaves the program in the
  // table as it was.
  if (!program.problem.empty()) return ui::ShowNotice(context.console(), kTitle, program.problem);

  BatchTable& table = context.table;
  table.Install(std::move(program.records));
  // Install does not touch the file name or the from-file flag, so both are set here.
  table.program_file_name = "in memory";
  table.program_from_file = false;
  // A shine needs no background run.
  table.program_has_background = true;
}

}  // namespace

void GenerateAutoProgram(const ProgramContext& context, AutoProgramSettings& settings) {
  ui::Console& console = context.console();
  for (;;) {
    ui::DrawFrame(console, {45, 6, 35, 7}, kTitle);
    const char key = ui::RunMenu(
        console, {47, 8, {{'I', "Install program"}, {'C', "Change parameters below"}, {'Q', "Quit"}}, 'Q'});
    if (key == 'I') InstallProgram(context, settings);
    // Only C comes round again, with the frame redrawn over the form. An install ends the menu
    // too, even one that showed a notice.
    if (key != 'C') return;
    if (context.mode.additive()) {
      EditSaaGenerationForm(console, context.parameters(), settings);
    } else {
      EditSarGenerationForm(console, context.parameters(), settings, context.data.path());
    }
  }
}

}  // namespace ostrabel::programs
