/*
 * Runs SettingsStore against real paths inside a temporary folder owned by the fixture. The plain
 * tests write values through one store and read them back, from the same object or from a second
 * one opened on the same path. The others start from a bad place: loose permissions, a damaged
 * file, a path that cannot hold a file, or a writer process killed in its loop. Where the outcome
 * shows in the log, the LogCapture is created before Open, because that is the call whose messages
 * are checked.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/device/SettingsStore.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Gives the same path on each call, so a second Open within a test meets what the first one
    // left there.
    fs::path File() const { return temp.path / SettingsStore::FILE_NAME; }
    TemporaryFolder temp;
};

TEST_F(SettingsStoreTest, ValuesReadBackByKindAndAbsentKeysGiveTheDefault) {
    auto store = SettingsStore::Open(File());
    ASSERT_TRUE(store->SetInt("int", -7).Ok());
    ASSERT_TRUE(store->SetFloat("float", 0.1f).Ok());
    ASSERT_TRUE(store->SetString("text", "Grüße 北极 🐻").Ok());
    ASSERT_TRUE(store->SetString("empty", "").Ok());
    // Pasted into the text of a statement, this key would close its quotes and drop the table. The
    // second read of "int" further down shows that the table is still there.
    ASSERT_TRUE(store->SetString("x'); DROP TABLE settings; --", "kept").Ok());

    EXPECT_EQ(store->GetInt("int", 5), -7);
    // Compared exactly on purpose: 0.1f has no exact binary form, so a store that rounded it on
    // the way would miss.
    EXPECT_EQ(store->GetFloat("float", 5), 0.1f);
    EXPECT_EQ(store->GetString("text", "d"), "Grüße 北极 🐻");
    EXPECT_EQ(store->GetString("empty", "d"), "") << "an empty text is a value, not an absent key";
    EXPECT_EQ(store->GetString("x'); DROP TABLE settings; --"), "kept");
    EXPECT_EQ(store->GetInt("int", 5), -7) << "keys are data, never SQL";

    // The comparisons run while the table is being built; the loop only reports them. The last
    // four rows read a key as another kind than it was written: nothing is converted, so "int",
    // which holds -7, gives the default 1.5 when read as a float.
    struct Absent {
        const char* what;
        bool matches;
    } cases[] = {
        {"absent int", store->GetInt("missing", 42) == 42},
        {"absent float", store->GetFloat("missing", 2.5f) == 2.5f},
        {"absent text", store->GetString("missing", "dflt") == "dflt"},
        {"int read as text", store->GetString("int", "dflt") == "dflt"},
        {"text read as int", store->GetInt("text", 9) == 9},
        {"float read as int", store->GetInt("float", 9) == 9},
        {"int read as float", store->GetFloat("int", 1.5f) == 1.5f},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.matches) << c.what;
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(SettingsStoreTest, DeletingOneKeyOrAllAndReopening) {
    {
        // The inner scope ends this store's use before the next Open, so the checks below depend
        // on what reached the file.
        auto store = SettingsStore::Open(File());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "3");
        ASSERT_TRUE(store->DeleteKey("a").Ok());
        // Deleting a key that does not exist counts as success.
        ASSERT_TRUE(store->DeleteKey("never there").Ok());
    }
    auto store = SettingsStore::Open(File());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b", 0), 2);
    EXPECT_EQ(store->GetString("c"), "3");
    ASSERT_TRUE(store->DeleteAll().Ok());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    ASSERT_TRUE(store->SetInt("b", 4).Ok()) << "usable after deleting everything";
    EXPECT_EQ(store->GetInt("b", 0), 4);
}

TEST_F(SettingsStoreTest, SetManyStoresEveryEntry) {
    auto store = SettingsStore::Open(File());
    // The text is wrapped in std::string so that the entry holds a string and not a character
    // pointer.
    ASSERT_TRUE(store->SetMany({{"P.a", 1}, {"P.b", 2.5f}, {"P.c", std::string("three")}}).Ok());
    EXPECT_EQ(store->GetInt("P.a"), 1);
    EXPECT_EQ(store->GetFloat("P.b"), 2.5f);
    EXPECT_EQ(store->GetString("P.c"), "three");
}

TEST_F(SettingsStoreTest, TheFileAndItsLogAreOwnerOnlyEvenWhenTheyWereNot) {
    // The file exists with 0644 before Open, so finding 0600 afterwards proves that existing
    // permissions are tightened, not just that new files are created that way.
    WriteFile(File(), "");
    ::chmod(File().c_str(), 0644);
    auto store = SettingsStore::Open(File());
    store->SetInt("a", 1);
    // SQLite keeps the -wal and -shm files beside a database in write-ahead mode and normally
    // removes them when the last connection closes, so the store must still be open here and have
    // written something.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path f = File();
        f += suffix;
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
        // The mask drops the file type bits, which st_mode also carries.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }
}

TEST_F(SettingsStoreTest, ADamagedFileIsMovedAsideWithALogLineAndAFreshStoreIsUsed) {
    // A SQLite database starts with these 15 characters and a zero byte. Building a std::string
    // from the literal stops before the zero, so it is added by hand.
    std::string header = std::string("SQLite format 3") + '\0';
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"random bytes", [](const fs::path& f) { WriteFile(f, std::string(5000, '\x5a')); }},
        {"a torn header", [&](const fs::path& f) { WriteFile(f, header + std::string(200, '\x01')); }},
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
    };
    // Each case gets its own folder, otherwise the files moved aside by earlier cases would be
    // counted again below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        fs::path file = folder.path / SettingsStore::FILE_NAME;
        c.make(file);
        LogCapture log;
        auto store = SettingsStore::Open(file);
        EXPECT_EQ(store->File(), file) << "still a file store, not memory";
        EXPECT_EQ(log.Count("is damaged"), 1u);
        EXPECT_EQ(store->GetInt("a", -1), -1);
        ASSERT_TRUE(store->SetInt("a", 3).Ok());
        EXPECT_EQ(store->GetInt("a", -1), 3);
        // Searching backwards from position 0 can only match at the start, which makes the test
        // below a prefix check; the rest of the name is left open.
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder.path))
            if (entry.path().filename().string().rfind("settings.sqlite.damaged-", 0) == 0) ++aside;
        EXPECT_EQ(aside, 1) << "the damaged file is kept beside the new one";
    }
}

TEST_F(SettingsStoreTest, WithNoUsableFolderTheStoreLivesInMemoryAndSaysSo) {
    // A regular file stands where the folder should be, so nothing can be created beneath it,
    // whatever rights the user running the test has.
    WriteFile(temp.path / "plain-file", "x");
    LogCapture log;
    auto store = SettingsStore::Open(temp.path / "plain-file" / SettingsStore::FILE_NAME);
    EXPECT_TRUE(store->File().empty());
    EXPECT_TRUE(log.Contains("settings live in memory"));
    ASSERT_TRUE(store->SetString("k", "v").Ok());
    EXPECT_EQ(store->GetString("k"), "v");
}

// A child writes keys 0, 1, 2, ... and reports each write after it returned; it is killed
// in the middle of its loop. Every reported write must be in the store, which must open
// clean. The kill comes after a count of reports, not after a time.
TEST_F(SettingsStoreTest, AKilledWriterLosesNoWriteThatReturned) {
    constexpr int REPORTS_BEFORE_KILL = 300;
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit or the kill, so it never returns into its copy of the
    // test framework and fixture.
    if (child == 0) {
        ::close(reports[0]);
        auto store = SettingsStore::Open(File());
        for (int i = 0;; ++i) {
            if (!store->SetInt("key" + std::to_string(i), i * 3).Ok()) ::_exit(3);
            // The index is sent only after SetInt returned, so each number the parent reads stands
            // for a finished write. Pipe writes this small are not split, so the parent reads
            // whole integers.
            if (::write(reports[1], &i, sizeof i) != sizeof i) ::_exit(4);
        }
    }
    ::close(reports[1]);
    // With the parent's write end closed, the child holds the last one. Its death therefore ends
    // the reads, and the loops cannot wait forever.
    int last = -1, value = 0;
    for (int n = 0; n < REPORTS_BEFORE_KILL && ::read(reports[0], &value, sizeof value) == sizeof value; ++n)
        last = value;
    ::kill(child, SIGKILL);
    // Writes reported after the count but before the kill also returned: take them too.
    while (::read(reports[0], &value, sizeof value) == sizeof value) last = value;
    ::close(reports[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that failed and left with 3 or 4 did not die from a signal and is caught here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still writing when it was killed";
    // Indexes start at 0, so 300 reports end with 299.
    ASSERT_GE(last, REPORTS_BEFORE_KILL - 1);

    LogCapture log;
    auto store = SettingsStore::Open(File());
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(store->File(), File());
    int missing = 0;
    // The default of -1 can never equal i * 3, which is zero or more, so an absent key is counted
    // as missing too.
    for (int i = 0; i <= last; ++i)
        if (store->GetInt("key" + std::to_string(i), -1) != i * 3) ++missing;
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " reported writes";
}

}  // namespace
}  // namespace floe::test
