// Starting other programs: always with an argument list, never through shell text.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"

namespace ostrabel::platform {

struct RunOptions {
  /// Empty: the program's own.
  std::filesystem::path working_directory;
  /// Settings of the form NAME=value, in place of those that the child would inherit.
  std::vector<std::string> environment;
  /// Gets each line of standard output and standard error. Without it the child shares the terminal.
  std::function<void(std::string_view)> on_line;
};

/// Runs a program to its end. The exit code of one that a signal ended is 128 plus the signal's number.
IoResult<int> RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const RunOptions& options = {});

/// Runs another of our programs in the start directory and with the same drives, so that a DOS path among
/// its arguments means to it what it means here.
IoResult<int> RunDosProgram(const FileSystem& files, std::string_view program,
                            const std::vector<std::string>& arguments,
                            std::function<void(std::string_view)> on_line);

/// Runs a batch file such as FINISH.BAT in the start directory: directly when it is executable, else by the
/// shell. It gets the host paths of `data_files`. Call it inside Machine::WithScreenReleased.
IoResult<int> RunBatchHook(const FileSystem& files, std::string_view batch_file,
                           const std::vector<std::string>& data_files);

}  // namespace ostrabel::platform
