/*
 * Asks where the program is to be installed and returns a full path, or nothing if the operator
 * quits. A directory from the script or the keyboard is first completed, then shown for
 * confirmation, then checked against the place of the installation files. DirectoryPrompt redraws
 * the same few rows for every question, and the loop in ConfirmInstallDir carries an objection
 * over to the next one.
 */
#include "install/installer/directory_prompt.h"

#include "records/file_names.h"
#include "records/text.h"
#include "ui/line_editor.h"

namespace ostrabel::install {
namespace {

constexpr int kFieldWidth = 70;
constexpr char kKeysLine[] = "press 'Y'es or 'C'hange, or <ESC> to quit";

/// Makes a full path of one that lacks a drive or a root; any other keeps its spelling.
std::string Completed(const platform::FileSystem& files, const std::string& typed) {
  std::string directory = records::Trim(typed);
  if (directory.empty()) return directory;
  if (!platform::HasDrive(directory) || !platform::IsAbsolutePath(directory.substr(2))) {
    directory = files.FullPath(directory);
  }
  while (platform::IsSeparator(directory.back()) &&
         !platform::HasDrive(directory.substr(directory.size() - 3))) {
    directory.pop_back();
  }
  return directory;
}

/// Why the directory will not do, or nothing.
std::string Objection(const platform::FileSystem& files, const InstallScript& script,
                      const std::string& directory) {
  if (directory.empty()) return "No directory is named.  Press 'C' and enter one.";
  // Two drives may lead to one place, so it is the host's paths that tell.
  const auto source = files.HostPath(files.start_directory());
  // The empty string stands for the directory itself. The subdirectories are tested too, because
  // the program or data files could land on the installation files even when the directory above
  // them differs.
  for (const std::string& below : {std::string(), script.program_subdirectory, script.data_subdirectory}) {
    const auto target = files.HostPath(records::WithBackslash(directory) + below);
    // With an error code, equivalent returns false instead of throwing when a path does not exist,
    // so a directory still to be made raises no objection.
    if (std::error_code error; source && target && std::filesystem::equivalent(*source, *target, error)) {
      return "The installation files are there.  Press 'C' and enter another directory.";
    }
  }
  return {};
}

class DirectoryPrompt {
 public:
  // The cursor's row at this moment becomes the first row of every question, so the prompt must be
  // made after the introductory lines are written.
  explicit DirectoryPrompt(ui::Console& console) : console_(console), top_(console.text().cursor().row) {}

  /// Waits for Y, C or Escape.
  char Ask(std::string_view first_line, std::string_view second_line, std::string_view remark = {}) {
    int row = top_;
    // All four rows are written even when the remark is empty, which wipes an objection left from
    // the question before.
    for (const std::string_view line : {first_line, second_line, std::string_view(kKeysLine), remark}) {
      ShowAt(row++, line);
    }
    console_.GotoXY(1, remark.empty() ? top_ + 3 : top_ + 4);
    for (;;) {
      const char key = console_.GetKey();
      if (key == 'Y' || key == 'C' || key == ui::kEscape) return key;
    }
  }

  std::string Enter() {
    ShowAt(top_ + 1, "");
    ShowAt(top_ + 2, "Enter name of the directory");
    ShowAt(top_ + 3, "");
    // An edit that yields no value becomes an empty name. Completed passes that through, and
    // Objection refuses it when Y is pressed.
    return ui::EditLine(console_, top_ + 1, 1, kFieldWidth, "").value_or("");
  }

 private:
  void ShowAt(int row, std::string_view line) {
    console_.WriteAttrAt(records::FitText(line, platform::kColumns), row, 1, ui::kNormal);
  }

  ui::Console& console_;
  int top_;
};

}  // namespace

std::optional<std::string> ConfirmInstallDir(ui::Console& console, const InstallScript& script) {
  console.WriteLine("Installing MORVANEL Ostrabel ver. " + script.version);
  console.WriteLine();
  console.WriteLine("Press any key to continue or <ESC> to quit installation ");
  if (console.GetKey() == ui::kEscape) return std::nullopt;
  console.WriteLine();

  const platform::FileSystem& files = console.files();
  DirectoryPrompt prompt(console);
  std::string directory = Completed(files, script.install_directory);
  // The objection is declared in the loop head so that it lasts into the next round, where Ask
  // shows it as the remark.
  for (std::string objection;;) {
    const char key = prompt.Ask("Program files will be placed in the directory ", directory, objection);
    if (key == ui::kEscape) return std::nullopt;
    // A new name is not accepted at once: the loop goes round and shows it completed, and only Y
    // has it checked.
    if (key == 'C') directory = Completed(files, prompt.Enter());
    objection = key == 'Y' ? Objection(files, script, directory) : "";
    if (key == 'C' || !objection.empty()) continue;
    if (!files.DirectoryExists(directory)) return directory;

    // C here matches neither test below, so the first question returns with the same directory,
    // and a second C is needed to enter another.
    const char answer = prompt.Ask("Directory " + directory + " already exists.", "Do you want to proceed?");
    if (answer == ui::kEscape) return std::nullopt;
    if (answer == 'Y') return directory;
  }
}

}  // namespace ostrabel::install
