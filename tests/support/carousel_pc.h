// A laboratory's PC whose operator knows the way through the take-data menus of the carousel readers.
//
//   CarouselPc pc(records::SystemType::kQX80);
//   pc.RunScript(Script("LOOP DISKS #2\n TL(5,0,0,450,0,0)\n END LOOP"));
//   EXPECT_EQ(StoredCurves(pc, kScriptData).size(), 2);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/batch_record.h"
#include "support/lab_pc.h"

namespace ostrabel::test {

inline constexpr std::string_view kScriptData = "DATA\\T.DAT";
inline constexpr std::string_view kScriptCompanion = "DATA\\T.SUB";
inline constexpr std::string_view kReaderPanel = "Go/continue";

/// A script with this body, which measures into kScriptData. `method` follows the word METHOD.
[[nodiscard]] std::string Script(std::string_view body, std::string_view method = "");

/// It is at the main menu, and logs its traffic. Its reader has IR LEDs of its own, an external shutter and
/// no QX2, and cools to 40 C.
class CarouselPc : public LabPc {
 public:
  using Change = std::function<void(records::SystemParameters&)>;

  explicit CarouselPc(records::SystemType type = records::SystemType::kQX50, const Change& change = {},
                      const PcOptions& options = {});
  /// The starter lab just as it is installed, with these samples in its reader.
  explicit CarouselPc(const platform::SimulatorSettings& samples);

  /// From the main menu, past the parameter editor and the date, to the menu of the mode with that key.
  CarouselPc& EnterMode(std::string_view keys);
  /// From the main menu to the script menu, with a script of PROGRAMS compiled.
  CarouselPc& CompileFile(std::string_view name);
  CarouselPc& Compile(std::string_view script);
  /// Starts a program that opens its own file, up to the panel of reader commands.
  CarouselPc& GoToPanel();
  /// Starts a compiled script and loads its first platter.
  CarouselPc& Go();
  /// Compiles and runs a script, and returns when its menu is back.
  CarouselPc& RunScript(std::string_view script);

  /// In a take-data menu without a file: loads these records as PROGRAMS\P.PRG.
  CarouselPc& LoadProgram(const std::vector<records::BatchRecord>& program);
  /// There too: makes a new data file for the loaded program, which the operator names.
  CarouselPc& OpenFile(std::string_view name);

  CarouselPc& AwaitMenu();

 private:
  void AnswerPicker(std::string_view name);
};

}  // namespace ostrabel::test
