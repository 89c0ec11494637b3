/*
 * Picks a printer by the setting and carries out its writes on the host. The device printer passes
 * bytes on unchanged through a descriptor that does not block, and opens it when it is first
 * needed. The folder printer turns text into UTF-8 and gathers it in one file, while each picture
 * gets a file of its own. What takes_raster answers tells the caller whether a plot should come as
 * commands or as a picture.
 */
#include "platform/printer/host_printers.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/code_page.h"
#include "platform/files/descriptor.h"
#include "platform/host/readiness.h"
#include "platform/memory/memory_printer.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

/// Gets every byte as it is. A printer that is switched on later is found then.
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::string path) : path_(std::move(path)) {}

  // Opens the device as a side effect, which is why device_ is mutable. After a failed open the
  // next call tries again. After a stall the printer counts as ready only once it takes bytes
  // again.
  [[nodiscard]] bool Ready() const override {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A file in place of an unplugged device would swallow the printout.
    const int create = path_.starts_with("/dev/") ? 0 : O_CREAT;
    if (!device_) device_ = Descriptor(open(path_.c_str(), kFlags | create, 0666));
    return device_ && (!stalled_ || WritableWithin(device_.number(), 0ms));
  }

  IoCode WriteText(std::string_view text) override { return WriteCommand(text); }

  IoCode WriteCommand(std::string_view bytes) override {
    if (!Ready()) return IoCode::kDeviceWriteFault;
    while (!bytes.empty()) {
      const ssize_t written = write(device_.number(), bytes.data(), bytes.size());
      if (written < 0 && errno != EAGAIN) {
        // With the descriptor gone, the next Ready opens the path afresh, so a printer that was
        // plugged in again is found.
        device_ = Descriptor();
        return IoCode::kDeviceWriteFault;
      }
      // Both a full buffer (EAGAIN) and a write of 0 bytes lead to the wait. If the printer
      // recovers in time, the loop goes on with the bytes that are left.
      stalled_ = written <= 0 && !WritableWithin(device_.number(), kPatience);
      if (stalled_) return IoCode::kPrinterOutOfPaper;
      if (written > 0) bytes.remove_prefix(written);
    }
    return IoCode::kOk;
  }

  [[nodiscard]] bool takes_raster() const override { return true; }
  // Plots reach this printer as raster commands through WriteCommand, so a picture is refused.
  IoCode WritePicture(std::span<const std::uint8_t> /*png*/) override { return IoCode::kDeviceWriteFault; }

 private:
  /// Long enough to feed a page. A jammed printer holds up a run this once, and is then not ready.
  static constexpr auto kPatience = 20s;

  std::string path_;
  mutable Descriptor device_;
  bool stalled_ = false;
};

/// Writes TEXT0001.TXT, PLOT0001.PNG and so on, numbered on from those that the folder holds.
class FolderPrinter : public Printer {
 public:
  explicit FolderPrinter(FileSystem& files) : files_(files) {}

  [[nodiscard]] bool Ready() const override { return true; }

  IoCode WriteText(std::string_view text) override {
    // CR is left out, so CR LF becomes a bare LF. The cast matters where char is signed: the upper
    // half of the code page would be negative there and be dropped as control characters.
    for (const char character : text) {
      if (character == '\n' || character == '\f' || character == '\t') {
        unwritten_ += character;
      } else if (static_cast<unsigned char>(character) >= ' ') {
        unwritten_ += ToUtf8({&character, 1});
      }
    }
    // Blanks are held back until something visible comes, and then go into the file ahead of it.
    // If the file cannot be created, the text stays in unwritten_ for the next call.
    if (!text_file_) {
      // The paper feed around a plot is not worth a file.
      if (unwritten_.find_first_not_of(" \n\f\t") == std::string::npos) return IoCode::kOk;
      IoResult<File> file = CreateNext("TEXT", "TXT");
      if (!file) return file.code();
      text_file_ = std::move(*file);
    }
    return text_file_->Append(std::exchange(unwritten_, ""));
  }

  IoCode WriteCommand(std::string_view /*bytes*/) override { return IoCode::kOk; }

  [[nodiscard]] bool takes_raster() const override { return false; }

  IoCode WritePicture(std::span<const std::uint8_t> png) override {
    IoResult<File> file = CreateNext("PLOT", "PNG");
    return file ? file->WriteAt(0, png) : file.code();
  }

 private:
  static constexpr std::string_view kFolder = "PRINTOUT";

  IoResult<File> CreateNext(std::string_view stem, std::string_view extension) {
    if (!files_.DirectoryExists(kFolder)) {
      if (const IoCode code = files_.MakeDirectory(kFolder); Failed(code)) return code;
    }
    const auto entries = files_.List(kFolder);
    if (!entries) return entries.code();
    int last = 0;
    for (const DirectoryEntry& entry : *entries) {
      if (!entry.name.starts_with(stem)) continue;
      int number = 0;
      // from_chars leaves the number at 0 for a name such as TEXTBOOK.TXT. With TEXT0001.TXT and
      // TEXT0007.TXT present the next is TEXT0008.TXT, so gaps are not filled.
      std::from_chars(entry.name.data() + stem.size(), entry.name.data() + entry.name.size(), number);
      last = std::max(last, number);
    }
    return files_.CreateNew(fmt::format("{}\\{}{:04}.{}", kFolder, stem, last + 1, extension));
  }

  FileSystem& files_;
  // Stays open as long as the printer lives, so all text of a run goes into one file.
  std::optional<File> text_file_;
  std::string unwritten_;
};

}  // namespace

// Any string but "none" is taken as a path, so a misspelt one outside /dev/ becomes a new file.
// The folder printer keeps a reference to `files`, which must outlive it.
std::unique_ptr<Printer> MakePrinter(const std::string& setting, FileSystem& files) {
  if (setting.empty()) return std::make_unique<FolderPrinter>(files);
  if (setting == "none") return std::make_unique<MemoryPrinter>(/*ready=*/false, /*takes_raster=*/true);
  return std::make_unique<DevicePrinter>(setting);
}

}  // namespace ostrabel::platform
