// Screenshots of every screen, from whole headless runs of the built `tovrin` (software
// renderer, no network, a fresh data folder for each run), made by scripts/screenshots: the
// main screen, settings and level select reached by clicks on the main screen's buttons (replay
// pointer events at the positions the run's own summary reports), a level in play, the win
// screen after the autoplay bot won, and the game-over screen.
//
// Each picture's run must end on the intended screen (its summary's "uiScenesShown"), the
// picture must be portrait and a real picture, a second run must draw the same pixels, and it
// must match its reference in tests/integration/screenshots/ within a small tolerance.
//
// To regenerate the references after a deliberate change of the look:
//   TOVRIN_UPDATE_SCREENSHOTS=1 ctest --test-dir BUILD -R ScreenshotTest
// (or scripts/screenshots --references, which also rewrites docs/screenshots/).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/storage/TemporaryFolder.h"
#include "progress/Json.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// A drawn scene (sky gradient, hills, birds, platforms) has thousands of colours; a flat fill,
/// a cleared target or a lone rectangle has a handful.
constexpr size_t kMinDistinctColours = 200;
/// Against the reference: a pixel differs when a channel is off by more than this...
constexpr int kPixelThreshold = 24;
/// ...and the picture matches while at most this fraction of its pixels differ.
constexpr double kAllowedDifferentFraction = 0.01;

struct Screen {
    const char* name;
    /// The UI scene that must be up at the end of the run.
    const char* shown;
    /// UI scenes that must not be up then (the screen it was reached from, or would replace).
    std::vector<const char*> notShown;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

const Screen kScreens[] = {
    {"first-screen", "MainScreenUIScene", {"GameScreenUIScene", "SettingsUIScene"}},
    {"settings", "SettingsUIScene", {"MainScreenUIScene"}},
    {"level-select", "LevelSelectUIScene", {"MainScreenUIScene"}},
    {"level-in-play", "GameScreenUIScene", {"MainScreenUIScene", "GameOverUIScene"}},
    {"level-complete", "GameWonUIScene", {"GameScreenUIScene", "MainScreenUIScene"}},
    {"game-over", "GameOverUIScene", {"GameScreenUIScene", "MainScreenUIScene"}},
};

fs::path ReferenceOf(const Screen& screen) {
    return fs::path(TOVRIN_SOURCE_DIR) / "tests" / "integration" / "screenshots" /
           (std::string(screen.name) + ".png");
}

bool UpdatingReferences() {
    const char* value = std::getenv("TOVRIN_UPDATE_SCREENSHOTS");
    return value && std::string(value) == "1";
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

long long ModifiedAt(const fs::path& path) {
    std::error_code error;
    return static_cast<long long>(fs::last_write_time(path, error).time_since_epoch().count());
}

/// What the pictures depend on: the game executable, the script and the assets it reads.
std::string PictureStamp() {
    const fs::path game = TOVRIN_GAME_EXECUTABLE;
    long long newestAsset = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(TOVRIN_ASSETS_DIR, error))
        newestAsset = std::max(newestAsset, ModifiedAt(entry.path()));
    std::ostringstream stamp;
    stamp << game.string() << ' ' << ModifiedAt(game) << ' ' << fs::file_size(game, error) << ' '
          << ModifiedAt(fs::path(TOVRIN_SOURCE_DIR) / "scripts" / "screenshots") << ' '
          << newestAsset;
    return stamp.str();
}

/// Two complete sets of pictures. ctest runs every test in a process of its own, so the sets
/// are made once for a build and kept (under a lock, for parallel test processes) in a folder
/// of that build's, stamped with what they were made from.
class ScreenshotTest : public testing::TestWithParam<Screen> {
  protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() /
                ("tovrin-screenshots-" +
                 std::to_string(std::hash<std::string>{}(TOVRIN_GAME_EXECUTABLE)));
        fs::create_directories(root_);
        const int lock = ::open((root_ / "lock").c_str(), O_CREAT | O_RDWR, 0644);
        if (lock >= 0)
            ::flock(lock, LOCK_EX);
        const std::string stamp = PictureStamp();
        if (ReadText(root_ / "stamp") != stamp) {
            fs::remove(root_ / "stamp");
            scriptsRan_ = MakePictures("a") && MakePictures("b");
            if (scriptsRan_)
                std::ofstream(root_ / "stamp") << stamp;
        }
        if (lock >= 0)
            ::close(lock);  // lets the lock go
    }

    static bool MakePictures(const char* run) {
        const fs::path out = root_ / run;
        fs::remove_all(out);
        const std::string command = "'" + std::string(TOVRIN_SOURCE_DIR) +
                                    "/scripts/screenshots' --game '" +
                                    std::string(TOVRIN_GAME_EXECUTABLE) + "' --out '" +
                                    out.string() + "' >'" + out.string() + ".log' 2>&1";
        return std::system(command.c_str()) == 0;
    }

    static fs::path Picture(const Screen& screen, const char* run) {
        return root_ / run / (std::string(screen.name) + ".png");
    }
    static fs::path Summary(const Screen& screen) {
        return root_ / "a" / (std::string(screen.name) + ".json");
    }

    static inline fs::path root_;
    static inline bool scriptsRan_ = true;
};

/// The names in the summary's "uiScenesShown".
std::vector<std::string> ShownScenes(const fs::path& summary) {
    std::vector<std::string> names;
    const tovrin::JsonValue line = tovrin::Json::Deserialize(ReadText(summary));
    const tovrin::JsonDictionary* object = line.AsDictionary();
    const tovrin::JsonValue* shown = object ? object->Find("uiScenesShown") : nullptr;
    const tovrin::JsonList* list = shown ? shown->AsList() : nullptr;
    for (const tovrin::JsonValue& entry : list ? *list : tovrin::JsonList{}) {
        const tovrin::JsonDictionary* scene = entry.AsDictionary();
        const tovrin::JsonValue* name = scene ? scene->Find("name") : nullptr;
        if (name && name->AsString())
            names.push_back(*name->AsString());
    }
    return names;
}

size_t DistinctColours(const engine::PixelBuffer& image) {
    std::set<std::uint32_t> colours;
    for (const engine::Rgba8& p : image.pixels())
        colours.insert(std::uint32_t{p.r} << 24 | std::uint32_t{p.g} << 16 |
                       std::uint32_t{p.b} << 8 | p.a);
    return colours.size();
}

/// The fraction of pixels with a channel more than kPixelThreshold away (1 for other sizes).
double DifferentFraction(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.empty())
        return 1.0;
    size_t different = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const engine::Rgba8 p = a.pixels()[i], q = b.pixels()[i];
        const int delta = std::max(
            {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        if (delta > kPixelThreshold)
            ++different;
    }
    return static_cast<double>(different) / static_cast<double>(a.pixels().size());
}

TEST(ScreenshotComparisonTest, APictureMatchesItselfAndNotAChangedOne) {
    engine::PixelBuffer a(10, 10);
    for (engine::Rgba8& p : a.pixels()) p = {100, 150, 200, 255};
    engine::PixelBuffer b = a;
    EXPECT_EQ(DifferentFraction(a, b), 0.0);
    b.pixels()[0] = {100 + kPixelThreshold, 150, 200, 255};
    EXPECT_EQ(DifferentFraction(a, b), 0.0) << "within the per-pixel threshold";
    b.pixels()[0] = {100, 150, 200 + kPixelThreshold + 1, 255};
    EXPECT_DOUBLE_EQ(DifferentFraction(a, b), 0.01);
    EXPECT_EQ(DifferentFraction(a, engine::PixelBuffer(10, 9)), 1.0);
}

TEST_P(ScreenshotTest, TheRunEndsOnItsScreenAndDrawsItAsTheReferenceDoes) {
    const Screen& screen = GetParam();
    ASSERT_TRUE(scriptsRan_) << "scripts/screenshots failed; see " << root_ << "/a.log";
    const std::vector<std::string> shown = ShownScenes(Summary(screen));
    EXPECT_NE(std::find(shown.begin(), shown.end(), screen.shown), shown.end())
        << screen.shown << " is not up; the summary: " << ReadText(Summary(screen));
    for (const char* other : screen.notShown)
        EXPECT_EQ(std::find(shown.begin(), shown.end(), other), shown.end()) << other << " is up";

    const engine::PixelBuffer first = engine::ImageFile::Load(Picture(screen, "a").string());
    const engine::PixelBuffer second = engine::ImageFile::Load(Picture(screen, "b").string());
    ASSERT_EQ(first.width(), kWidth);
    ASSERT_EQ(first.height(), kHeight);
    EXPECT_GE(DistinctColours(first), kMinDistinctColours);
    EXPECT_EQ(first.Hash(), second.Hash()) << "two runs with the same inputs drew differently";

    const fs::path reference = ReferenceOf(screen);
    if (UpdatingReferences()) {
        fs::create_directories(reference.parent_path());
        fs::copy_file(Picture(screen, "a"), reference, fs::copy_options::overwrite_existing);
        std::cout << "updated " << reference << "\n";
        return;
    }
    ASSERT_TRUE(fs::exists(reference))
        << "no reference " << reference << "; make it with TOVRIN_UPDATE_SCREENSHOTS=1";
    const double different = DifferentFraction(first, engine::ImageFile::Load(reference.string()));
    EXPECT_LE(different, kAllowedDifferentFraction)
        << different * 100 << "% of the pixels differ from " << reference << "; the picture is "
        << Picture(screen, "a") << ". If the change is meant, regenerate the references with "
        << "TOVRIN_UPDATE_SCREENSHOTS=1";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenshotTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

class ScreenshotOptionTest : public testing::Test {
  protected:
    const engine::TemporaryFolder folder_{"tovrin-screenshot-option-test"};
    const fs::path root_ = folder_.path();
};

TEST_F(ScreenshotOptionTest, ABadOrUnreachableScreenshotRequestFailsTheRun) {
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
