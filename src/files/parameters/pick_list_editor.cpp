/*
 * Lets the operator choose an item from a list on the text screen, and add or remove items on the
 * way. EditPickList runs the loop: it shows the items and commands, reads one key, and hands A and
 * R to helpers that change the caller's list in place. Those changes stay in memory, even after
 * E(scape, until UpdatePickLists has the store save them. Questions and the refusal message share
 * one row, which each pass clears before it writes there.
 */
#include "files/parameters/pick_list_editor.h"

#include <fmt/core.h>

#include "files/parameters/fields.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/messages.h"

namespace ostrabel::files {
namespace {

using records::kPickListKeys;
using records::PickList;

constexpr int kBoxWidth = 12;
constexpr int kPromptRow = 18;
constexpr std::string_view kCommands[] = {"A(dd item   ", "R(emove item", "E(scape     "};

// The usable keys are the first count() of kPickListKeys, so the position of a key there is also
// the index of its item.
std::string_view ItemKeys(const PickList& list) { return kPickListKeys.substr(0, list.count()); }

void ShowItems(ui::Console& console, const PickList& list, bool with_keys) {
  for (int i = 0; i < list.count(); ++i) {
    const std::string item =
        list.holds_texts() ? records::FitText(list.texts[i], 11) : FormatPickValue(list.numbers[i]);
    console.WriteAt(with_keys ? fmt::format("{} {}", kPickListKeys[i], item) : item, list.row + 1 + i,
                    list.col);
  }
}

void ShowListCommands(ui::Console& console, const PickList& list) {
  int row = list.row + list.count();
  for (const std::string_view command : kCommands) console.WriteAt(command, ++row, list.col);
}

// The rows follow from the present count, so this has to run before an item is added or removed;
// afterwards it would clear the wrong ones.
void ClearListCommands(ui::Console& console, const PickList& list) {
  ui::ClearRect(console, {list.col, list.row + list.count() + 1, kBoxWidth, std::size(kCommands)});
}

void Prompt(ui::Console& console, std::string_view text) {
  ClearPromptLine(console);
  console.Write(text);
}

// Does not check for room itself; EditPickList calls it only when the list is not full. A number
// is asked for until TypedReal returns one, so there is no way out without adding.
void AddItem(ui::Console& console, PickList& list) {
  if (list.holds_texts()) {
    Prompt(console, "ADD item (10 characters max): ");
    console.CursorOn();
    list.texts.push_back(records::FitText(ui::ReadLine(console, 24), PickList::kTextLength));
    console.CursorOff();
    return;
  }
  std::optional<double> value;
  while (!value) {
    Prompt(console, "ADD value:  ");
    value = TypedReal(console);
  }
  list.numbers.push_back(*value);
}

void RemoveItem(ui::Console& console, PickList& list) {
  const std::string_view keys = ItemKeys(list);
  if (keys.empty()) return;
  Prompt(console, fmt::format("REMOVE item <0..{}> : ", keys.back()));
  const char key = ui::MenuChoice(console, list.col - 1, list.row, keys, ' ');
  if (records::Contains(keys, key)) list.Remove(static_cast<int>(keys.find(key)));
  // After a removal the list is a row shorter. Writing just the remaining items would leave the
  // old last row standing, so the whole box is cleared.
  DrawPickList(console, list, true, true);
}

// A long list reaches down into the prompt line, so its items are written again.
void EndPrompt(ui::Console& console, const PickList& list) {
  ClearPromptLine(console);
  ShowItems(console, list, true);
}

}  // namespace

// For example, 1500 is shown with one decimal, 2.5 as 2.50 and 0.25 as 0.250. Negative numbers get
// three decimals.
std::string FormatPickValue(double x) { return records::FormatFixed(x, 9, x >= 1000 ? 1 : x >= 1 ? 2 : 3); }

void DrawPickList(ui::Console& console, const PickList& list, bool highlight, bool with_keys) {
  ui::ClearRect(console, {list.col, list.row, kBoxWidth, records::Contains(list.title, "OK?") ? 6 : 14});
  (highlight ? HighlightTitle : NormalTitle)(console, list);
  ShowItems(console, list, with_keys);
}

void HighlightTitle(ui::Console& console, const PickList& list) {
  console.WriteAttrAt(list.title, list.row, list.col, ui::kReverse);
}

void NormalTitle(ui::Console& console, const PickList& list) {
  console.WriteAttrAt(list.title, list.row, list.col, ui::kNormal);
}

void ClearPromptLine(ui::Console& console) { TypeOver(console, kPromptRow, 1, platform::kColumns); }

std::optional<int> EditPickList(ui::Console& console, PickList& list) {
  HighlightTitle(console, list);
  char key = ui::kNoKey;
  bool refused = false;
  while (key != 'E' && !records::Contains(ItemKeys(list), key)) {
    EndPrompt(console, list);
    ShowListCommands(console, list);
    // The refusal comes from the previous pass. It can't be written there, because EndPrompt
    // clears the prompt row at the start of this one.
    if (refused) console.WriteAt("FULL-- must remove item first.", kPromptRow, 1);
    key = ui::MenuChoice(console, list.col - 1, list.row, std::string(ItemKeys(list)) + "ARE", ' ');
    ClearListCommands(console, list);
    refused = key == 'A' && list.full();
    if (key == 'A' && !refused) AddItem(console, list);
    if (key == 'R') RemoveItem(console, list);
  }
  NormalTitle(console, list);
  EndPrompt(console, list);
  if (key == 'E') return std::nullopt;
  return static_cast<int>(kPickListKeys.find(key));
}

void UpdatePickLists(ui::Console& console, ParameterStore& store) {
  ui::ShowErrorText(console, store.SavePickLists());
}

}  // namespace ostrabel::files
