/*
 * Runs the screen on which the operator browses directories and settles on a file or a directory.
 * PickFile makes a Picker, whose Run scans the first directory and then hands over to
 * PickFromList, a loop that draws, waits for a key or a click, acts on it and draws again. Clicks
 * are turned into keys first, so both take the same path. Each newly chosen directory goes through
 * ScanDirectory, which rebuilds entries_ and puts first_ and cursor_ back to 0, and the drawing
 * and moving code counts on those two lying within the list.
 */
#include "ui/file_picker.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "records/file_names.h"
#include "records/text.h"
#include "ui/directory_listing.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"

namespace ostrabel::ui {
namespace {

using platform::DirectoryEntry;
using platform::IoCode;
using platform::ScanCode;

constexpr Rect kEntryBox{31, 1, 48, 6};

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// The overlay has to exist before the box is drawn, since it copies the screen that its destructor
// puts back. Keys still waiting are dropped at the end, so that they do not act on the picker.
void ShowPickerError(Console& console, std::string_view message) {
  const Overlay overlay(console);
  DrawFrame(console, kEntryBox, " ERROR ");
  console.WriteAt(message, 3, 33);
  console.WriteAt("Press any key ...", 4, 33);
  console.WaitClickOrKey();
  console.FlushKeys();
}

bool AskToMakeDirectory(Console& console) {
  const Overlay overlay(console);
  DrawFrame(console, kEntryBox, " ERROR ");
  console.WriteAt(" Path does not exist. ", 2, 33);
  console.WriteAt(" Try to make it? No   ", 3, 33);
  console.WriteAt("                 Yes  ", 4, 33);
  // MenuChoice counts from the cell before: with 49 and 2, "N" belongs to column 50, row 3, and
  // "Y" to the row below. Space is no answer here, and a right click declines just as N does.
  return MenuChoice(console, 49, 2, "NY", ' ') == 'Y';
}

class Picker {
 public:
  Picker(Console& console, const PickRequest& request)
      : console_(console),
        request_(request),
        mask_(request.mask.empty() ? "*.*" : records::UpperStr(request.mask)),
        directory_(console.files().start_directory()),
        file_name_(request.file_name.empty() ? mask_ : request.file_name) {}

  std::optional<std::string> Run() {
    DrawPickerCommands();
    DrawFilesFrame(console_);
    // When the requested directory cannot be had, the list falls back on the start directory that
    // the constructor stored.
    if (!ChangeDirectory(request_.directory)) ScanDirectory(directory_);
    // Only a root can leave the list empty, because ScanDirectory puts "." and ".." into any other
    // directory's list.
    if (entries_.empty()) return std::nullopt;

    console_.mouse().Reset();
    console_.mouse().MoveTo(16, 16);
    console_.mouse().Show();
    console_.FlushKeys();
    const bool confirmed = PickFromList();
    console_.mouse().Hide();
    if (!confirmed) return std::nullopt;
    return picks_file() ? directory_ + file_name_ : directory_;
  }

 private:
  [[nodiscard]] bool picks_file() const { return request_.mode == PickMode::kFile; }
  [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
  // Null when the list is empty, which callers must check unless they have already ruled that out.
  [[nodiscard]] const DirectoryEntry* CursorEntry() const {
    return entries_.empty() ? nullptr : &entries_[cursor_];
  }

  bool PickFromList() {
    for (;;) {
      DrawNameEntryFrame();
      ShowFilePage();
      // The exchange empties objection_, so a message lasts for one pass and Confirm starts
      // without an old one. It is written after ShowFilePage, whose frame covers row 12.
      console_.WriteAttrAt(std::exchange(objection_, {}), 12, 34, kReverse);
      const Event event = console_.NextEvent();
      const platform::Key key = event.key ? *event.key : KeyForClick(*event.click);
      // A key without a character, such as an arrow, bypasses FoldKey and reaches Navigate, where
      // its scan code decides.
      switch (const char command = key.character == '\0' ? '\0' : FoldKey(key)) {
        case kEscape:
        case 'E':
          return false;
        case 'C':
          if (Confirm()) return true;
          break;
        case 'D':
          if (!EditDirectoryName()) return false;
          break;
        case 'F':
          if (!EditFileName()) return false;
          break;
        case kEnter:
        case 'M':
        case '\0':
          Navigate(command, key.scan_code);
          break;
        default:
          break;
      }
    }
  }

  /// Whether the choice will do. A name with a wildcard is no choice yet, and needs no reproach.
  bool Confirm() {
    // The caller's test runs first, and for directories too. After a failed change of directory
    // the refusal is silent, as the error box has already been shown.
    if (request_.objection) objection_ = request_.objection(file_name_);
    if (!objection_.empty() || !directory_ok_) return false;
    if (!picks_file() || records::CheckNameCharacters(file_name_)) return true;
    if (!HasWildcard(file_name_)) objection_ = fmt::format(" {} ", records::kIllegalCharInName);
    return false;
  }

  /// A click in the list also moves the cursor there.
  platform::Key KeyForClick(const platform::Click& click) {
    constexpr platform::Key kIgnored{kNoKey};
    const int col = click.col() - 1;
    const int row = click.row();
    if (col < 1 || col > 78) return kIgnored;
    if (col < 24 && row >= 2 && row <= 5) return {"DFCE"[row - 2]};
    // The label of the input field, screen columns 33 to 41, acts as the hotkey for editing it.
    if (col > 31 && col < 41 && row == (picks_file() ? 3 : 2)) return {picks_file() ? 'F' : 'D'};
    if (col < 35 && row == 25) return {'M'};

    // This reverses the layout of ShowDirectoryEntry. A click at column 45, row 10 makes col 44,
    // so 44 / 39 = 1 and the entry is first_ + 16 + 2.
    const int entry = first_ + col / 39 * kListingRows + row - 8;
    if (row < 8 || row >= 8 + kListingRows || entries_.empty()) return kIgnored;
    // Below the last entry the cursor stays on that one, which is chosen but not gone into.
    cursor_ = std::min(entry, count() - 1);
    return entry < count() ? platform::Key{kEnter} : platform::Key{'\0'};
  }

  void Navigate(char command, ScanCode scan_code) {
    if (entries_.empty()) return;
    if (command == kEnter) {
      if (CursorEntry()->is_directory) EnterDirectory(directory_ + CursorEntry()->name);
    } else if (command == 'M') {
      // Pages go round. With 40 entries and the cursor on 10, M moves first_ to 32, and since 42
      // is past the end the cursor goes to 32 as well; the next M returns both to 0.
      first_ = first_ + kListingPage < count() ? first_ + kListingPage : 0;
      cursor_ = cursor_ + kListingPage < count() ? cursor_ + kListingPage : first_;
    } else {
      MoveCursor(scan_code);
    }
    // EnterDirectory may have rebuilt the list, so the entry is looked up again and may now be
    // null. When the cursor rests on a directory, the file name stays as it was.
    const DirectoryEntry* entry = CursorEntry();
    if (entry && !entry->is_directory) file_name_ = entry->name;
  }

  // The cases may overshoot at either end, and the two clamps at the bottom put things right: 0 <=
  // cursor_ < count(), and first_ <= cursor_ < first_ + kListingPage. The list must not be empty,
  // or the first clamp would get an upper bound of -1; Navigate sees to that.
  void MoveCursor(ScanCode key) {
    const auto page_by = [this](int entries) {
      first_ += entries;
      cursor_ += entries;
    };
    switch (key) {
      case ScanCode::kUp:
        --cursor_;
        break;
      case ScanCode::kDown:
        ++cursor_;
        break;
      case ScanCode::kLeft:
        cursor_ -= kListingRows;
        // From entry 35 on the page that starts at 32, Left leads to 19, in the right column of
        // the page before, so the whole page turns back.
        if (cursor_ < first_) first_ -= kListingPage;
        break;
      case ScanCode::kRight:
        cursor_ = std::min(cursor_ + kListingRows, count() - 1);
        if (cursor_ >= first_ + kListingPage) first_ += kListingPage;
        break;
      case ScanCode::kHome:
        cursor_ = first_;
        break;
      case ScanCode::kEnd:
        cursor_ = first_ + kListingPage - 1;
        break;
      case ScanCode::kPageUp:
        page_by(-kListingPage);
        break;
      case ScanCode::kPageDown:
        page_by(kListingPage);
        break;
      default:
        break;
    }
    cursor_ = std::clamp(cursor_, 0, count() - 1);
    // Up and Down scroll by single entries here: with first_ at 0, moving from 31 to 32 raises the
    // lower bound to 1, and the page starts there.
    first_ = std::clamp(first_, std::max(cursor_ - kListingPage + 1, 0), cursor_);
  }

  // Escape in the field returns false, which ends the whole picker and not just the editing. An
  // empty line changes nothing.
  bool EditDirectoryName() {
    const DirectoryEntry* entry = CursorEntry();
    const std::string proposal = directory_ + (entry && entry->is_directory ? entry->name : ".");
    console_.WriteAt("Dir name", 2, 33);
    const auto typed = EditLine(console_, 2, 42, 36, console_.files().FullPath(proposal));
    if (typed && !typed->empty()) {
      // "C:\DATA" and "\DATA" are taken as they stand, while "DATA" is appended to directory_,
      // which already ends in a backslash.
      const bool absolute = typed->find(':') == 1 || typed->find_first_of("\\/") == 0;
      directory_ok_ = ChangeDirectory(absolute ? *typed : directory_ + *typed);
    }
    return typed.has_value();
  }

  bool EditFileName() {
    const auto typed = EditLine(console_, 3, 44, 33, entries_.empty() ? "" : CursorEntry()->name);
    if (!typed) return false;
    // Any path in front of the name is dropped: "c:\x\new.dat" becomes "NEW.DAT". Without a
    // separator, npos + 1 wraps to 0 and the whole text is kept.
    file_name_ = records::UpperStr(typed->substr(typed->find_last_of("\\/:") + 1));
    if (HasWildcard(file_name_)) ScanDirectory(directory_);
    return true;
  }

  // On failure the present directory is scanned again and stays current, but directory_ok_ keeps
  // Confirm from accepting it until a later change succeeds.
  void EnterDirectory(const std::string& directory) {
    directory_ok_ = console_.files().DirectoryExists(directory);
    if (!directory_ok_) ShowPickerError(console_, "Incorrect name. ");
    ScanDirectory(directory_ok_ ? directory : directory_);
  }

  bool ChangeDirectory(const std::string& directory) {
    if (!EnsureDirectory(console_, directory)) return false;
    ScanDirectory(directory);
    return true;
  }

  // Lists the directories first, whatever the mask, and then the files that pass both the mask and
  // the caller's filter. The argument may be directory_ itself, so it must not be read after
  // directory_ is assigned.
  void ScanDirectory(const std::string& directory) {
    const platform::FileSystem& files = console_.files();
    directory_ = records::WithBackslash(files.FullPath(directory.empty() ? "." : directory));
    first_ = cursor_ = 0;
    entries_.clear();
    // A root such as "C:\" has three characters and gets neither "." nor "..".
    if (const bool is_root = directory_.size() <= 3; !is_root) entries_ = {{".", true}, {"..", true}};
    if (const auto all = files.List(directory_)) {
      std::ranges::copy_if(*all, std::back_inserter(entries_), &DirectoryEntry::is_directory);
    }
    for (const DirectoryEntry& file : MatchingFiles(files, directory_, mask_)) {
      if (!request_.filter || request_.filter(directory_ + file.name)) entries_.push_back(file);
    }
  }

  void DrawPickerCommands() {
    DrawFrame(console_, {1, 1, 25, 6}, "");
    console_.WriteAttrAt(" PROGRAM: New File ", 1, 2, kReverse);
    int row = 2;
    for (const char* text : {"D(irectory name", "F(ile name", "C(ontinue", "E(scape"})
      console_.WriteAt(text, row++, 3);
    console_.WriteAttrAt(" Click here for MORE, or hit 'M' ", 25, 2, kReverse);
  }

  void DrawNameEntryFrame() {
    DrawFrame(console_, kEntryBox, "");
    if (!picks_file()) {
      console_.WriteAttrAt(" Enter directory name, <Esc> exits ", 1, 32, kReverse);
      console_.WriteAt(fmt::format("Dir name {:36.36}", directory_), 2, 33);
      return;
    }
    // For these masks the prompt names the extension: "*.PRG" without its asterisk gives " Enter
    // .PRG file name, <Esc> exits ".
    const bool own_kind = mask_ == "*.PRG" || mask_ == "*.DAT" || mask_ == "*.SAD" || mask_ == "*.DTA";
    console_.WriteAttrAt(fmt::format(" Enter {} file name, <Esc> exits ", own_kind ? mask_.substr(1) : ""), 1,
                         32, kReverse);
    console_.WriteAt(fmt::format("File name  {:34.34}", file_name_), 3, 33);
  }

  void ShowFilePage() {
    DrawFilesFrame(console_);
    for (int i = first_; i < std::min(first_ + kListingPage, count()); ++i) {
      ShowDirectoryEntry(console_, i - first_, entries_[i], RecordSizeOf(mask_), i == cursor_);
    }
  }

  Console& console_;
  const PickRequest& request_;
  // This must be declared before file_name_, because members are initialized in order of
  // declaration and file_name_ may be copied from it.
  const std::string mask_;
  std::string directory_;
  std::string file_name_;
  std::string objection_;
  /// After a directory change that failed, Continue would pick in a place that the operator did not mean.
  bool directory_ok_ = true;
  std::vector<DirectoryEntry> entries_;
  int first_ = 0;
  int cursor_ = 0;
};

}  // namespace

std::optional<std::string> PickFile(Console& console, const PickRequest& request) {
  return Picker(console, request).Run();
}

// Listing the directory serves as the test for its presence. Only a path that was not found leads
// to the offer to make it; other failures, such as an unreadable drive, are reported and end in
// false. An empty name is tested as ".".
bool EnsureDirectory(Console& console, std::string_view directory) {
  const IoCode code = console.files().List(directory.empty() ? "." : directory).code();
  if (!Failed(code)) return true;
  if (code != IoCode::kPathNotFound) {
    ShowPickerError(console, "ERROR! (e.g., no diskette)");
    return false;
  }
  if (!AskToMakeDirectory(console)) return false;
  if (!Failed(console.files().MakeDirectory(directory))) return true;
  ShowPickerError(console, "Could not create directory.");
  return false;
}

}  // namespace ostrabel::ui
