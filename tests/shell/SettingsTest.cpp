// The app's settings on the command line: overrides are taken only in their plain form.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace farm {
namespace {

// Hands argument lists straight to the command-line parser, without starting the app, and checks
// both outcomes: options that carry the settings, or no options and an error text.
ParsedCommandLine Parse(std::vector<std::string> args) {
    return ParseCommandLine(args);
}

TEST(SettingsTest, OverridesAreTakenInTheirPlainForm) {
    const ParsedCommandLine parsed = Parse(
        {"--headless", "--game-id", "1234567", "--ad-unit", "Int_Test-2", "--social-handle", "our.farm_2"});
    // Must be an ASSERT, because the lines below dereference options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->settings.gameId, "1234567");
    EXPECT_EQ(parsed.options->settings.adUnit, "Int_Test-2");
    EXPECT_EQ(parsed.options->settings.socialHandle, "our.farm_2");

    const ParsedCommandLine defaults = Parse({"--headless"});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->settings.adUnit, "IntAndroid");
    // The built-in defaults have to pass the same checks as an override.
    EXPECT_TRUE(AppSettings::IsGameId(defaults.options->settings.gameId));
    EXPECT_TRUE(AppSettings::IsPlainHandle(defaults.options->settings.socialHandle));
}

// No advertising network is linked to the window: it shows no adverts unless asked for the
// stand-in card; the headless runner keeps the card its tests and traces meet.
TEST(SettingsTest, TheAdvertServiceIsNoneInTheWindowUnlessAskedAndTheCardHeadless) {
    struct Case {
        std::vector<std::string> args;
        const char* service;
    };
    const Case cases[] = {
        {{}, "none"},
        {{"--ads", "local"}, "local"},
        {{"--headless"}, "local"},
        {{"--headless", "--ads", "none"}, "none"},
        {{"--headless", "--ads", "fail-show"}, "fail-show"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = Parse(c.args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->Adverts(), c.service) << c.args.size();
    }
    EXPECT_FALSE(Parse({"--ads", "network"}).options);
}

TEST(SettingsTest, AnythingElseIsRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--game-id", "123456"},
        {"--game-id", "12345678"},
        {"--game-id", "12345a7"},
        {"--game-id"},
        {"--ad-unit", ""},
        {"--ad-unit", "Int Android"},
        {"--ad-unit", "a/b"},
        {"--social-handle", "a?b=c"},
        {"--social-handle", "a/../b"},
        // A name, not a step of a path: the address would open the site's root or another page.
        {"--social-handle", ".."},
        {"--social-handle", "."},
        {"--social-handle", "our..farm"},
        {"--social-handle", ".farm"},
        {"--social-handle", "farm."},
        {"--social-handle", "farm/"},
        {"--social-handle", ""},
        {"--social-handle", std::string(31, 'a')},
    };
    for (const auto& args : bad) {
        std::vector<std::string> line = {"--headless"};
        line.insert(line.end(), args.begin(), args.end());
        const ParsedCommandLine parsed = Parse(line);
        EXPECT_FALSE(parsed.options) << args.front() << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
    EXPECT_TRUE(AppSettings::IsPlainHandle(std::string(30, 'a')));
}

}  // namespace
}  // namespace farm
