/*
 * Holds one profile in memory as the live settings and keeps the INFO file in step on request. A
 * change to the file goes one way: read it whole, alter that copy, replace the file, and take over
 * the new profile names if the write succeeded. The methods that choose, rename or remove a
 * profile likewise alter the live state only after the write. Edits of the live parameters made
 * elsewhere therefore stay in memory until a method stores them.
 */
#include "files/parameters/parameter_store.h"

#include "records/file_names.h"

namespace ostrabel::files {

using platform::Failed;
using platform::IoCode;
using platform::IoResult;
using records::ParameterFile;

// Profile 0 is asked for because the current profile's number is known only once the file has been
// read. On failure the live settings stay as they were.
IoCode ParameterStore::LoadSystemRecord() {
  const IoResult<ParameterFile> file = Read(0);
  if (!file) return file.code();
  profile_names_ = file->ProfileNames();
  MakeCurrent(file->current_profile(), file->Get(file->current_profile()));
  return IoCode::kOk;
}

std::optional<std::string> ParameterStore::StorableDataDirectory() const {
  const std::string start = records::WithBackslash(files_.start_directory());
  const std::string full = files_.FullPath(parameters().data_directory);
  const std::string relative =
      full.starts_with(start) ? full.substr(start.size()) : records::RelativePath(start, full);
  for (const std::string& form : {parameters().data_directory, relative}) {
    if (form.size() <= records::kMaxDataDirectoryLength) return form;
  }
  return std::nullopt;
}

IoResult<records::Profile> ParameterStore::StoredProfile() const {
  const IoResult<ParameterFile> file = Read(current_profile_);
  if (!file) return file.code();
  return file->Get(current_profile_);
}

bool ParameterStore::StoresPrinterTable() const {
  const IoResult<ParameterFile> file = Read(current_profile_);
  return file && !file->made_up();
}

IoCode ParameterStore::WriteParameterRecord() {
  return Update(current_profile_,
                [&](ParameterFile& file) { StoreParameters(file, current_profile_, parameters()); });
}

// Takes just the pick lists from the file, so parameters changed but not yet saved are kept.
IoCode ParameterStore::LoadPickLists() {
  const IoResult<records::Profile> stored = StoredProfile();
  if (stored) live_.pick_lists = stored->pick_lists;
  return stored.code();
}

IoCode ParameterStore::SavePickLists() {
  return Update(current_profile_, [&](ParameterFile& file) { file.Put(current_profile_, live_.pick_lists); });
}

IoCode ParameterStore::SavePrinterTable() {
  return Update(current_profile_,
                [&](ParameterFile& file) { file.Put(current_profile_, live_.printer_table); });
}

// The contents are picked up during the update but become live only if the choice could be
// written. They replace the whole live profile, so unsaved changes to the one before are lost.
IoCode ParameterStore::SelectProfile(int profile) {
  records::Profile chosen;
  const IoCode code = Update(profile, [&](ParameterFile& file) {
    chosen = file.Get(profile);
    file.SetCurrentProfile(profile);
  });
  if (!Failed(code)) MakeCurrent(profile, std::move(chosen));
  return code;
}

// Stores all the live parameters along with the name, so changes not yet saved go into the file as
// well. A name that is too long is cut.
IoCode ParameterStore::RenameProfile(std::string_view name) {
  records::SystemParameters renamed = parameters();
  renamed.profile_name = name.substr(0, records::kMaxProfileNameLength);
  const IoCode code = Update(current_profile_,
                             [&](ParameterFile& file) { StoreParameters(file, current_profile_, renamed); });
  if (!Failed(code)) parameters() = renamed;
  return code;
}

// The copy is made from the profile as the file holds it, without unsaved changes, and the current
// profile stays current.
IoCode ParameterStore::AddProfile() {
  if (profile_names_.size() >= records::kMaxProfiles) return IoCode::kAccessDenied;
  return Update(current_profile_,
                [&](ParameterFile& file) { file.AddCopyOf(current_profile_, "NEW PROFILE"); });
}

IoCode ParameterStore::RemoveProfile(int profile) {
  if (profile == 0) return IoCode::kAccessDenied;
  const bool was_current = profile == current_profile_;
  // With profile 3 current, removing 1 makes it 2, removing 5 leaves it 3, and removing 3 itself
  // goes to profile 0.
  const int next = was_current ? 0 : current_profile_ - (profile < current_profile_ ? 1 : 0);
  records::Profile first;
  // Asking for the higher of the two numbers makes sure that the file still has both before
  // anything is removed.
  const IoCode code = Update(std::max(profile, current_profile_), [&](ParameterFile& file) {
    // The removal comes first because `next` is a place in the shortened list.
    file.Remove(profile);
    file.SetCurrentProfile(next);
    first = file.Get(0);
    // The current profile moves down a place, and takes the parameters as they stand with it.
    if (profile < current_profile_) StoreParameters(file, next, parameters());
  });
  if (Failed(code)) return code;
  current_profile_ = next;
  if (was_current) MakeCurrent(0, std::move(first));
  return code;
}

IoResult<ParameterFile> ParameterStore::Read(int wanted_profile) const {
  IoResult<std::vector<std::uint8_t>> bytes = files_.ReadBytes(kInfoFile);
  if (!bytes) return bytes.code();
  // The size is checked before the bytes are taken as records. A number outside the file's
  // profiles is refused below in the same way, so callers may use the profile they asked for
  // without another test.
  if (bytes->size() < records::kParameterRecordSize) return IoCode::kDiskReadError;
  ParameterFile file(std::move(*bytes));
  if (wanted_profile < 0 || wanted_profile >= file.profile_count()) return IoCode::kDiskReadError;
  return file;
}

// `change` works on a copy in memory and runs before the outcome is known, so it must leave the
// store's own state alone.
IoCode ParameterStore::Update(int wanted_profile, const std::function<void(ParameterFile&)>& change) {
  IoResult<ParameterFile> file = Read(wanted_profile);
  if (!file) return file.code();
  change(*file);
  const IoCode code = files_.Replace(kInfoFile, file->bytes());
  if (!Failed(code)) profile_names_ = file->ProfileNames();
  return code;
}

void ParameterStore::StoreParameters(ParameterFile& file, int profile,
                                     records::SystemParameters parameters) const {
  // A directory too long for the record is not cut: the file keeps its old one, while the live
  // settings go on with the long one. The name tested is that of the live parameters, so
  // `parameters` must carry the same directory, as it does in the calls here.
  parameters.data_directory = StorableDataDirectory().value_or(file.Get(profile).parameters.data_directory);
  file.Put(profile, parameters);
  file.SetCurrentProfile(profile);
}

// Parameters taken from the file become live through here, so the time bases are planned again for
// each of them.
void ParameterStore::MakeCurrent(int profile, records::Profile contents) {
  current_profile_ = profile;
  live_ = std::move(contents);
  records::PlanSarTimeBases(live_.parameters);
}

}  // namespace ostrabel::files
