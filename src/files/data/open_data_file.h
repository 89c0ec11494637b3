// The dialogs in which the operator chooses a data file, to analyse it or to measure into it.
//
// They work on files of the kind that the workspace's mode calls for, and the directory of the chosen file
// becomes the data directory. Escaping at once leaves an open set open.
#pragma once

#include <string>

#include "files/workspace.h"

namespace ostrabel::files {

/// Picks a file, scans it and shows its synopsis; in a single-aliquot mode it builds the aliquot table too.
/// False when the operator escaped or the file was refused.
bool OpenDataFile(const Workspace& workspace);

/// The same for a second file beside the open one. The workspace's set and data directory stay as they are.
bool OpenOtherDataFile(const Workspace& workspace, DataFileSet& other);

struct TakeDataFileRequest {
  /// The slots of the batch table that are in use: the automated readers reserve that many records.
  int batch_size = 0;
  /// An existing file is added to without the question. If no set is open the picker is skipped as well, in
  /// favour of `name`.
  bool add_without_asking = false;
  /// With its extension, in the data directory. Empty stands for XXX.
  std::string name{};
};

/// Creates the chosen file or opens it for adding, for every counter, and reserves space in it.
/// False when the operator escaped.
bool OpenDataFileForMeasuring(const Workspace& workspace, const TakeDataFileRequest& request);

/// Closes the open set, if any, and reports a failure on the screen.
void TLCloseFile(const Workspace& workspace);

}  // namespace ostrabel::files
