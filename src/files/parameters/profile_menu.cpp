/*
 * Shows the configuration profiles and carries out the operator's choice: load, save, rename, add
 * or remove one. ProfileMenu redraws the screen and rebuilds its fields on each pass, because a
 * command may change the names or the number of profiles. The store does the work on the file and
 * reports an I/O code, which the functions here turn into messages. When another profile's
 * settings become live, the current measurement record is made anew from them. Questions are asked
 * inside the menu frame, on rows that follow from the number of profiles.
 */
#include "files/parameters/profile_menu.h"

#include <fmt/core.h>

#include "files/parameters/fields.h"
#include "files/parameters/prompt_area.h"
#include "records/sources.h"
#include "records/text.h"
#include "ui/line_editor.h"
#include "ui/number_prompts.h"

namespace ostrabel::files {
namespace {

using platform::IoCode;

constexpr int kTextCol = 12;
constexpr int kTextWidth = 41;

// With kOk just the message is shown, for refusals that involve no I/O. The second row, with the
// error number, appears only for a failure.
void ShowProfileMessage(ui::Console& console, std::string_view message, IoCode code) {
  const ui::Overlay overlay(console);
  console.Bell();
  console.WriteAttrAt(message, 24, 10, ui::kReverse);
  if (Failed(code))
    console.WriteAt(fmt::format("I/O error{:4} has occured. Press any key...", Number(code)), 25, 10);
  console.WaitKey();
}

// Tells a file that could not be read from one that could not be written, so that the message
// names the right trouble.
bool IsReadFailure(IoCode code) { return code == IoCode::kFileNotFound || code == IoCode::kDiskReadError; }

// Puts a question in place of the last item, and returns the row for its answer.
int AskBelowMenu(const ParameterContext& context, std::string_view question) {
  // The menu starts on row 7, and with two profiles its E)xit item is on row 15, which is 14 + 1.
  // Adding or dropping a menu item in ProfileFields means changing this number too. The answer
  // goes on the next row, the last one inside the frame.
  const int row = 14 + context.store.last_profile();
  context.console.WriteAt(records::PadRight(question, kTextWidth), row, kTextCol);
  return row + 1;
}

// The next measurement starts from the profile that has just been loaded.
void RenewCurrentRecord(const ParameterContext& context) {
  const records::PackedDate today = records::PackDate(context.console.clock().Calendar().date);
  records::CurveRecord record = records::NewCurveRecord(context.store.parameters(), today);
  // With a data file open, the run number and disk carry on from the old record, so they are
  // copied before it is replaced. Everything else comes from the profile and today's date.
  if (context.data_file_open()) {
    record.run_number = context.current_record.run_number;
    record.disk = context.current_record.disk;
  }
  context.current_record = record;
}

void SelectProfile(const ParameterContext& context, int profile) {
  // The record is renewed only after a successful load; otherwise the old profile is still live
  // and the record still matches it.
  if (CheckUpdated(context.console, context.store.SelectProfile(profile))) RenewCurrentRecord(context);
}

void RenameProfile(const ParameterContext& context) {
  const int row = AskBelowMenu(context, "Enter new name");
  std::optional<std::string> name =
      ui::EditLine(context.console, row, kTextCol, records::kMaxProfileNameLength, "");
  if (!name) return;
  // An empty answer gives a name made from the number, such as PROFILE 2, while no answer at all
  // leaves the old name.
  if (name->empty()) name = fmt::format("PROFILE {}", context.store.current_profile());
  CheckParametersSaved(context.console, context.store, context.store.RenameProfile(*name));
}

// The new profile is a copy of the stored one, so unsaved changes to the live settings are not in
// it. The limit is checked first, which gives a plain message instead of an I/O error.
void AddProfile(const ParameterContext& context) {
  if (context.store.profile_names().size() == records::kMaxProfiles) {
    ShowProfileMessage(context.console, " Can't add more. Press any key... ", IoCode::kOk);
  } else if (const IoCode code = context.store.AddProfile(); Failed(code)) {
    ShowProfileMessage(
        context.console,
        IsReadFailure(code) ? fmt::format(" Can't open {}", kInfoFile) : " Can't add new profile", code);
  }
}

// Nothing after Escape, without which a slip of the finger would cost a profile.
std::optional<int> AskProfileToRemove(const ParameterContext& context) {
  ui::Console& console = context.console;
  const int last = context.store.last_profile();
  const int row = AskBelowMenu(context, "Enter profile number to remove");
  for (;;) {
    TypeOver(console, row, kTextCol, kTextWidth);
    console.Write(fmt::format(" (1 - {}) : ", last));
    const std::optional<int> profile = ui::ReadInteger(console, ui::Entry::kKeyed);
    // An empty optional compares as less than any number, so input without a number fails the
    // first test and is asked for again. Profile 0 is refused by the same test.
    if (console.LastKey() == ui::kEscape || (profile >= 1 && profile <= last)) return profile;
  }
}

void RemoveProfile(const ParameterContext& context) {
  // Profile 0 can't be removed, so with no other there is nothing to ask, and the range 1 to last
  // would be empty.
  if (context.store.last_profile() == 0) return;
  const std::optional<int> profile = AskProfileToRemove(context);
  if (!profile) return;
  // Noted before the removal, which may change the number of the current profile.
  const bool was_current = profile == context.store.current_profile();
  if (const IoCode code = context.store.RemoveProfile(*profile); Failed(code)) {
    ShowProfileMessage(context.console,
                       fmt::format("Can't {} {}", IsReadFailure(code) ? "read" : "write to", kInfoFile),
                       code);
  } else if (was_current) {
    // Profile 0 has taken over, with other settings. When a different profile goes, the live
    // settings stay as they are, even if the current number moves down, so the record is kept.
    RenewCurrentRecord(context);
  }
}

std::vector<Field> ProfileFields(const ParameterContext& context) {
  std::vector<Field> fields;
  for (int profile = 0; profile <= context.store.last_profile(); ++profile) {
    // The profile number is captured by value, as each action needs its own. The context is
    // captured by reference and has to outlive the fields, which it does as the argument of
    // ProfileMenu.
    fields.push_back({records::kDigits[profile],
                      fmt::format("{} {}", profile, context.store.profile_names()[profile]),
                      [&context, profile] { SelectProfile(context, profile); }});
  }
  fields.insert(fields.end(),
                {{},
                 {'S', "S(ave current profile", [&] { SaveParameters(context.console, context.store); }},
                 {'C', "C(hange name and save", [&] { RenameProfile(context); }},
                 {'N', "N(ew profile", [&] { AddProfile(context); }},
                 {'R', "R(emove profile ", [&] { RemoveProfile(context); }},
                 {},
                 {'E', records::PadRight("E)xit ", kTextWidth)}});
  return fields;
}

}  // namespace

void ProfileMenu(const ParameterContext& context) {
  ui::Console& console = context.console;
  do {
    console.ClearScreen();
    // The height grows with the list: a single profile gives 14 rows, from 3 to 16, which leaves
    // row 15 for an answer below E)xit.
    ui::DrawFrame(console, {10, 3, 44, context.store.last_profile() + 14}, "Profile menu");
    console.WriteAt("Current profile: " + context.store.parameters().profile_name, 5, kTextCol);
  } while (ChooseField(console, {kTextCol, 7, 'E', ui::MouseRow::kKept}, ProfileFields(context)) != 'E');
}

}  // namespace ostrabel::files
