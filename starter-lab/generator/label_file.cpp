#include "records/label_file.h"

#include "lab_files.h"

namespace ostrabel::starter_lab {

// Beta and gamma: the conversion factors of Adamiec and Aitken (1998), over thick-source count rates of 1.67
// (U) and 0.483 (Th) per ks and ppm on a screen of 13.85 cm2. Those count rates, and the effective alpha
// rates of 218 and 61.1 mrad/a per ppm, are not confirmed.
Bytes StarterLabelFile(std::string_view labels_text) {
  return records::EncodeLabelFile({records::ParseLabelsText(labels_text).value(),
                                   {.tha = 1.50,
                                    .thb = 1.25,
                                    .thg = 1.14,
                                    .tuadr = 1808,
                                    .tubdr = 121.1,
                                    .tugdr = 93.7,
                                    .tthadr = 1752,
                                    .tthbdr = 78.3,
                                    .tthgdr = 136.5,
                                    .tkbdr = 64.9,
                                    .tkgdr = 20.2}});
}

}  // namespace ostrabel::starter_lab
