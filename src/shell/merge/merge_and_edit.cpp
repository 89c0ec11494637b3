/*
 * Runs two nested menus: the outer one starts a merge or the editing of a file, the inner one
 * works on the runs of the file being edited. Both use the workspace's single data file set, which
 * the outer loop closes between tasks.
 */
#include "shell/merge/merge_and_edit.h"

#include "acquisition/data_file/alter_record.h"
#include "files/data/open_data_file.h"
#include "files/data/synopsis.h"
#include "shell/merge/merge_session.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::shell {
namespace {

char ShowFileManagementMenu(ui::Console& console) {
  console.ClearScreen();
  ui::DrawFrame(console, {21, 11, 40, 7}, "TL file management");
  return ui::RunMenu(
      console, {26, 13, {{'M', "Merge files"}, {'E', "Edit file"}, {'R', "Return to OSTRABEL menu"}}, 'R'});
}

char ShowEditMenu(ui::Console& console, const files::DataFileSet& data) {
  console.ClearScreen();
  ui::DrawFrame(console, {11, 6, 30, 8}, " Editing " + (data.is_open() ? data.name() : ""));
  return ui::RunMenu(
      console,
      {14,
       8,
       {{'C', "C(hoose run or <space>"}, {'N', "N(ew file"}, {'L', "L(ist file contents"}, {'E', "E(xit"}},
       'C'});
}

void EditDataFile(const files::Workspace& workspace, files::ParameterStore& store) {
  ui::ShowErrorText(workspace.console, store.LoadPickLists());
  files::OpenDataFile(workspace);
  for (;;) {
    const char key = ShowEditMenu(workspace.console, workspace.data);
    if (key == 'E') return;
    if (key == 'N') files::OpenDataFile(workspace);
    // Without an open file, listing and choosing have nothing to work on, so the menu returns
    // until N opens one or E leaves.
    if (!workspace.data.is_open()) continue;
    if (key == 'L') files::ShowSynopsisList(workspace);
    if (key == 'C') acquisition::AlterRecord(workspace, store);
  }
}

}  // namespace

void MergeAndEdit(const files::Workspace& workspace, files::ParameterStore& store) {
  // An additive method gives way to multiple aliquots here, and is not put back on return.
  if (workspace.mode.additive()) workspace.mode.aliquots = files::AliquotMode::kMultiple;
  for (;;) {
    // Standing at the top of the loop, this runs before the first menu and again after each task,
    // so R always returns with the file closed.
    files::TLCloseFile(workspace);
    const char key = ShowFileManagementMenu(workspace.console);
    if (key == 'R') return;
    if (key == 'M') MergeSession(workspace);
    if (key == 'E') EditDataFile(workspace, store);
  }
}

}  // namespace ostrabel::shell
