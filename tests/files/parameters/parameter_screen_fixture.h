// A starter lab on which a test can open the parameter screens.
#pragma once

#include <gmock/gmock.h>

#include "files/parameters/parameter_context.h"
#include "support/starter_lab.h"

namespace ostrabel::files {

class ParameterScreenTest : public testing::Test {
 protected:
  ParameterScreenTest() {
    test::InstallStarterLab(pc_);
    platform::Require(store_.LoadSystemRecord());
  }
  // Stopped here, before the members go, because a screen still running uses the context, the
  // store and the console.
  ~ParameterScreenTest() override { pc_.Stop(); }

  test::TestPc& Open(void (*screen)(const ParameterContext&)) {
    return pc_.Start([this, screen] { screen(context_); });
  }

  /// What the next start would load.
  records::Profile Stored() { return *test::LoadedStore(pc_).StoredProfile(); }

  void FillDisk() {
    pc_.machine().files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  }

  // The order of the members matters: the console and the store are built on parts of this
  // machine, and the context on all that follows it.
  test::TestPc pc_{{.mouse = true}};
  ui::Console console_{pc_.machine()};
  ParameterStore store_{pc_.machine().files()};
  // A reference into the store, so it shows the profile that is current now, not the one loaded
  // first.
  records::SystemParameters& live_ = store_.parameters();
  records::CurveRecord record_;
  bool file_open_ = false;
  int link_setups_ = 0;
  ParameterContext context_{console_, store_, record_, [this] { return file_open_; },
                            [this] { ++link_setups_; }};
};

}  // namespace ostrabel::files
