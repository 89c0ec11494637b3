/*
 * The operator's side of compiling: the script is read and compiled while dialogs answer the
 * compiler's questions, then the listings are written beside the script and the records go into
 * the batch table. A result is returned only when there is a program to run. The loaded flag is
 * cleared at the start, so a failure on the way cannot leave the former program ready to run. On
 * success the SAR windows found in the script also overwrite the system parameters.
 */
#include "programs/script/script_dialogs.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "programs/file_messages.h"
#include "records/file_names.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::programs {
namespace {

/// Returns the key of the chosen button.
char MessageBox(ui::Console& console, std::string_view title, std::string_view text,
                std::vector<ui::MenuItem> buttons) {
  constexpr std::size_t kWidth = 36;
  constexpr int kButtonRow = 12;
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, {20, 5, 40, 11}, title);
  // Five rows are written, from 7 to 11; text beyond them is not shown.
  for (int row = 7; row < kButtonRow; ++row) {
    text = records::Trimmed(text);
    // A blank at index 36 still lets a full line of 36 characters through. If there is no blank to
    // break at, rfind gives npos and the line is cut at 36. The blank itself is trimmed off at the
    // start of the next row.
    const std::size_t blank = text.size() > kWidth ? text.rfind(' ', kWidth) : text.size();
    const std::string_view line = text.substr(0, std::min(blank, kWidth));
    console.WriteAt(line, row, 22);
    text.remove_prefix(line.size());
  }
  return ui::RunMenu(console, {22, kButtonRow, std::move(buttons)});
}

std::optional<double> AskVariableValue(ui::Console& console, std::string_view name,
                                       std::string_view present_text) {
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, {20, 5, 40, 9}, "Variable value");
  console.WriteAt(fmt::format("{} has no valid value ", name), 7, 22);
  // From column 30, 28 characters end at column 57, inside the frame that reaches column 59.
  console.WriteAt(present_text.substr(0, 28), 8, 30);
  console.WriteAt("Enter value above", 10, 22);
  console.WriteAt("or <ESC> to cancel", 11, 22);
  for (;;) {
    const auto value = ui::InputReal(console, 9, 22, 15, 3, std::nullopt);
    // An entry that is not a number is asked for again; other ways of leaving the field end the
    // dialog.
    if (console.LastKey() != ui::kNotANumber) return value;
  }
}

WarningAnswer ShowWarning(ui::Console& console, std::string_view text, bool more_may_follow) {
  std::vector<ui::MenuItem> buttons = {{'A', "Abort"}, {'I', "Ignore"}};
  if (more_may_follow) buttons.push_back({'L', "ignore aLl"});
  const char key = MessageBox(console, "Warning", text, std::move(buttons));
  if (key == 'L') return WarningAnswer::kIgnoreAll;
  return key == 'I' ? WarningAnswer::kIgnore : WarningAnswer::kAbort;
}

void ShowError(ui::Console& console, const ScriptError& error) {
  using enum ScriptError::Kind;
  // The operator chose to abort, so there is nothing to report.
  if (error.kind == kAborted) return;
  MessageBox(console, error.kind == kSyntax ? "Syntax error" : "Script error", error.text, {{'O', "OK"}});
}

void WriteListing(ui::Console& console, std::string_view script_path, std::string_view name,
                  const std::string& text) {
  // Nothing is written for an empty listing, so a file of that name from an earlier script stays
  // as it is.
  if (text.empty()) return;
  // A script that itself bears the listing's name would be overwritten by it, so the save is
  // refused and reported as access denied.
  if (records::EqualIgnoringCase(records::GetFilePart(script_path), name)) {
    return ShowCannotSave(console, name, platform::IoCode::kAccessDenied);
  }
  SaveFile(console, records::GetDirPart(script_path).append(name),
           std::vector<std::uint8_t>(text.begin(), text.end()));
}

Compilation CompileFile(const ProgramContext& context, std::string_view path) {
  ui::Console& console = context.console();
  const auto text = console.files().ReadText(path, kLongestScript);
  if (!text) return {.error = UnreadableScript()};
  // The callbacks hold the console by reference and serve only during the call below.
  const ScriptOperator asked{
      .ask_value = [&](auto name,
                       auto present_text) { return AskVariableValue(console, name, present_text); },
      .warn = [&](auto warning,
                  bool more_may_follow) { return ShowWarning(console, warning, more_may_follow); }};
  // The clock gives the seed, so a random sort can come out differently at each compilation.
  const auto seed = static_cast<std::uint32_t>(console.clock().Now().count());
  return CompileScript(*text, context.parameters(), context.Today(), asked, seed);
}

}  // namespace

std::optional<CompiledScript> CompileScriptFile(const ProgramContext& context, std::string_view path) {
  context.table.program_loaded = false;
  Compilation compilation = CompileFile(context, path);
  // Written before the error is looked at, because listings can exist although the compilation
  // failed later.
  WriteListing(context.console(), path, "testpos.txt", compilation.sort_listing);
  WriteListing(context.console(), path, "Batch.txt", compilation.disk_listing);
  if (compilation.error) {
    // An Abort while the runs were made leaves the program made so far in the table, where the editor shows
    // it and from where it is not run.
    if (!compilation.records.empty()) {
      context.table.Install(std::move(compilation.records));
      // Must follow Install, after which the table can count as loaded.
      context.table.program_loaded = false;
      context.table.program_from_file = false;
    }
    ShowError(context.console(), *compilation.error);
    return std::nullopt;
  }

  context.table.Install(std::move(compilation.records));
  context.table.program_from_file = false;
  // A script that ends before it gives a disk anything to measure leaves nothing to run; to call that
  // compiled would send the operator to Go for nothing.
  if (!context.table.program_loaded) return std::nullopt;
  records::SystemParameters& parameters = context.parameters();
  // A script without a shine leaves the windows in the parameters as they were.
  if (const auto& windows = compilation.sar_windows) {
    parameters.sar_luminescence_window = windows->luminescence;
    parameters.sar_background_window = windows->background;
    parameters.sar_shine_time = windows->shine_time;
    // Grains are judged, and signals printed, by the channels of these windows.
    records::PlanSarTimeBases(parameters);
  }
  // Other methods leave this setting untouched rather than clearing it.
  if (compilation.method == DetectedMethod::kSar) parameters.irradiator_in_place = true;
  return CompiledScript{compilation.options, compilation.method};
}

}  // namespace ostrabel::programs
