/*
 * Sets the type of the reader, its OSL attachments, the transmission of the ND filter and the
 * values of the light sources. Each round of the main loop draws the backdrop, builds the fields
 * from the first OSL block and runs the chosen action. The screen reads that block alone, while
 * every entry is written to all three, so the blocks agree in whatever is entered here. A changed
 * system type is saved at once; the other entries stay in the live parameters.
 */
#include "files/parameters/system_configuration.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "files/parameters/fields.h"
#include "files/parameters/prompt_area.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::files {
namespace {

using records::kInfraredSource;
using records::OslAttachments;
using records::OslParameterBlock;
using records::SystemParameters;

constexpr int kTextCol = 3;
constexpr int kFirstAttachmentRow = 4;
// ChooseField starts on row 3: the system type stands there, the six attachments on 4 to 9, the ND
// filter on 10, a blank on 11 and the heading on 12. This row and the fixed rows below must follow
// when ConfigurationFields gains or loses a field.
constexpr int kFirstSourceRow = 13;
constexpr int kLastDetectorFilter = 3;

struct Attachment {
  char key;
  std::string_view label;
  bool OslAttachments::*fitted;
};

constexpr Attachment kAttachments[] = {
    {'D', "Detector 4filter changer: ", &OslAttachments::filter_changer},
    {'I', "IR LEDS on QX50-series: ", &OslAttachments::infrared_leds},
    {'E', "External shutter (via QX50 expansion): ", &OslAttachments::external_shutter},
    {'X', "Xe OSL source (QX2): ", &OslAttachments::xenon_source},
    {'F', "Filter wheel on QX2: ", &OslAttachments::filter_wheel},
    {'L', "LEDS on QX2 beam switch: ", &OslAttachments::beam_switch_leds}};

// The reader takes its own IR LEDs, an external shutter or a QX2; wheel and beam switch are parts of the QX2.
OslAttachments Switched(OslAttachments set, bool OslAttachments::*attachment) {
  using A = OslAttachments;
  if (set.*attachment) {
    set.*attachment = false;
    return set;
  }
  if (attachment == &A::infrared_leds || attachment == &A::external_shutter)
    set = {.filter_changer = set.filter_changer};
  if (attachment == &A::xenon_source) set.infrared_leds = set.external_shutter = false;
  const bool part_of_qx2 = attachment == &A::filter_wheel || attachment == &A::beam_switch_leds;
  // The wheel or the beam switch goes on only if the Xe source is already fitted; otherwise the
  // set stays as it was.
  set.*attachment = !part_of_qx2 || set.xenon_source;
  return set;
}

std::array<OslParameterBlock*, 3> AllBlocks(SystemParameters& p) {
  return {&p.osl_block, &p.saa_block, &p.sar_block};
}

// Nothing when it was mistyped, or is more than its field holds.
std::optional<int> TypedTenths(ui::Console& console) {
  const std::optional<double> typed = TypedReal(console);
  if (!typed) return std::nullopt;
  // Tenths are kept as whole numbers, so 12.34 becomes 123. The range is checked before rounding:
  // 3276.8 would need 32768, one more than a 16-bit field holds, and is refused with the bell.
  if (std::abs(*typed * 10) <= records::kMaxInt16) return records::Round(*typed * 10);
  console.Bell();
  return std::nullopt;
}

void EnterTransmission(ui::Console& console, SystemParameters& p) {
  TypeOver(console, 10, 27, 6);
  console.GotoXY(28, 10);
  if (const auto tenths = TypedTenths(console)) {
    for (OslParameterBlock* block : AllBlocks(p)) block->nd_transmission = *tenths;
  }
}

std::string LightSourceLine(const OslParameterBlock& block, int source) {
  const OslAttachments& set = block.attachments;
  // An absent source still gets a line, though an empty one, so the sources after it keep the rows
  // on which EnterLightSource expects them.
  if (!(source == 0 ? set.has_lamp() : LightSourceAvailable(set, source))) return {};
  const double background = block.background[source] / 10.0;
  const std::string filter = set.filter_changer ? fmt::format("{:9}", block.detector_filter[source]) : "";
  // The IR LEDs have a fixed wavelength, so nothing is looked up for it and the test for an
  // inactive source does not apply.
  if (source == kInfraredSource) return fmt::format("8: IRLEDS(880nm){:8.1f}{}", background, filter);
  if (block.wavelength[source] == 0) return fmt::format("{}:", source);
  return fmt::format("{}:{:6}{:7}{:9.1f}{}", source, block.wavelength[source], block.bandwidth[source],
                     background, filter);
}

void EnterLightSource(ui::Console& console, SystemParameters& p, int source) {
  // The field has its key even when its line is empty, so an absent source must be turned away
  // here.
  if (!LightSourceAvailable(p.osl_block.attachments, source)) return;
  const int row = kFirstSourceRow + source;
  // Takes a pointer to one of the block's per-source arrays and sets this source's entry in all
  // three blocks. Without a typed value the old entries stay.
  const auto store = [&](auto column, std::optional<int> typed) {
    if (!typed) return;
    for (OslParameterBlock* block : AllBlocks(p)) (block->*column)[source] = *typed;
  };
  // The old values stand right-aligned, so they start to the left of where the new ones are typed.
  const auto type_at = [&](int col) {
    TypeOver(console, row, col - 3, 7);
    console.GotoXY(col, row);
  };

  if (source != kInfraredSource) {
    console.WriteAttrAt(" Enter CWL=0 to make inactive! ", 22, kTextCol, ui::kReverse);
    console.WriteAt(" Only active choices shown      ", 23, kTextCol);
    type_at(8);
    store(&OslParameterBlock::wavelength, TypedInteger(console));
    // A wavelength of 0 makes the source inactive, so nothing more is asked. The stored value is
    // tested, so a mistyped entry also ends here if the source was inactive before.
    if (p.osl_block.wavelength[source] == 0) return;
    type_at(16);
    store(&OslParameterBlock::bandwidth, TypedInteger(console));
  }
  type_at(23);
  store(&OslParameterBlock::background, TypedTenths(console));
  if (!p.osl_block.attachments.filter_changer) return;
  type_at(35);
  if (const auto filter = TypedInteger(console)) {
    // A number outside the range is moved to its nearest end: 7 is stored as 3.
    store(&OslParameterBlock::detector_filter, std::clamp(*filter, 0, kLastDetectorFilter));
  }
}

void ChangeSystemType(ui::Console& console, ParameterStore& store) {
  ui::DrawFrame(console, {1, 7, 20, 8}, " CHANGE SYS ");
  console.WriteAt("to", 9, kTextCol);
  ui::Menu menu = {.col = 8, .row = 9};
  for (int type = 0; type < records::kSystemTypeCount; ++type) {
    menu.items.push_back({records::kDigits[type],
                          fmt::format("{}: {}", type, records::NamesOf(records::SystemType{type}).capitals)});
  }
  const char key = ui::RunMenu(console, menu);
  SystemParameters& p = store.parameters();
  // The test for backing out comes first, because only a digit can be turned into a type. Choosing
  // the present type again changes nothing and saves nothing.
  if (key == ui::kBackOutKey || records::SystemType{key - '0'} == p.system_type) return;
  p.system_type = records::SystemType{key - '0'};
  // The norm position depends on the type, so it is set along with it and both are saved together.
  p.norm_position = records::HighestPosition(p.system_type);
  SaveParameters(console, store);
}

std::vector<Field> ConfigurationFields(ui::Console& console, ParameterStore& store) {
  SystemParameters& p = store.parameters();
  std::vector<Field> fields = {{'S',
                                fmt::format("System type: {}", records::NamesOf(p.system_type).configuration),
                                [&] { ChangeSystemType(console, store); }}};
  for (const Attachment& attachment : kAttachments) {
    const bool fitted = p.osl_block.attachments.*attachment.fitted;
    // The captured references lead to the static table and to the store's parameters, so they stay
    // valid after this function returns, as long as the store lives. The source number further
    // down is a loop variable and is copied instead.
    fields.push_back({attachment.key, fmt::format("{}{}", attachment.label, fitted ? "yes" : "no "), [&] {
                        // The new set is worked out once, from the first block, and then copied.
                        // Switching each block by itself would keep any difference between them.
                        const OslAttachments switched = Switched(p.osl_block.attachments, attachment.fitted);
                        for (OslParameterBlock* block : AllBlocks(p)) block->attachments = switched;
                      }});
  }
  fields.insert(fields.end(),
                {{'N', fmt::format("ND filter transmission: {:4.1f}", p.osl_block.nd_transmission / 10.0),
                  [&] { EnterTransmission(console, p); }},
                 {},
                 Field{.line = "   CWL(nm)  fwhm     BG   Det_filter"}});
  for (int source = 0; source < records::kLightSourceCount; ++source) {
    fields.push_back({records::kDigits[source], LightSourceLine(p.osl_block, source),
                      [&, source] { EnterLightSource(console, p, source); }});
  }
  fields.insert(fields.end(), {{}, {}, {'C', "Continue"}});
  return fields;
}

// The frame, with the place of each "yes" in reverse video.
void DrawBackdrop(ui::Console& console, const OslAttachments& set) {
  ui::DrawFrame(console, {1, 1, 46, 25}, "Change System Configuration");
  int row = kFirstAttachmentRow;
  for (const Attachment& attachment : kAttachments) {
    // The place follows from the label's length: the first label has 26 characters, so its answer
    // stands in column 29. A changed label moves the highlight with it.
    const int col = kTextCol + static_cast<int>(attachment.label.size());
    console.WriteAttrAt("   ", row++, col, set.*attachment.fitted ? ui::kReverse : ui::kNormal);
  }
}

}  // namespace

void ChangeSystemConfiguration(ui::Console& console, ParameterStore& store) {
  const ui::Overlay overlay(console);
  // S leaves as well as C, so this screen closes after the system type menu whether or not the
  // type was changed.
  for (char key = ui::kNoKey; key != 'C' && key != 'S';) {
    DrawBackdrop(console, store.parameters().osl_block.attachments);
    key = ChooseField(console, {kTextCol, 3, 'C'}, ConfigurationFields(console, store));
  }
}

}  // namespace ostrabel::files
