#include "files/data/record_file.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "records/file_names.h"

namespace ostrabel::files {

using platform::IoCode;
using platform::IoResult;

IoCode RecordFile::Adopt(IoResult<platform::File> file) {
  if (file) file_ = std::move(*file);
  return file.code();
}

IoCode RecordFile::Lock() { return file_ ? file_->Lock() : IoCode::kFileNotOpen; }

IoCode RecordFile::Close() {
  const IoCode code = file_ ? file_->Close() : IoCode::kOk;
  file_.reset();
  return code;
}

std::string RecordFile::Name() const { return records::GetFilePart(path_); }

IoResult<std::int64_t> RecordFile::Size() const { return file_ ? file_->Size() : IoCode::kFileNotOpen; }

IoResult<bool> RecordFile::Reaches(int record) const {
  const auto size = Size();
  if (!size) return size.code();
  return *size > Offset(record);
}

IoResult<int> RecordFile::Count() const {
  const auto size = Size();
  if (!size) return size.code();
  return static_cast<int>(std::min<std::int64_t>(*size / record_size_, std::numeric_limits<int>::max()));
}

IoResult<std::vector<std::uint8_t>> RecordFile::Read(int record) const {
  if (!file_) return IoCode::kFileNotOpen;
  std::vector<std::uint8_t> bytes(record_size_);
  if (const IoCode code = file_->ReadAt(Offset(record), bytes); Failed(code)) return code;
  return bytes;
}

IoResult<std::vector<std::uint8_t>> RecordFile::ReadOrZeros(int record) const {
  const auto count = file_ ? Count() : 0;
  if (!count) return count.code();
  if (record >= *count) return std::vector<std::uint8_t>(record_size_);
  return Read(record);
}

IoCode RecordFile::Write(int record, std::span<const std::uint8_t> bytes) {
  if (!file_) return IoCode::kFileNotOpen;
  const IoCode code = file_->WriteAt(Offset(record), bytes);
  if (!Failed(code)) return code;
  // A disk that fills up may take half a record, and the file would not open again.
  if (const auto whole = Count(); whole && *whole == record) static_cast<void>(CutAfter(record));
  return code;
}

IoCode RecordFile::Fill(int first, int end, std::span<const std::uint8_t> bytes) {
  for (int record = first; record < end; ++record) {
    if (const IoCode code = Write(record, bytes); Failed(code)) return code;
  }
  return IoCode::kOk;
}

IoCode RecordFile::Clear(int first, int end) {
  return Fill(first, end, std::vector<std::uint8_t>(record_size_));
}

IoCode RecordFile::Copy(int from, int to) {
  const auto bytes = ReadOrZeros(from);
  return bytes ? Write(to, *bytes) : bytes.code();
}

IoCode RecordFile::CutAfter(int count) {
  const auto longer = Reaches(count);
  return longer && *longer ? file_->Truncate(Offset(count)) : longer.code();
}

IoCode RecordFile::Sync() { return file_ ? file_->Sync() : IoCode::kFileNotOpen; }

}  // namespace ostrabel::files
