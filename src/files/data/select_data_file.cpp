#include "files/data/select_data_file.h"

#include <fmt/core.h>

#include "files/data/list_files.h"
#include "files/data/status_lines.h"
#include "records/file_names.h"
#include "records/text.h"
#include "ui/directory_listing.h"
#include "ui/file_picker.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/messages.h"

namespace ostrabel::files {
namespace {

/// Whether the file is a main file of that kind, of whichever counter.
bool IsMainFile(const std::string& path, DataKind kind) {
  const bool curves = records::GetExtPart(path).starts_with(".DA");
  return curves == (kind == DataKind::kCurves) && !records::CompanionFileName(path, true).empty();
}

std::string MaskOf(DataKind kind, bool any_counter) {
  if (!any_counter) return fmt::format("*{}", DataExtension(kind));
  return kind == DataKind::kCurves ? "*.DA?" : "*.S??";
}

class AddQuestion {
 public:
  AddQuestion(const Workspace& workspace, FileChoice& choice)
      : workspace_(workspace), console_(workspace.console), choice_(choice) {}

  bool Ask() {
    console_.Bell();
    ShowStatus(console_, "              Can add to it or enter new name.");
    console_.WriteAttrAt(" File exists. ", kStatusRow, kStatusCol, ui::kReverse);
    console_.WriteAt("          ", 4, 3);
    console_.WriteAt("A(dd to it", 5, 3);
    console_.mouse().MoveTo(48, 32);
    for (;;) {
      switch (DialogKey()) {
        case 'A':
          return true;
        case 'C':
          break;
        case 'M':
          List(directory_mode_, page_.next);
          break;
        case 'D':
          if (directory_mode_) {
            EnterDirectory();
            return false;
          }
          List(true, 0);
          break;
        case 'F':
          // The name is asked for once the operator has seen the names that are taken.
          if (file_list_shown_) {
            EnterFileName();
            return false;
          }
          List(false, 0);
          break;
        default:
          return false;
      }
    }
  }

 private:
  char DialogKey() {
    console_.mouse().Show();
    ui::Event event = console_.NextEvent();
    while (event.click && event.click->button != platform::MouseButton::kLeft) event = console_.NextEvent();
    console_.mouse().Hide();
    if (event.key) return ui::FoldKey(*event.key);

    const int col = event.click->col();
    const int row = event.click->row();
    if (col >= 3 && col <= 24 && row >= 2 && row <= 5) return "DFCA"[row - 2];
    if (col >= 3 && col <= 24 && row == 25) return 'M';
    if (row >= 8 && row < 8 + ui::kListingRows) {
      if (col >= 4 && col <= 19) TakeEntry(row - 8);
      if (col >= 41 && col <= 55) TakeEntry(row - 8 + ui::kListingRows);
    }
    return ui::kNoKey;
  }

  void TakeEntry(int slot) {
    if (slot >= std::ssize(page_.names)) return;
    if (directory_mode_) {
      choice_.directory += page_.names[slot] + "\\";
    } else {
      choice_.name = page_.names[slot];
    }
  }

  void List(bool directories, int first) {
    directory_mode_ = directories;
    file_list_shown_ = !directories;
    page_ = directories
                ? ListSubdirectories(workspace_, choice_.directory, first)
                : ListFiles(workspace_, choice_.directory, MaskOf(workspace_.mode.data_kind(), false), first);
    ui::ClearRect(console_, {kStatusCol, 1, 50, 4});
    console_.WriteAt("Current directory is " + records::ShortenInMiddle(choice_.directory, 29, 14), 1,
                     kStatusCol);
    console_.WriteAt("filename is " + choice_.name, 2, kStatusCol);
  }

  std::string ReadField(int col, int row) {
    ui::ClearRect(console_, {col, row, platform::kColumns - col + 1, 1});
    console_.GotoXY(col, row);
    console_.CursorOn();
    std::string line = records::UpperStr(ui::ReadLine(console_));
    console_.CursorOff();
    return line;
  }

  void EnterDirectory() {
    for (;;) {
      const std::string typed = ReadField(52, 1);
      if (typed.empty()) return;
      if (!workspace_.files.DirectoryExists(typed)) {
        // A directory is made only under a name that DOS would give it, as a file is.
        if (const std::string_view problem = records::NewDirectoryProblem(typed); !problem.empty()) {
          ShowStatus(console_, problem);
          continue;
        }
        ShowStatus(console_, "NON-EXISTENT OR INVALID DIR NAME--Make it? (Y/N) ");
        if (!ui::WaitYesNo(console_)) return;
        if (Failed(workspace_.files.MakeDirectory(typed))) {
          ClearStatusLines(console_);
          console_.WriteAttrAt("CANNOT MAKE DIRECTORY!  Re-enter? (Y/N) ", kStatusRow, kStatusCol,
                               ui::kReverse);
          if (!ui::WaitYesNo(console_)) return;
          continue;
        }
      }
      choice_.directory = records::WithBackslash(typed);
      return;
    }
  }

  void EnterFileName() {
    ClearStatusLines(console_);
    for (;;) {
      const std::string typed = ReadField(43, 2);
      if (typed.empty()) return;
      const std::string name =
          fmt::format("{}{}", typed.substr(0, typed.find('.')), DataExtension(workspace_.mode.data_kind()));
      if (const std::string_view problem = records::DosNameProblem(name); !problem.empty()) {
        ShowStatus(console_, problem);
      } else {
        choice_.name = name;
        return;
      }
    }
  }

  const Workspace& workspace_;
  ui::Console& console_;
  FileChoice& choice_;
  bool directory_mode_ = false;
  bool file_list_shown_ = false;
  ListedPage page_;
};

}  // namespace

std::optional<FileChoice> SelectDataFile(const Workspace& workspace, FileChoice start, bool any_counter) {
  const AnalysisMode& mode = workspace.mode;
  const DataKind kind = mode.data_kind();
  const auto fits = [&](const std::string& path) {
    return IsMainFile(path, kind) &&
           (!mode.compute_active || DataFileKind(workspace.files, path) == mode.regenerative());
  };
  for (;;) {
    workspace.console.ClearScreen();
    const auto picked = ui::PickFile(workspace.console, {.directory = start.directory,
                                                         .mask = MaskOf(kind, any_counter),
                                                         .filter = fits,
                                                         .file_name = start.name});
    if (!picked) return std::nullopt;
    const bool keeps_extension = any_counter && IsMainFile(*picked, kind);
    const std::string path = keeps_extension ? *picked : records::WithExtension(*picked, DataExtension(kind));
    const FileChoice choice = {records::GetDirPart(path), records::GetFilePart(path)};
    if (choice.name.size() <= records::kMaxFileNameLength) return choice;
    ShowRefusal(workspace.console, records::kNameTooLong);
    start = {choice.directory, ""};
  }
}

bool AskAddToFile(const Workspace& workspace, FileChoice& choice) {
  return AddQuestion(workspace, choice).Ask();
}

}  // namespace ostrabel::files
