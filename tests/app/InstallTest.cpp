// The game installed by `cmake --install` and packaged by `cpack -G DEB` runs from its installed
// files, wherever it is started from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ShellCommand.h"

namespace {

namespace fs = std::filesystem;

using app_testing::RunShell;

// Installs the built game into a scratch folder in two ways, through CMake's install step and
// through an unpacked Debian package, and runs the resulting binary headless from the root
// directory. Each test gets an empty folder from SetUp, puts its files there with shell commands,
// checks that they exist and hands the binary to the shared play check. Both tests need a finished
// build in SIXTRIALS_BUILD_DIR.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart; tests within one
        // process reuse the name, so what is left there is removed first.
        root = fs::temp_directory_path() / ("sixtrials-install-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // With an error code the removal does not throw, so a failed cleanup does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    /// The installed game plays a level to its result from a folder that holds nothing of it.
    static void ExpectItPlays(const fs::path& binary) {
        std::string output;
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_EQ(RunShell("cd / && '" + binary.string() + "' --headless --autoplay --until-result --seed 1", output), 0)
            << output;
        EXPECT_NE(output.find(R"({"level":0,"result":"win")"), std::string::npos) << output;
    }

    fs::path root;
};

}  // namespace

TEST_F(InstallTest, TheInstalledGameRunsFromItsPrefix) {
    const fs::path prefix = root / "prefix";
    std::string output;
    // The macros must be string literals, as they are joined to their neighbours at compile time.
    // The single quotes keep paths with spaces whole.
    ASSERT_EQ(RunShell("'" SIXTRIALS_CMAKE "' --install '" SIXTRIALS_BUILD_DIR "' --prefix '" + prefix.string() + "'", output), 0)
        << output;
    EXPECT_TRUE(fs::exists(prefix / "share/applications/sixtrials.desktop"));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/sixtrials.svg"));
    ExpectItPlays(prefix / "games/sixtrials");

    // It reads the settings it ships with from the prefix: a mistake there stops it, named.
    const fs::path settings = prefix / "share/sixtrials/sixtrials.toml";
    ASSERT_TRUE(fs::exists(settings));
    // Replaces the whole file, and the temporary stream closes it at the end of this statement,
    // before the game starts. It comes after the play check, which needs the shipped settings.
    std::ofstream(settings) << "[ads]\nfill = 1\n";
    EXPECT_EQ(RunShell("cd / && '" + (prefix / "games/sixtrials").string() + "' --headless --seconds 1", output), 2);
    // The 2 is the line of `fill`, just below `[ads]`.
    EXPECT_NE(output.find(settings.string() + ":2: ads.fill: expected true or false"), std::string::npos) << output;
}

TEST_F(InstallTest, TheDebianPackageDeclaresItsDependenciesAndItsFilesRun) {
    std::string output;
    ASSERT_EQ(RunShell("cd '" SIXTRIALS_BUILD_DIR "' && '" SIXTRIALS_CPACK "' -G DEB -B '" + root.string() + "'", output), 0)
        << output;
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << output;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(deb.filename().string().rfind("sixtrials_", 0), 0u) << deb;

    ASSERT_EQ(RunShell("dpkg-deb --field '" + deb.string() + "' Depends", output), 0) << output;
    for (const char* package : {"libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libepoxy0", "libtomlplusplus3", "fonts-dejavu-core"})
        EXPECT_NE(output.find(package), std::string::npos) << package << " in " << output;

    const fs::path unpacked = root / "unpacked";
    ASSERT_EQ(RunShell("dpkg-deb -x '" + deb.string() + "' '" + unpacked.string() + "'", output), 0) << output;
    std::ifstream entry(unpacked / "usr/share/applications/sixtrials.desktop");
    std::stringstream desktop;
    // If the file could not be opened, nothing is copied and both searches below fail.
    desktop << entry.rdbuf();
    EXPECT_NE(desktop.str().find("Exec=sixtrials"), std::string::npos) << desktop.str();
    EXPECT_NE(desktop.str().find("Icon=sixtrials"), std::string::npos) << desktop.str();
    EXPECT_TRUE(fs::exists(unpacked / "usr/share/icons/hicolor/scalable/apps/sixtrials.svg"));
    EXPECT_TRUE(fs::exists(unpacked / "usr/share/sixtrials/sixtrials.toml"));
    for (const char* about : {"usr/share/doc/sixtrials/copyright", "usr/share/doc/sixtrials/changelog.gz",
                              "usr/share/doc/sixtrials/NOTICES.txt", "usr/share/man/man6/sixtrials.6.gz"})
        EXPECT_TRUE(fs::exists(unpacked / about)) << about;
    ExpectItPlays(unpacked / "usr/games/sixtrials");
}
