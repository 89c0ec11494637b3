// make_starter_lab <source folder> <lab directory> [<plain file>...] puts the starter lab together.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "lab_files.h"

namespace ostrabel::starter_lab {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream file;
  // Set before open, so that a failed open throws as well as a failed write.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closed explicitly because the destructor would swallow an error from the final flush.
  file.close();
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the line ends as they are in the source.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void MakeLab(const fs::path& sources, const fs::path& lab, std::span<char*> plain_files) {
  // The directories come first, since WriteFile creates none.
  for (const char* directory : {"CALIBDAT", "DATA", "PROGRAMS"}) fs::create_directories(lab / directory);
  for (const char* name : plain_files) {
    // A plain file keeps its relative path, so its folder may be one that is not in the list
    // above.
    fs::create_directories((lab / name).parent_path());
    fs::copy_file(sources / name, lab / name, fs::copy_options::overwrite_existing);
  }
  // Generated files are written last and replace a plain file of the same name.
  WriteFile(lab / "TLINFO.DTA", StarterParameterFile());
  WriteFile(lab / "VESDRA.LBL", StarterLabelFile(ReadFile(sources / "Labels.txt")));
  WriteFile(lab / "CALIBDAT" / "SAMPLE.CAL", SampleCalibrationFile());
  WriteFile(lab / "COMMAND.INF", CommandHelpFile(ReadFile(sources / "generator" / "command_help.txt")));
}

}  // namespace
}  // namespace ostrabel::starter_lab

// The function-level try turns whatever standard exception MakeLab throws into one line on stderr
// and exit status 1.
int main(int argc, char* argv[]) try {
  if (argc < 3) throw std::invalid_argument("needs a source folder and a lab directory");
  // With exactly three arguments both pointers are equal, and the list of plain files is empty.
  ostrabel::starter_lab::MakeLab(argv[1], argv[2], {argv + 3, argv + argc});
} catch (const std::exception& error) {
  fmt::print(stderr, "make_starter_lab: {}\n", error.what());
  return 1;
}
