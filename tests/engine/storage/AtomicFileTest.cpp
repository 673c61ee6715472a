#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/storage/TemporaryFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

struct ContentCase {
    const char* name;
    std::string bytes;
    bool sync;
};

TEST(AtomicFileTest, WhatIsWrittenReadsBackByteForByte) {
    const ContentCase cases[] = {
        {"empty", "", true},
        {"text", "{\"score\":12}\n", true},
        {"binary with zero bytes", std::string("a\0b\0\xff\xfe", 6), true},
        {"larger than one read buffer", std::string(300 * 1024, 'x') + "end", true},
        {"text without sync", "no fsync", false},
    };
    TemporaryFolder temp;
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = temp.path() / "file.bin";
        FileResult result = WriteFileAtomically(file, c.bytes, {.syncToDisk = c.sync});
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(ReadFile(file), c.bytes);
    }
}

TEST(AtomicFileTest, ReplacingAFileLeavesOnlyTheNewContentAndNoTemporaryFile) {
    TemporaryFolder temp;
    fs::path file = temp.path() / "prefs.json";
    ASSERT_TRUE(WriteFileAtomically(file, "old content that is longer"));
    ASSERT_TRUE(WriteFileAtomically(file, "new"));

    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(FolderEntries(temp.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFileTest, MissingParentFoldersAreCreatedUnlessTurnedOff) {
    TemporaryFolder temp;
    fs::path nested = temp.path() / "a" / "b" / "file.txt";
    EXPECT_TRUE(WriteFileAtomically(nested, "x"));
    EXPECT_EQ(ReadFile(nested), "x");

    fs::path elsewhere = temp.path() / "c" / "file.txt";
    FileResult result = WriteFileAtomically(elsewhere, "x", {.createFolders = false});
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find((temp.path() / "c").string()), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(temp.path() / "c"));
}

TEST(AtomicFileTest, AFailedReplaceKeepsTheOldEntryAndLeavesNoTemporaryFile) {
    TemporaryFolder temp;
    fs::path target = temp.path() / "occupied";
    fs::create_directory(target);
    fs::path inside = target / "keep.txt";
    ASSERT_TRUE(WriteFileAtomically(inside, "kept"));

    FileResult result = WriteFileAtomically(target, "cannot replace a folder");

    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(ReadFile(inside), "kept");
    EXPECT_EQ(FolderEntries(temp.path()), std::vector<std::string>{"occupied"});
}

TEST(AtomicFileTest, APathWithoutAFileNameIsRefused) {
    TemporaryFolder temp;
    FileResult result = WriteFileAtomically(temp.path() / "", "x");
    EXPECT_FALSE(result);
    EXPECT_TRUE(FolderEntries(temp.path()).empty());
}

TEST(AtomicFileTest, ReadingAMissingFileOrAFolderGivesNothing) {
    TemporaryFolder temp;
    EXPECT_EQ(ReadFile(temp.path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(temp.path()), std::nullopt);
}

TEST(AtomicFileTest, RemovingAFileThatIsAlreadyGoneSucceeds) {
    TemporaryFolder temp;
    fs::path file = temp.path() / "file";
    ASSERT_TRUE(WriteFileAtomically(file, "x"));
    EXPECT_TRUE(RemoveFile(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(RemoveFile(file));
}

// A child process rewrites the file with one of two large contents as fast as it can and is
// killed part-way; every read during the writes and after the kill sees one whole content.
TEST(AtomicFileTest, ReadersAndAKilledWriterOnlyEverSeeTheOldOrTheNewContent) {
    TemporaryFolder temp;
    fs::path file = temp.path() / "save";
    const std::string first(256 * 1024, 'a');
    const std::string second(200 * 1024, 'b');
    ASSERT_TRUE(WriteFileAtomically(file, first));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0;; ++i) {
            WriteFileAtomically(file, i % 2 == 0 ? second : first, {.syncToDisk = false});
        }
    }
    {
        // Kills the writer when the block ends, also when an assertion leaves it early.
        struct KillAtExit {
            pid_t pid;
            ~KillAtExit() {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        } killer{child};
        for (int read = 0; read < 300; ++read) {
            std::optional<std::string> seen = ReadFile(file);
            ASSERT_TRUE(seen.has_value());
            ASSERT_TRUE(*seen == first || *seen == second) << "size " << seen->size();
        }
    }

    std::optional<std::string> last = ReadFile(file);
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(*last == first || *last == second) << "size " << last->size();
}

}  // namespace
}  // namespace engine::test
