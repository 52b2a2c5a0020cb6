// The settings file the game ships with is found beside the binary (the test programs are built
// into the same folder as the game) and holds settings the game accepts.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdSettings.h"
#include "app/ShippedSettings.h"

TEST(ShippedSettingsTest, TheBuildPutsAReadableSettingsFileBesideTheBinary) {
    std::string path = app::ShippedSettingsPath(nullptr);
    ASSERT_FALSE(path.empty()) << "no " << app::kShippedSettingsName << " beside the binary";
    EXPECT_EQ(std::filesystem::path(path).filename(), app::kShippedSettingsName);
    std::string error;
    auto settings = AdSettings::Load(path, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->interstitialUnitId, AdSettings::kDefaultInterstitialUnitId);
}
