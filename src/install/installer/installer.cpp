#include "install/installer/installer.h"

#include <fmt/core.h>

#include <cstdlib>

#include "install/installer/directory_prompt.h"
#include "install/installer/install_file.h"
#include "install/installer/install_script.h"
#include "install/installer/start_files.h"
#include "platform/process.h"
#include "records/file_names.h"
#include "ui/console.h"

namespace ostrabel::install {
namespace {

using platform::IoCode;
using records::WithBackslash;

constexpr char kScriptName[] = "INSTALL.CNF";
constexpr char kWorkDirectory[] = "TEMP";
constexpr char kToolName[] = "UNPAKOR.EXE";
constexpr char kToolNameOnHost[] = "UNPAKOR";

/// The screen goes when the program ends, so the line is also left on standard error.
void ShowLasting(ui::Console& console, const std::string& line) {
  if (console.text().cursor().col > 1) console.WriteLine();
  console.WriteLine(line);
  console.machine().LeaveMessage(line);
}

[[noreturn]] void GiveUp(ui::Console& console, const std::string& message) {
  ShowLasting(console, message);
  throw platform::ProgramStop::Halt(EXIT_FAILURE);
}

class Installer {
 public:
  Installer(ui::Console& console, InstallScript script, std::string directory)
      : console_(console),
        files_(console.files()),
        script_(std::move(script)),
        directory_(std::move(directory)) {}

  void Run() {
    MakeInstallDir();
    MakeSubDir(script_.program_subdirectory);
    MakeSubDir(script_.data_subdirectory);
    try {
      Copy(kScriptName, directory_, OnDisk(kScriptName), Installed(kScriptName), /*backup=*/false);
      for (const InstallStep& step : script_.steps) Take(step);
    } catch (const platform::ProgramStop&) {
      CleanUp();
      throw;
    }
    CleanUp();
    Finish();
  }

 private:
  std::string OnDisk(const std::string& name) const { return WithBackslash(files_.start_directory()) + name; }
  std::string Installed(const std::string& name) const { return WithBackslash(directory_) + name; }

  std::string TargetDirectory(Destination destination) const {
    if (destination == Destination::kInstallDirectory) return WithBackslash(directory_);
    const bool is_data = destination == Destination::kDataSubdirectory;
    return WithBackslash(Installed(is_data ? script_.data_subdirectory : script_.program_subdirectory));
  }

  /// The tool may go by its name on the host, which has no extension.
  std::string FileIn(const std::string& directory, const std::string& name) const {
    const std::string path = WithBackslash(directory) + name;
    return name == kToolName && !files_.FileExists(path) ? WithBackslash(directory) + kToolNameOnHost : path;
  }

  void MakeInstallDir() {
    if (files_.DirectoryExists(directory_)) return;
    console_.Write("Making directory " + directory_ + " ... ");
    if (Failed(files_.MakeDirectory(directory_))) {
      GiveUp(console_, "Can't create a directory " + directory_ + " ... quitting.");
    }
    if (Failed(files_.MakeDirectory(Installed(kWorkDirectory)))) {
      GiveUp(console_, fmt::format("Can't create auxiliary directory {} ... quitting.", kWorkDirectory));
    }
    console_.WriteLine("done");
  }

  void MakeSubDir(const std::string& name) {
    if (files_.DirectoryExists(Installed(name))) return;
    console_.Write("Making directory " + Installed(name) + " ... ");
    if (Failed(files_.MakeDirectory(Installed(name)))) {
      GiveUp(console_, "Can't create a sub-directory " + name + "  quitting..");
    }
    console_.WriteLine("done");
  }

  void Take(const InstallStep& step) {
    switch (step.kind) {
      case InstallStep::Kind::kAskForDisk:
        return AskForDisk(step.name);
      case InstallStep::Kind::kFile:
        return Install(files_.start_directory(), step.name, step);
      case InstallStep::Kind::kArchive:
        return InstallArchive(step);
    }
  }

  void AskForDisk(const std::string& marker) {
    while (!files_.FileExists(OnDisk(marker))) {
      console_.WriteLine(fmt::format("Insert disk #{} into drive {} and press any key.", marker.back(),
                                     files_.start_directory().front()));
      console_.WaitKey();
    }
  }

  void Install(const std::string& source_directory, const std::string& name, const InstallStep& step) {
    const std::string source = FileIn(source_directory, name);
    const std::string target_directory = TargetDirectory(step.destination);
    // The script's names are in upper case, but to the host the spelling matters.
    const auto host = files_.HostPath(source);
    const std::string target = target_directory + (host ? host->filename().string() : name);
    if (!KeepsTarget(files_, source, target, step.rule)) {
      Copy(name, target_directory, source, target, step.rule.backup);
    }
  }

  void Copy(const std::string& shown_name, const std::string& shown_directory, const std::string& source,
            const std::string& target, bool backup) {
    console_.Write(fmt::format("Copying {} to {} ...", shown_name, shown_directory));
    console_.machine().Poll();
    if (const IoCode code = InstallFile(files_, source, target, backup); Failed(code)) {
      GiveUp(console_, fmt::format("Can't copy {} (error {}) ... quitting.", source, Number(code)));
    }
    console_.WriteLine(" done");
  }

  void InstallArchive(const InstallStep& step) {
    const std::string work = FreshWorkDirectory();
    console_.WriteLine(fmt::format("Decompressing {} to {} ...", step.name, work));
    console_.machine().Poll();
    if (!Unpack(OnDisk(step.name), work)) {
      static_cast<void>(files_.RemoveTree(work));
      GiveUp(console_, fmt::format("Can't decompress {} ... quitting.", step.name));
    }
    // An empty archive leaves no directory to list.
    if (!files_.DirectoryExists(work)) return;
    try {
      const auto unpacked = files_.List(work);
      Require(unpacked.code());
      for (const platform::DirectoryEntry& entry : *unpacked) {
        if (!entry.is_directory) Install(work, entry.name, step);
      }
    } catch (const platform::ProgramStop&) {
      // What is left unpacked would be taken for the user's own files by the next installation.
      static_cast<void>(files_.RemoveTree(work));
      throw;
    }
    Require(files_.RemoveTree(work));
  }

  /// A directory that does not exist, so that all that turns up in it is the archive's: TEMP, unless the user
  /// keeps something there.
  std::string FreshWorkDirectory() {
    const std::string temp = Installed(kWorkDirectory);
    static_cast<void>(files_.RemoveDirectory(temp));
    std::string work = temp;
    for (int number = 1; files_.TimeStamp(work); ++number) work = fmt::format("{}\\UNPACK{}", temp, number);
    return work;
  }

  bool Unpack(const std::string& archive, const std::string& work) {
    const std::string tool = FileIn(directory_, kToolName);
    // A disk that was formatted for DOS has no execute bits to copy.
    const IoCode found = files_.MakeExecutable(tool);
    const auto exit_code =
        Failed(found) ? found : platform::RunDosProgram(files_, tool, {archive, work, "*.*"}, [&](auto line) {
          line.starts_with("unpakor:") ? ShowLasting(console_, std::string(line)) : console_.WriteLine(line);
        });
    if (!exit_code) GiveUp(console_, fmt::format("Can't start {} ... quitting.", Installed(kToolName)));
    return *exit_code == EXIT_SUCCESS;
  }

  void CleanUp() {
    static_cast<void>(files_.Erase(Installed(kScriptName)));
    static_cast<void>(files_.Erase(FileIn(directory_, kToolName)));
    static_cast<void>(files_.RemoveDirectory(Installed(kWorkDirectory)));
  }

  void Finish() {
    const std::string script = WriteStartBatch(files_, directory_);
    console_.WriteLine("A batch file TL.BAT is placed in the root directory of C:, and the");
    console_.WriteLine(fmt::format("software is invoked by '{} <enter>'.", records::GetFilePart(script)));
    console_.WriteLine("Thank you for becoming a Morvanel OSTRABEL user!");
    console_.WriteLine("Press any key to finish.");
    console_.WaitKey();
  }

  ui::Console& console_;
  platform::FileSystem& files_;
  InstallScript script_;
  std::string directory_;
};

InstallScript ReadScript(ui::Console& console) {
  const auto text = console.files().ReadText(kScriptName);
  if (!text) {
    ShowLasting(console, "Disk integrity error...  can not find INSTALL.CNF.");
    console.WriteLine("Press any key...");
    console.WaitKey();
    throw platform::ProgramStop::Halt(EXIT_FAILURE);
  }
  auto script = ParseInstallScript(*text);
  if (const auto* error = std::get_if<ScriptError>(&script)) {
    GiveUp(console, "Installation configuration file error...  " + error->text);
  }
  return std::get<InstallScript>(std::move(script));
}

}  // namespace

int InstallMain(platform::Machine& machine) {
  ui::Console console(machine);
  try {
    console.ClearScreen();
    InstallScript script = ReadScript(console);
    if (auto directory = ConfirmInstallDir(console, script)) {
      Installer(console, std::move(script), std::move(*directory)).Run();
    }
    return EXIT_SUCCESS;
  } catch (const platform::ProgramStop& stop) {
    if (!stop.address().empty()) {
      ShowLasting(console, fmt::format("Runtime error {:03} at {}.", stop.code(), stop.address()));
    }
    return stop.code();
  }
}

}  // namespace ostrabel::install
