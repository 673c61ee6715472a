// Screenshots of whole headless runs of the built `tovrin`: the first screen a player sees and a
// level in play, drawn offscreen with SDL's software renderer. The checks hold for any art: the
// picture has the portrait size and is a real picture (many distinct colours, not a flat fill),
// and a second run with the same inputs gives the same pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// A drawn scene (sky gradient, hills, birds, platforms) has thousands of colours; a flat fill,
/// a cleared target or a lone rectangle has a handful.
constexpr size_t kMinDistinctColours = 200;

/// Taps that start level 2 and flap a few times.
constexpr const char* kTaps =
    "100 press flap\n105 release flap\n160 press flap\n165 release flap\n"
    "220 press flap\n225 release flap\n280 press flap\n285 release flap\n";

struct Shot {
    const char* name;
    std::vector<std::string> options;
    long long frame;
};

class ScreenshotTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("tovrin-screenshot-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        std::ofstream(root_ / "taps.txt") << kTaps;
    }
    void TearDown() override { fs::remove_all(root_); }

    /// Runs the game headless in a fresh data folder of its own and returns the PNG's path.
    fs::path RunAndShoot(const Shot& shot, const std::string& run) {
        const fs::path dataDir = root_ / (std::string(shot.name) + "-" + run);
        const fs::path png = root_ / (std::string(shot.name) + "-" + run + ".png");
        fs::create_directories(dataDir);
        // Port 1 on loopback refuses at once: no network, the built-in Flight reply.
        std::string command = "SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '" +
                              std::string(TOVRIN_GAME_EXECUTABLE) +
                              "' --headless --server http://127.0.0.1:1 --data-dir '" +
                              dataDir.string() + "' --frames " + std::to_string(shot.frame) +
                              " --screenshot " + std::to_string(shot.frame) + ":'" + png.string() +
                              "'";
        for (const std::string& option : shot.options) command += " '" + option + "'";
        command += " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return png;
    }

    fs::path root_;
};

size_t DistinctColours(const engine::PixelBuffer& image) {
    std::set<std::uint32_t> colours;
    for (const engine::Rgba8& p : image.pixels())
        colours.insert(std::uint32_t{p.r} << 24 | std::uint32_t{p.g} << 16 |
                       std::uint32_t{p.b} << 8 | p.a);
    return colours.size();
}

std::vector<Shot> Shots(const fs::path& taps) {
    return {
        {"first_screen", {}, 200},
        {"level_in_play", {"--level", "2", "--replay", taps.string()}, 150},
        {"level_after_flaps", {"--level", "2", "--replay", taps.string()}, 400},
    };
}

TEST_F(ScreenshotTest, AHeadlessRunSavesAPortraitPictureOfWhatIsOnScreen) {
    for (const Shot& shot : Shots(root_ / "taps.txt")) {
        SCOPED_TRACE(shot.name);
        const fs::path png = RunAndShoot(shot, "a");
        ASSERT_TRUE(fs::exists(png));
        const engine::PixelBuffer image = engine::ImageFile::Load(png.string());
        EXPECT_EQ(image.width(), kWidth);
        EXPECT_EQ(image.height(), kHeight);
        EXPECT_GE(DistinctColours(image), kMinDistinctColours);
    }
}

TEST_F(ScreenshotTest, TwoRunsWithTheSameInputsDrawTheSamePixels) {
    for (const Shot& shot : Shots(root_ / "taps.txt")) {
        SCOPED_TRACE(shot.name);
        const engine::PixelBuffer first = engine::ImageFile::Load(RunAndShoot(shot, "a").string());
        const engine::PixelBuffer second = engine::ImageFile::Load(RunAndShoot(shot, "b").string());
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.Hash(), second.Hash());
    }
}

TEST_F(ScreenshotTest, ABadOrUnreachableScreenshotRequestFailsTheRun) {
    const std::string base = "'" + std::string(TOVRIN_GAME_EXECUTABLE) +
                             "' --headless --frames 5 --data-dir '" + root_.string() + "'";
    for (const std::string value : {"x:/tmp/a.png", "0:/tmp/a.png", "5", "5:"}) {
        SCOPED_TRACE(value);
        EXPECT_NE(std::system((base + " --screenshot '" + value + "' >/dev/null 2>&1").c_str()), 0);
    }
    // A frame the run never reaches, and a folder that does not exist, give no picture: the
    // run reports the failure.
    EXPECT_NE(std::system((base + " --screenshot '50:" + (root_ / "late.png").string() +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);
    const std::string unwritable = (root_ / "missing" / "shot.png").string();
    EXPECT_NE(std::system((base + " --screenshot '5:" + unwritable + "' >/dev/null 2>&1").c_str()),
              0);
}

}  // namespace
