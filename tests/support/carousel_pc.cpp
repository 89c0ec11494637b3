/*
 * Drives the program's menus by sending keys and waiting for texts, so that a test can compile a
 * script or load a program and run it. The steps chain, and one picks up on the screen where the
 * step before it stopped: RunScript is Compile, Go and AwaitMenu in that order. Both constructors
 * launch the program, so the walks can start at the main menu.
 */
#include "support/carousel_pc.h"

#include <fmt/core.h>

#include "programs/batch/program_file.h"

namespace ostrabel::test {
namespace {

constexpr std::string_view kParameterEditor = "PARAMETER";

CarouselPc::Change PlainReader(records::SystemType type, const CarouselPc::Change& change) {
  // Captures copies of the type and the change, so the returned function does not depend on this
  // call's arguments.
  return [=](records::SystemParameters& parameters) {
    parameters.system_type = type;
    parameters.cool_temperature = 40;
    for (auto* block : {&parameters.osl_block, &parameters.saa_block, &parameters.sar_block}) {
      // Assigns the whole set, so attachments not named here fall back to their defaults.
      block->attachments = {.external_shutter = true, .infrared_leds = true};
    }
    // Runs last so that a test can override the settings above; an empty std::function would throw
    // if called.
    if (change) change(parameters);
  };
}

}  // namespace

std::string Script(std::string_view body, std::string_view method) {
  return fmt::format("METHOD \"t\"\nOPEN \"T\"\nMETHOD {}\n{}\nEND METHOD\nThe end.\n", method, body);
}

CarouselPc::CarouselPc(records::SystemType type, const Change& change, const PcOptions& options)
    : LabPc(PlainReader(type, change), options) {
  Launch({"DEBUGCOM"});
}

CarouselPc::CarouselPc(const platform::SimulatorSettings& samples) : LabPc({}, {}, samples) { Launch(); }

CarouselPc& CarouselPc::EnterMode(std::string_view keys) {
  Press(keys).Answer(kParameterEditor, "E").Answer("SET IRRAD DATE!", "C");
  return AwaitMenu();
}

CarouselPc& CarouselPc::CompileFile(std::string_view name) {
  Answer(kMainMenu, "R");
  AnswerPicker(name);
  // The empty string adds no keys, since the picker has already led to the parameter editor.
  EnterMode("").Press("C").Await("Status: compiled");
  return *this;
}

CarouselPc& CarouselPc::Compile(std::string_view script) {
  WriteFile("PROGRAMS\\T.TXT", script);
  return CompileFile("T.TXT");
}

CarouselPc& CarouselPc::GoToPanel() {
  Press("G").Answer("START FROM BEGINNING OF PROGRAM?", "Y").Answer("AUTO OPEN:", "Y").Await(kReaderPanel);
  return *this;
}

CarouselPc& CarouselPc::Go() {
  GoToPanel().Press("G").Answer("and press any key", "Space");
  return *this;
}

CarouselPc& CarouselPc::RunScript(std::string_view script) { return Compile(script).Go().AwaitMenu(); }

CarouselPc& CarouselPc::LoadProgram(const std::vector<records::BatchRecord>& program) {
  WriteFile("PROGRAMS\\P.PRG", programs::EncodeProgramFile(program));
  Press("P G");
  AnswerPicker("P.PRG");
  if (Press("Y").Shows("Hit any key")) Press("Space");
  Press("E").Await("Program file: P.PRG");
  return *this;
}

CarouselPc& CarouselPc::OpenFile(std::string_view name) {
  Press("O");
  if (Shows("NORM parameters OK?")) Press("Y");
  Answer(kParameterEditor, "E");
  AnswerPicker(name);
  Answer("CHECK IRRAD DATE!", "Space").Answer("NDISK in FILE will start at 0. OK?", "Y");
  return AwaitMenu();
}

CarouselPc& CarouselPc::AwaitMenu() {
  Await("TAKE DATA  ");
  return *this;
}

// The quotes make the name typed text: P.PRG becomes F "P.PRG" Enter C, where a bare P.PRG would
// be looked up as a key.
void CarouselPc::AnswerPicker(std::string_view name) { Press(fmt::format("F \"{}\" Enter C", name)); }

}  // namespace ostrabel::test
