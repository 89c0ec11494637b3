/*
 * Runs programs of the host and waits for their end. RunDosProgram and RunBatchHook translate DOS
 * paths into host paths and then go through RunProgram, which starts the child, passes its output
 * on line by line if that is wanted, and collects its exit code. The caller is blocked all the
 * while. A child that cannot be started gives an error code, whereas one that runs and fails gives
 * its exit code as a normal result.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

namespace ostrabel::platform {
namespace {

constexpr char kShell[] = "/bin/sh";
constexpr int kSignalExitBase = 128;

// The pointers lead into `words`, which must stay alive and unchanged while they are in use. The
// null at the end marks the end of the list for posix_spawn.
std::vector<char*> PointerList(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> settings = changes;
  for (char** inherited = environ; *inherited != nullptr; ++inherited) {
    const std::string_view setting = *inherited;
    // The name keeps its "=", so that a change of PATH= does not also displace PATHEXT=. An
    // inherited setting that is changed is left out, so the child sees one value for it.
    const std::string_view name = setting.substr(0, setting.find('=') + 1);
    if (std::ranges::none_of(changes, [&](const std::string& change) { return change.starts_with(name); })) {
      settings.emplace_back(setting);
    }
  }
  return settings;
}

/// Starts the child with every signal as a fresh program expects it. `output` may be closed.
IoResult<pid_t> Spawn(std::vector<std::string> words, const RunOptions& options, const Descriptor& output) {
  std::vector<std::string> environment = ChildEnvironment(options.environment);
  const std::filesystem::path& directory = options.working_directory;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only the child changes its directory. This happens before the program is looked up, so a
  // relative path counts from there.
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  if (output) {
    // The copies made by dup2 stay open in the new program, while the pipe's own ends close
    // because of O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, output.number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.number(), STDERR_FILENO);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Blocked and ignored signals are inherited through the start of a program, so both the mask and
  // the dispositions are reset.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  const int error = posix_spawn(&child, words.front().c_str(), &actions, &attributes,
                                PointerList(words).data(), PointerList(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return child;
  // posix_spawn returns its error instead of setting errno, so it is put there before
  // LastHostError is called.
  errno = error;
  return LastHostError();
}

void RelayLines(const Descriptor& input, const std::function<void(std::string_view)>& on_line) {
  std::string line;
  std::array<char, 4096> buffer;
  // A count of 0 comes only when every holder of the write end has closed it, which includes
  // programs that the child has started and that share its output.
  while (const ssize_t count = ::read(input.number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    for (const char c : std::string_view(buffer.data(), count)) {
      // A line may be spread over several reads, so its start waits in `line`. A CR before the LF
      // stays part of it.
      if (c == '\n') {
        on_line(std::exchange(line, {}));
      } else {
        line += c;
      }
    }
  }
  if (!line.empty()) on_line(line);
}

IoResult<int> AwaitExit(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return LastHostError();
  }
  // A child ended by signal 9 gives 137, the number that a shell would report.
  return WIFSIGNALED(status) ? kSignalExitBase + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

IoResult<int> RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const RunOptions& options) {
  // Without on_line both ends stay -1: Spawn then redirects nothing, and the child writes where
  // this program does.
  std::array<int, 2> ends{-1, -1};
  if (options.on_line && ::pipe2(ends.data(), O_CLOEXEC) != 0) return LastHostError();
  const Descriptor input(ends[0]);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The write end is a temporary that closes with this statement. If it stayed open here,
  // RelayLines would never see the end of the output.
  const auto child = Spawn(std::move(words), options, Descriptor(ends[1]));
  if (!child) return child.code();
  // The output is read before the exit is awaited, since a child that fills the pipe would block
  // and never end.
  if (input) RelayLines(input, options.on_line);
  return AwaitExit(*child);
}

IoResult<int> RunDosProgram(const FileSystem& files, std::string_view program,
                            const std::vector<std::string>& arguments,
                            std::function<void(std::string_view)> on_line) {
  const auto host = files.HostPath(program);
  if (!host) return host.code();
  const auto start = files.HostPath(files.start_directory());
  if (!start) return start.code();
  RunOptions options{.working_directory = *start, .on_line = std::move(on_line)};
  // The child learns the host folder of each drive from a variable such as OSTRABEL_DRIVE_C.
  for (const char letter : files.DriveLetters()) {
    options.environment.push_back(
        fmt::format("OSTRABEL_DRIVE_{}={}", letter, files.drives().at(letter).string()));
  }
  return RunProgram(*host, arguments, options);
}

IoResult<int> RunBatchHook(const FileSystem& files, std::string_view batch_file,
                           const std::vector<std::string>& data_files) {
  if (!files.FileExists(batch_file)) return IoCode::kFileNotFound;
  std::vector<std::string> paths{std::string(batch_file)};
  paths.insert(paths.end(), data_files.begin(), data_files.end());
  // The batch file and its data files are all translated before anything starts, so one bad path
  // means that nothing runs.
  for (std::string& path : paths) {
    const auto host = files.HostPath(path);
    if (!host) return host.code();
    path = *host;
  }
  const auto start = files.HostPath(files.start_directory());
  if (!start) return start.code();
  const RunOptions options{.working_directory = *start};
  // The host refuses a file that is not executable, and also an executable one without a "#!" line.
  const auto direct = RunProgram(paths.front(), {paths.begin() + 1, paths.end()}, options);
  // The shell gets the batch file as its first argument and the data files after it. A hook that
  // ran and returned 1 has a result, so it is not run a second time.
  return direct ? direct : RunProgram(kShell, paths, options);
}

}  // namespace ostrabel::platform
