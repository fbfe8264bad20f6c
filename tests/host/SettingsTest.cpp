/*
 * Runs the setting store and the session on real files in a sandbox and checks which value wins,
 * what a save writes, and what survives damage, a full disk, a kill and simultaneous writers.
 * `Open()` makes a store on the user file; several stores on the same file play several windows,
 * and `Fork()` moves work into a process that may be limited or killed. A store reads the file
 * when opened and merges its pending changes into the file's current content when saved.
 * Administrator files are tested through `ZYBSession`, which refuses to start on a bad one.
 */
#include "support/Sandbox.h"

#include <host/options/ZYBSession.h>

#include <QJsonArray>
#include <QLockFile>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

struct Settings : testing::Test {
    ZYBSettingStore Open(ZYBPrescribedSettings const& administration = {}) const
    {
        return {"Test", file, administration};
    }

    static int IntOf(ZYBSettingStore const& store, char const* key)
    {
        // A failed read leaves the value alone, so -99 marks a key that is absent or holds no
        // `int`.
        int value = -99;
        store.Read(key, value);
        return value;
    }

    /// Runs the work in a process of its own, which exits with 0 when the work says that it succeeded.
    static pid_t Fork(std::function<bool()> const& work)
    {
        // The child leaves through `_exit`, so it runs no test teardown and does not flush output
        // inherited from the parent. Failed expectations in the child would not reach the parent
        // either, which is why the work returns its success.
        pid_t const child = fork();
        if (child == 0)
            _exit(work() ? 0 : 1);
        return child;
    }

    /// Stands in for a full disk; for a forked process only.
    static void LimitFileSize(rlim_t bytes)
    {
        // By default a write beyond the limit kills the process. With the signal ignored, the
        // write fails with an error, as it does on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes, so the same process can raise it again later.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void ExpectRefusal(std::string const& reason)
    {
        EXPECT_THAT([] { ZYBSession{}; }, testing::ThrowsMessage<ZYBSettingError>(HasSubstr(reason)));
    }

    static int StatusOf(pid_t child)
    {
        // The result is the raw wait status: 0 means an exit with code 0, and -1 remains if the
        // wait itself fails.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    Sandbox sandbox;
    std::string file = sandbox.UserFile();
};

TEST_F(Settings, ReadsUserThenAdministratorThenDefault)
{
    WriteFile(file, R"({"own": 1, "locked": 1, "lockedOnly": 1})");
    // "own" is 1 from the user, since the administrator's 2 is not locked. "locked" is 2 in spite
    // of the user's 1. "lockedOnly" is locked without a prescribed value, so the user's 1 is
    // ignored and the default 3 applies.
    auto store = Open({{{"own", 2.0}, {"locked", 2.0}, {"administered", 2.0}}, {"locked", "lockedOnly"}});
    ZYBSettingRepository older(store);
    ZYBSysSettingRepository newer(store);

    for (auto const& [key, expected] :
         {std::pair("own", 1), {"locked", 2}, {"administered", 2}, {"lockedOnly", 3}, {"other", 3}}) {
        // The value passed in serves as the default. The second read starts from 0 and still
        // expects 3, so the store must have kept the default from the first.
        int value = 3;
        older.ReadSetting(key, &value, 1);
        EXPECT_EQ(value, expected) << key;
        newer.Rollback();
        value = 0;
        EXPECT_EQ(newer.ReadAttr(key, &value, 1), ZYBAttr::Done);
        EXPECT_EQ(value, expected) << key;
    }

    int const seven = 7;
    EXPECT_EQ(newer.WriteAttr("locked", &seven, 1), ZYBAttr::Refused);
    EXPECT_EQ(older.WriteSetting("locked", &seven, 1, 0), ZYBAttr::Refused);
    EXPECT_EQ(newer.WriteAttr("unknown", &seven, 1), ZYBAttr::Undeclared);

    char const* const keys[] = {"own", "locked"};
    newer.ResetToAdminValues(keys, 2);
    EXPECT_EQ(IntOf(store, "own"), 2);
    // A commit does not end the way back: the reset gave the administrator's 2, and the rollback
    // after the commit restores the user's 1.
    newer.Commit(0);
    newer.Rollback();
    EXPECT_EQ(IntOf(store, "own"), 1);
}

TEST_F(Settings, AValueThatDoesNotFitFailsAlone)
{
    WriteFile(file, R"({"text": "1", "half": 2.5, "null": null, "list": [1], "huge": 1e300, "minus": -1})");
    auto store = Open();
    int whole = 5;
    // Text, a fraction, null, a list and a number beyond the range of `int` are present but unfit,
    // which is reported differently from an absent key. The 5 must survive all these failures.
    for (char const* key : {"text", "half", "null", "list", "huge"})
        EXPECT_EQ(store.Read(key, whole), ZYBAttr::CheckingError) << key;
    EXPECT_EQ(store.Read("absent", whole), ZYBAttr::Undeclared);
    EXPECT_EQ(whole, 5);

    unsigned positive = 0;
    float single = 0;
    ZYBUnicodeString text;
    EXPECT_EQ(store.Read("minus", positive), ZYBAttr::CheckingError);
    EXPECT_EQ(store.Read("huge", single), ZYBAttr::CheckingError);
    EXPECT_EQ(store.Read("minus", text), ZYBAttr::CheckingError);
    // JSON has no notation for NaN, so it is refused on writing, and the old -1 stays.
    EXPECT_EQ(store.Write("minus", std::nan("")), ZYBAttr::CheckingError);
    EXPECT_EQ(IntOf(store, "minus"), -1);
}

TEST_F(Settings, TwoWindowsLoseNothingOfEachOther)
{
    // 9007199254740993 is 2^53 + 1, which a `double` cannot hold. It survives only if content
    // unknown to the store is kept as a 64-bit integer.
    WriteFile(file, R"({"a": 0, "b": 0, "gone": 1, "foreign": {"deep": [9007199254740993]}})");
    auto first = Open(), second = Open();
    second.SetDefault("fresh", 0.0);

    first.Write("a", 1.0);
    first.Write("fresh", 1.0);
    second.Write("b", 2.0);
    // The value equals the second store's default while the first has already set 1. The second
    // save must not put the 0 over it.
    second.Write("fresh", 0.0); // as a first start would
    second.Reset("gone");
    ASSERT_TRUE(first.Save() && second.Save());

    QJsonObject const foreign{{"deep", QJsonArray{9007199254740993LL}}};
    EXPECT_EQ(ReadJson(file), QJsonObject({{"a", 1}, {"b", 2}, {"fresh", 1}, {"foreign", foreign}}));
}

TEST_F(Settings, OnlyAChangeTouchesTheFile)
{
    auto store = Open();
    store.SetDefault("key", 1.0);
    ASSERT_TRUE(store.Save());
    // A default is no change, so the save succeeds without even creating the folder.
    EXPECT_FALSE(fs::exists(fs::path(file).parent_path()));

    store.Write("key", 1.0);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadJson(file), QJsonObject({{"key", 1}})) << "a value is kept even when it equals the default";
}

TEST_F(Settings, ADamagedFileIsSetAside)
{
    for (std::string const content : {"{\n  \"a\": 1,,", "[1]", ""}) {
        WriteFile(file, content);
        std::string const log = LogOf([&] { EXPECT_EQ(Open().Notices().size(), 1U); });
        // The path is the last word of the log; the final two characters that follow it are cut
        // off.
        std::string const aside = log.substr(log.rfind(' ') + 1, log.size() - log.rfind(' ') - 3);
        EXPECT_THAT(log, HasSubstr(content.starts_with('{') ? "line 2, column" : "line 1, column 1"));
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), content);
    }
    // One file for each damaged content and nothing else: the names differ, and the damaged file
    // was moved, not copied.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), {}), 3);
}

TEST_F(Settings, ALinkOutlivesItsDamagedTarget)
{
    // The link is relative, and its folder is reached through another link.
    std::string const target = sandbox.Path("home/kept/options.json");
    WriteFile(target, "{oops");
    fs::create_directories(sandbox.Path("home/config/drafting-options"));
    fs::create_symlink("home/config", sandbox.Path("user"));
    // The link's target counts from the real folder home/config/drafting-options, and two levels
    // up from there is home. Counting from the path through "user" would miss home/kept.
    fs::create_symlink("../../kept/options.json", file);

    std::string const log = LogOf([&] {
        auto store = Open();
        store.Write("key", 1.0);
        EXPECT_TRUE(store.Save());
    });
    EXPECT_THAT(log, HasSubstr("options.json.damaged-"));
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadJson(target), QJsonObject({{"key", 1}}));
    // With the new target gone, the only file left in the folder is the one set aside, next to the
    // target and not next to the link.
    fs::remove(target);
    EXPECT_EQ(ReadFile(fs::directory_iterator(sandbox.Path("home/kept"))->path()), "{oops");
}

TEST_F(Settings, APipeIsAFileThatCannotBeRead)
{
    auto const makePipe = [](fs::path const& path) {
        fs::create_directories(path.parent_path());
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    };
    // A plain open of a pipe for reading waits until someone writes, so a store that tried it
    // would hang here.
    makePipe(file);
    EXPECT_THAT(LogOf([&] {
                    auto store = Open();
                    store.Write("key", 1.0);
                    EXPECT_FALSE(store.Save());
                }),
                AllOf(HasSubstr(file), HasSubstr("could not be read")));
    EXPECT_TRUE(fs::is_fifo(file));

    makePipe(sandbox.AdminFile());
    ExpectRefusal(sandbox.AdminFile());
}

TEST_F(Settings, DamageWhileOpenCostsNoSetting)
{
    WriteFile(file, R"({"old": 1})");
    auto store = Open();
    // The store has already read "old", so it can set the damaged file aside and write what it
    // remembers together with the new key.
    WriteFile(file, "{oops");
    store.Write("new", 2.0);
    EXPECT_THAT(LogOf([&] { EXPECT_TRUE(store.Save()); }), HasSubstr("set aside"));
    EXPECT_EQ(ReadJson(file), QJsonObject({{"old", 1}, {"new", 2}}));
}

TEST_F(Settings, AFailedSaveKeepsTheChangesPending)
{
    WriteFile(file, "{}");
    auto store = Open();
    store.Write("key", 1.0);
    {
        // Holding the lock file makes the save fail. The key is not written again afterwards, so
        // the second save succeeds only if the change stayed pending.
        QLockFile held(QString::fromStdString(file + ".lock"));
        ASSERT_TRUE(held.lock());
        EXPECT_FALSE(store.Save());
        EXPECT_THAT(store.SaveError(), AllOf(HasSubstr(file), HasSubstr("locked")));
    }
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadJson(file), QJsonObject({{"key", 1}}));
}

TEST_F(Settings, AFullDiskLeavesTheFileWhole)
{
    WriteFile(file, R"({"key": 1})");
    EXPECT_EQ(StatusOf(Fork([&] {
                  // The text of 2000 characters cannot fit into 512 bytes. The parent, which has
                  // no limit, then checks that the old content is untouched.
                  LimitFileSize(512);
                  auto store = Open();
                  store.Write("long", std::string(2000, 'x'));
                  return !store.Save();
              })),
              0);
    EXPECT_EQ(ReadFile(file), R"({"key": 1})");
}

TEST_F(Settings, DamageOnAFullDiskCostsNoSettingOnceThereIsRoom)
{
    WriteFile(file, R"({"old": 1})");
    std::string const text(2000, 'x');
    auto const failThenSucceed = [&] {
        auto store = Open();
        WriteFile(file, "{oops");
        store.Write("long", text);
        // The first limit is too small for the 2000 characters, the second is large enough. The
        // failed save meets the damaged file first, and "old" must still be there for the next
        // attempt.
        LimitFileSize(1024);
        bool const failed = !store.Save();
        LimitFileSize(4096);
        return failed && store.Save();
    };
    LogOf([&] { EXPECT_EQ(StatusOf(Fork(failThenSucceed)), 0); });
    EXPECT_EQ(ReadJson(file).keys(), QStringList({"long", "old"}));
}

TEST_F(Settings, ProcessesThatSaveAtOnceLoseNoKey)
{
    constexpr int processes = 6, saves = 20;
    std::vector<pid_t> children;
    for (int process = 0; process < processes; ++process) {
        children.push_back(Fork([&] {
            auto store = Open();
            // The keys never collide: process 2 writes 40 to 59. A store that wrote back only what
            // it read at opening would drop keys of the others, so 120 must remain.
            for (int save = 0; save < saves; ++save)
                if (store.Write(std::to_string(process * saves + save), 1.0) != ZYBAttr::Done || !store.Save())
                    return false;
            return true;
        }));
    }
    for (pid_t const child : children)
        EXPECT_EQ(StatusOf(child), 0);
    EXPECT_EQ(ReadJson(file).size(), processes * saves);
}

TEST_F(Settings, AKillDuringSavesLosesNoSavedKey)
{
    for (int round = 0; round < 25; ++round) {
        auto store = Open();
        store.Write("kept" + std::to_string(round), 1.0);
        ASSERT_TRUE(store.Save()) << store.SaveError();

        pid_t const child = Fork([&] {
            for (double count = 0; count < 1e5; ++count) {
                // The count stays below 1e5, so adding a million for each round makes every value
                // new, and each save really has something to write.
                store.Write("count", count + round * 1e6);
                store.Save();
            }
            return true;
        });
        // The delay grows from 3 ms to about 11.9 ms over the 25 rounds, so the kill falls on
        // different moments of a save. The next round must also be able to save despite what the
        // killed process left behind.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 370 * round));
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));

        QJsonObject const saved = ReadJson(file);
        for (int earlier = 0; earlier <= round; ++earlier)
            ASSERT_EQ(saved[QString("kept%1").arg(earlier)], 1) << "after kill " << round;
    }
}

TEST_F(Settings, TheFirstAdministratorFileHolds)
{
    WriteFile(sandbox.AdminFile(), R"({"locked": ["first"]})");
    WriteFile(sandbox.Path("later/drafting-options/DraftingOptions.admin.json"), R"({"locked": ["second"]})");
    // The first folder does not exist and is passed over. The first file found then counts alone;
    // the locks of later files are not added.
    ScopedVariable const folders("XDG_CONFIG_DIRS",
                                 sandbox.Path("none") + ":" + sandbox.Path("admin") + ":" + sandbox.Path("later"));
    ZYBSession session;
    EXPECT_TRUE(session.Settings().IsLocked("first"));
    EXPECT_FALSE(session.Settings().IsLocked("second"));
}

TEST_F(Settings, ABadAdministratorFileUnlocksNothing)
{
    for (char const* content : {"", "{", "[]", R"({"values": 1})", R"({"locked": "a"})", R"({"locked": [1]})"}) {
        WriteFile(sandbox.AdminFile(), content);
        EXPECT_THROW(ZYBSession{}, ZYBSettingError) << content;
    }
    // A misspelt member would otherwise lock nothing without a word, so an unknown name is refused
    // and quoted.
    for (char const* member : {"lock", "Locked"}) {
        WriteJson(sandbox.AdminFile(), {{"values", QJsonObject()}, {member, QJsonArray{"Ruler"}}});
        ExpectRefusal(sandbox.AdminFile() + ": \"" + member + '"');
    }
    fs::path const admin = sandbox.AdminFile();
    // The order runs from the file outward, because `fs::remove` deletes a folder only when it is
    // empty. A dangling link is refused by its own path, whereas a missing file or folder is an
    // ordinary start.
    for (fs::path const& link : {admin, admin.parent_path(), admin.parent_path().parent_path()}) {
        fs::remove(link);
        fs::create_symlink("nowhere", link);
        ExpectRefusal(link.string() + ": ");
        fs::remove(link);
        EXPECT_NO_THROW(ZYBSession{}) << link;
    }
}

TEST_F(Settings, RelativeFoldersDoNotCount)
{
    WriteFile(sandbox.AdminFile(), R"({"locked": ["real"]})");
    WriteFile(sandbox.Path("near/drafting-options/DraftingOptions.admin.json"), "{}");
    WriteFile(sandbox.Path(".config/drafting-options/DraftingOptions.json"), R"({"own": 1})");
    std::string const near = fs::relative(sandbox.Path("near"));
    // The relative folder comes first in the list and holds a valid file, so it would win if it
    // counted. With the user folder relative too, the settings come from .config under `HOME`.
    ScopedVariable const home("HOME", sandbox.Path()), user("XDG_CONFIG_HOME", near),
        folders("XDG_CONFIG_DIRS", near + ":" + sandbox.Path("admin"));
    ZYBSession session;
    EXPECT_TRUE(session.Settings().IsLocked("real"));
    EXPECT_EQ(IntOf(session.Settings(), "own"), 1);
}

} // namespace
