/*
 * Checks how the store keeps the live profile and the information file in step when profiles are
 * saved, added, chosen, renamed and removed, and when the disk fails. The system record must be
 * loaded before the other calls, which the fixture does. A second store, loaded afresh from the
 * same disk, shows what really reached the file, while store_ shows what stayed in memory.
 */
#include "files/parameters/parameter_store.h"

#include <gmock/gmock.h>

#include "support/starter_lab.h"

namespace ostrabel::files {
namespace {

using platform::IoCode;
using testing::ElementsAre;

class ParameterStoreTest : public testing::Test {
 protected:
  ParameterStoreTest() {
    test::InstallStarterLab(pc_);
    platform::Require(store_.LoadSystemRecord());
  }

  // Adds a profile for each name, and leaves the last one current.
  void AddProfiles(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      platform::Require(store_.AddProfile());
      // Adding does not make the new profile current, and renaming acts on the current one, so the
      // choice must come between them.
      platform::Require(store_.SelectProfile(store_.last_profile()));
      platform::Require(store_.RenameProfile(name));
    }
  }

  test::TestPc pc_;
  ParameterStore store_{pc_.machine().files()};
};

TEST_F(ParameterStoreTest, ASaveChangesOnlyTheBytesOfTheChangedFields) {
  std::vector<std::uint8_t> expected = pc_.ReadBytes(kInfoFile);
  // Byte 164 alone may differ. The gamma list is changed as well, but a parameter save must leave
  // the pick lists on disk alone.
  expected[164] = 80;
  store_.parameters().cool_temperature = 80;
  store_.pick_lists().gamma.Remove(0);
  EXPECT_EQ(store_.WriteParameterRecord(), IoCode::kOk);
  EXPECT_EQ(pc_.ReadBytes(kInfoFile), expected);
}

TEST_F(ParameterStoreTest, AMissingOrShortFileIsAnError) {
  // One byte less than the 800 a record needs, so the read fails instead of giving a partial
  // profile.
  pc_.WriteFile(kInfoFile, std::string(799, 'x'));
  EXPECT_EQ(store_.LoadSystemRecord(), IoCode::kDiskReadError);
  EXPECT_EQ(store_.WriteParameterRecord(), IoCode::kDiskReadError);
  platform::Require(pc_.machine().files().Erase(kInfoFile));
  EXPECT_EQ(store_.LoadSystemRecord(), IoCode::kFileNotFound);
}

TEST_F(ParameterStoreTest, EachProfileKeepsItsOwnListsAndTheLastChoiceIsRemembered) {
  AddProfiles({"second"});
  store_.pick_lists().alpha.numbers = {7};
  EXPECT_EQ(store_.SavePickLists(), IoCode::kOk);
  EXPECT_THAT(test::LoadedStore(pc_).pick_lists().alpha.numbers, ElementsAre(7));

  EXPECT_EQ(store_.SelectProfile(0), IoCode::kOk);
  EXPECT_EQ(store_.pick_lists().alpha.count(), 5);
  EXPECT_EQ(test::LoadedStore(pc_).parameters().profile_name, "QX50 default");
}

TEST_F(ParameterStoreTest, RemovalFollowsTheCurrentProfileOrFallsBackOnTheFirst) {
  AddProfiles({"one", "two", "three"});
  // Not saved by hand: the removal must carry this live value into the file. Profile 3 is current
  // and becomes 2 once profile 1 is gone.
  store_.parameters().cool_temperature = 77;
  EXPECT_EQ(store_.RemoveProfile(1), IoCode::kOk);
  EXPECT_THAT(store_.profile_names(), ElementsAre("QX50 default", "two", "three"));
  EXPECT_EQ(store_.current_profile(), 2);
  EXPECT_EQ(test::LoadedStore(pc_).parameters().profile_name, "three");
  EXPECT_EQ(test::LoadedStore(pc_).parameters().cool_temperature, 77) << "saved in its new place";

  // Now the current profile itself goes, so the first one is loaded.
  EXPECT_EQ(store_.RemoveProfile(2), IoCode::kOk);
  EXPECT_EQ(store_.parameters().profile_name, "QX50 default");
  // Two profiles are left, at 3200 bytes each.
  EXPECT_EQ(pc_.ReadBytes(kInfoFile).size(), 6400U);
}

TEST_F(ParameterStoreTest, AFullDiskChangesNeitherTheFileNorTheLiveProfile) {
  AddProfiles({"one"});
  const std::vector<std::uint8_t> before = pc_.ReadBytes(kInfoFile);
  pc_.machine().files().SetWriteFault([] { return IoCode::kDiskWriteError; });
  // A braced list is evaluated from left to right, so all four calls have failed, one after
  // another, before the first code is compared.
  for (const IoCode code : {store_.AddProfile(), store_.RenameProfile("lost"), store_.SelectProfile(0),
                            store_.RemoveProfile(1)}) {
    EXPECT_EQ(code, IoCode::kDiskWriteError);
  }
  EXPECT_EQ(pc_.ReadBytes(kInfoFile), before);
  EXPECT_THAT(store_.profile_names(), ElementsAre("QX50 default", "one"));
  EXPECT_EQ(store_.parameters().profile_name, "one");
}

TEST_F(ParameterStoreTest, ALongDataDirectoryIsNeverCut) {
  const std::string deep = R"(SITE0001\TRENCH01\LAYER001\SAMPLE01\)";
  for (const std::string& directory : {"C:\\LAB\\" + deep, "C:\\FIELD\\" + deep}) {
    store_.parameters().data_directory = directory;
    EXPECT_EQ(store_.WriteParameterRecord(), IoCode::kOk);
    EXPECT_EQ(store_.parameters().data_directory, directory);
    EXPECT_EQ(test::LoadedStore(pc_).parameters().data_directory, deep);
  }
  EXPECT_EQ(store_.StorableDataDirectory(), std::nullopt);
}

}  // namespace
}  // namespace ostrabel::files
