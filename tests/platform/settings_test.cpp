/*
 * Feeds ReadSettings from a map in place of the real environment, so that the tests do not depend
 * on the machine's variables. The result is either Settings or a SettingError, and std::get
 * throws, failing the test, if it holds the other one.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include <map>

namespace ostrabel::platform {
namespace {

std::variant<Settings, SettingError> Read(const std::map<std::string, const char*>& variables) {
  // A null pointer stands for a variable that is not set, as with getenv.
  return ReadSettings(
      [&](const char* name) { return variables.contains(name) ? variables.at(name) : nullptr; });
}

TEST(Settings, ComeFromTheEnvironment) {
  const auto settings = std::get<Settings>(Read({{"HOME", "/"},
                                                 {"OSTRABEL_DRIVE_D", "/dev"},
                                                 {"OSTRABEL_SCREEN", "terminal"},
                                                 {"OSTRABEL_MOUSE", "off"},
                                                 {"OSTRABEL_COM2", "/dev/ttyUSB0"},
                                                 {"OSTRABEL_READER", "sim"},
                                                 {"OSTRABEL_SIM_SPEED", "2.5"},
                                                 {"OSTRABEL_SIM_SEED", "7"}}));

  // No variable names drive C here, so it comes from HOME.
  EXPECT_EQ(settings.drives, (Drives{{'C', "/"}, {'D', "/dev"}}));
  EXPECT_EQ(settings.screen, ScreenKind::kTerminal);
  EXPECT_FALSE(settings.mouse);
  // OSTRABEL_COM2 replaces the second device and leaves the defaults of the others.
  EXPECT_THAT(settings.serial_devices,
              testing::ElementsAre("/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyS3"));
  const auto [speed, dose, seed] = settings.simulator.value();
  // The dose was not given, so 12 is its default.
  EXPECT_EQ(std::tuple(speed, dose, seed), std::tuple(2.5, 12, 7));
}

TEST(Settings, NeverSpeedUpARealReader) {
  EXPECT_FALSE(std::get<Settings>(Read({{"OSTRABEL_READER", ""}, {"OSTRABEL_SIM_SPEED", "200"}})).simulator);
}

TEST(Settings, RefusePortsThatCannotBeReached) {
  EXPECT_EQ(std::get<Settings>(Read({{"OSTRABEL_IO_PORTS", "/dev/null"}})).io_ports, "/dev/null");
  EXPECT_THAT(std::get<SettingError>(Read({{"OSTRABEL_IO_PORTS", "/dev/no-port"}})).message,
              testing::StartsWith("OSTRABEL_IO_PORTS"));
}

TEST(Settings, NameTheVariableThatMakesNoSenseOnOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"OSTRABEL_SCREEN", "two\nlines"}, {"OSTRABEL_MOUSE", "no"},      {"OSTRABEL_READER", "simulated"},
      {"OSTRABEL_SIM_SPEED", "0"},       {"OSTRABEL_SIM_SPEED", "nan"}, {"OSTRABEL_SIM_SPEED", "20x"},
      {"OSTRABEL_SIM_DOSE", "-1"},       {"OSTRABEL_SIM_SEED", "1.5"},  {"OSTRABEL_PRINTER", "/"},
      {"OSTRABEL_DRIVE_C", "/dev/null"}};
  for (const auto& [name, value] : cases) {
    // The reader is simulated so that the OSTRABEL_SIM_ values count. The tested pair comes first
    // because std::map does not replace a key it already holds: "simulated" would otherwise give
    // way to "sim".
    const auto result = Read({{name, value}, {"OSTRABEL_READER", "sim"}});
    ASSERT_TRUE(std::holds_alternative<SettingError>(result)) << name << '=' << value;
    // The value "two\nlines" must not carry its line break into the message.
    EXPECT_THAT(std::get<SettingError>(result).message,
                AllOf(testing::StartsWith(name), Not(testing::HasSubstr("\n"))));
  }
}

}  // namespace
}  // namespace ostrabel::platform
