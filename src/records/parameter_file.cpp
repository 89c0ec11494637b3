#include "records/parameter_file.h"

namespace ostrabel::records {
namespace {

constexpr std::size_t kProfileSize = 4 * kParameterRecordSize;

// Offsets within a profile.
constexpr std::size_t kCurrentProfileOffset = 799;
constexpr std::size_t kPickListsOffset = kParameterRecordSize;
constexpr std::size_t kPrinterTableOffset = kPickListsOffset + PickLists::kSize;

}  // namespace

ParameterFile::ParameterFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() >= kProfileSize) return;
  made_up_ = true;
  bytes_.resize(bytes_.size() - bytes_.size() % kParameterRecordSize);
  bytes_.resize(kProfileSize);
  Put(0, DefaultPrinterTable());
}

int ParameterFile::profile_count() const {
  return std::min(static_cast<int>(bytes_.size() / kProfileSize), kMaxProfiles);
}

std::vector<std::string> ParameterFile::ProfileNames() const {
  std::vector<std::string> names;
  names.reserve(profile_count());
  for (int profile = 0; profile < profile_count(); ++profile) {
    names.push_back(DecodeParameterRecord(BytesOf(profile)).profile_name);
  }
  return names;
}

int ParameterFile::current_profile() const {
  const int marked = bytes_[kCurrentProfileOffset];
  return marked < profile_count() ? marked : 0;
}

void ParameterFile::SetCurrentProfile(int profile) {
  // The profile's own record has the mark too, though only the first record's is read.
  for (const int holder : {0, profile}) FieldWriter(BytesOf(holder)).U8(kCurrentProfileOffset, profile);
}

Profile ParameterFile::Get(int profile) const {
  const ByteView bytes = BytesOf(profile);
  return {DecodeParameterRecord(bytes), DecodePickLists(bytes.subspan(kPickListsOffset)),
          DecodePrinterTable(bytes.subspan(kPrinterTableOffset))};
}

void ParameterFile::Put(int profile, const SystemParameters& parameters) {
  PatchParameterRecord(BytesOf(profile), parameters);
}

void ParameterFile::Put(int profile, const PickLists& lists) {
  PatchPickLists(BytesOf(profile).subspan(kPickListsOffset), lists);
}

void ParameterFile::Put(int profile, const PrinterTable& table) {
  PatchPrinterTable(BytesOf(profile).subspan(kPrinterTableOffset), table);
}

void ParameterFile::AddCopyOf(int profile, std::string_view name) {
  const int added = profile_count();
  if (added == kMaxProfiles) return;
  bytes_.resize((added + 1) * kProfileSize);
  std::ranges::copy(BytesOf(profile), BytesOf(added).begin());
  SystemParameters parameters = DecodeParameterRecord(BytesOf(added));
  parameters.profile_name = name;
  Put(added, parameters);
}

void ParameterFile::Remove(int profile) {
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(profile * kProfileSize);
  bytes_.erase(first, first + kProfileSize);
}

ByteSpan ParameterFile::BytesOf(int profile) {
  return ByteSpan(bytes_).subspan(profile * kProfileSize, kProfileSize);
}

ByteView ParameterFile::BytesOf(int profile) const {
  return ByteView(bytes_).subspan(profile * kProfileSize, kProfileSize);
}

}  // namespace ostrabel::records
