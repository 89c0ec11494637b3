// The dialog in which the operator chooses an SVGA mode.
#include <array>
#include <optional>
#include <string>

#include "graphics/setup/graphics_choice.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::graphics {
namespace {

// The index is the mode number, which is also the digit pressed in AskResolution and the index
// into the resolutions of SvgaScreen, so the three lists must keep one order: 3 is 640x400 in
// each. The leading blank parts the text from the driver name.
constexpr std::array kSvgaModeTexts{
    " 800x600  16 colors",   " 1024x768  16 colors",   " 1280x1024  16 colors",
    " 640x400  256 colors",  " 640x480  256 colors",   " 800x600  256 colors",
    " 1024x768  256 colors", " 1280x1024  256 colors", " 640x480  16 colors"};

struct AdapterModes {
  std::string_view name;
  int first_mode;
  int last_mode;
  std::string_view text;
};

// Both ends of a range belong to it. An adapter may have several rows, so a lookup has to match
// the name and the range together: VGA with mode 2 gives 640x480.
constexpr AdapterModes kAdapterModes[] = {
    {"CGA", 0, 3, " 320x200 "},      {"CGA", 4, 4, " 640x200 "},     {"MCGA", 0, 3, " 320x200 "},
    {"MCGA", 4, 4, " 640x200 "},     {"MCGA", 5, 5, " 640x480 "},    {"EGA", 0, 0, " 640x200 "},
    {"EGA", 1, 1, " 640x350 "},      {"EGA64", 0, 0, " 640x200 "},   {"EGA64", 1, 1, " 640x350 "},
    {"EGAMono", 3, 3, " 640x350 "},  {"IBM8514", 0, 0, " 640x480 "}, {"IBM8514", 1, 1, " 1024x768 "},
    {"HercMono", 0, 0, " 720x348 "}, {"ATT400", 0, 3, " 320x200 "},  {"ATT400", 4, 4, " 640x200 "},
    {"ATT400", 5, 5, " 640x400 "},   {"VGA", 0, 0, " 640x200 "},     {"VGA", 1, 1, " 640x350 "},
    {"VGA", 2, 2, " 640x480 "},      {"PC3270", 0, 0, " 720x350 "}};

std::string Describe(const GraphicsChoice& choice) {
  const std::string& name = choice.driver_name;
  if (name.empty()) return "program detect";
  // mode() can be as high as 15 while the table ends at 8, hence the bound. A higher SVGA mode
  // goes on to the adapter table, which has no row for SVGA or VESA, and ends as undefined.
  if (choice.is_svga() && choice.mode() < std::ssize(kSvgaModeTexts)) {
    const bool svga_mouse = (choice.mode_byte & GraphicsChoice::kSvgaMouse) != 0;
    return name + kSvgaModeTexts[choice.mode()] + (svga_mouse ? " (SVGA mouse driver)" : "");
  }
  for (const AdapterModes& modes : kAdapterModes) {
    if (modes.name == name && choice.mode() >= modes.first_mode && choice.mode() <= modes.last_mode) {
      return name + std::string(modes.text);
    }
  }
  return name + "undefined";
}

// Returns the key of the chosen item. The blank key counts as E, and the caller treats whatever is
// not V, S or L as leaving the dialog.
char AskCard(ui::Console& console) {
  ui::DrawFrame(console, {10, 6, 30, 10}, "SVGA mode selection");
  return ui::RunMenu(console, {.col = 12,
                               .row = 8,
                               .items = {{'V', "V)ESA standard card"},
                                         {'S', "S)VGA card (non VESA)"},
                                         {'L', "L)ower resolution card "},
                                         {},
                                         {'E', "E(xit "}},
                               .space_key = 'E'});
}

std::optional<int> AskResolution(ui::Console& console) {
  constexpr ui::Rect kFrame{50, 4, 28, 14};
  ui::DrawFrame(console, kFrame, "Select resolution");
  const char key = ui::RunMenu(console, {.col = 52,
                                         .row = 6,
                                         .items = {{'0', "0 -  800x600   16 colors"},
                                                   {'1', "1 - 1024x768   16 colors"},
                                                   {'2', "2 - 1280x1024  16 colors"},
                                                   {'3', "3 -  640x400  256 colors"},
                                                   {'4', "4 -  640x480  256 colors"},
                                                   {'5', "5 -  800x600  256 colors"},
                                                   {'6', "6 - 1024x768  256 colors"},
                                                   {'7', "7 - 1280x1024 256 colors"},
                                                   {'8', "8 -  640x480   16 colors"},
                                                   {},
                                                   {'E', "E(xit"}},
                                         .space_key = 'E'});
  // The mouse question comes next in a frame that covers just the lower eight of these fourteen
  // rows; without clearing, the upper six would stay on the screen.
  ui::ClearRect(console, kFrame);
  // The digit is the mode number itself, '5' - '0' = 5. Leaving gives no value, which can't be
  // confused with mode 0.
  return records::IsDigit(key) ? std::optional(key - '0') : std::nullopt;
}

// No and yes each set a bit of their own, 0x40 or 0x80, so either answer differs from an empty
// result, which means that the operator left.
std::optional<int> AskMouseBits(ui::Console& console) {
  ui::DrawFrame(console, {50, 10, 28, 8}, "Mouse support");
  console.WriteAt("Is it SVGA mouse driver?", 12, 52);
  const char key = ui::RunMenu(
      console,
      {.col = 52, .row = 13, .items = {{'N', "N)o"}, {'Y', "Y)es"}, {}, {'E', "E(xit"}}, .space_key = 'E'});
  if (key == 'N') return GraphicsChoice::kNoSvgaMouse;
  if (key == 'Y') return GraphicsChoice::kSvgaMouse;
  return std::nullopt;
}

}  // namespace

// Asks for card, resolution and mouse in turn. Leaving at any of them returns the current choice,
// and nothing is stored before all three are answered.
GraphicsChoice ChooseGraphicsMode(ui::Console& console, const GraphicsChoice& current) {
  console.ClearScreen();
  console.WriteAt("Current selection is : " + Describe(current), 25, 4);

  const char card = AskCard(console);
  // The driver name stays empty, which means detection. The flag keeps InitScreenGraphics from
  // writing the detected adapter over the stored choice, so the next start uses that one again.
  if (card == 'L') return {.this_run_only = true};
  if (card != 'V' && card != 'S') return current;
  const std::optional<int> resolution = AskResolution(console);
  if (!resolution) return current;
  const std::optional<int> mouse_bits = AskMouseBits(console);
  if (!mouse_bits) return current;

  // The parts occupy separate bits, so OR joins them and mode() can mask the resolution out again.
  // VESA, resolution 1 and a mouse driver give 0x00 | 0x01 | 0x80 = 129; SVGA, resolution 4 and no
  // mouse driver give 0x20 | 0x04 | 0x40 = 100.
  const int card_bits = card == 'V' ? 0 : GraphicsChoice::kWithoutVesa;
  GraphicsChoice choice{card == 'V' ? "VESA" : "SVGA", card_bits | *resolution | *mouse_bits};
  // An unchanged choice is not written again. A failed save throws, so a choice returned from here
  // after a change has been stored.
  if (choice != current) SaveGraphicsChoice(console, choice);
  return choice;
}

}  // namespace ostrabel::graphics
