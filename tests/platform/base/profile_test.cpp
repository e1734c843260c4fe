/*
 * Exercises IProfile through a real P.INI in the current directory: its text format, its refusal
 * of malformed files, and how a commit fares beside other writers, missing rights, a full disk and
 * links. save() and openProfile() open the file anew, so what they find has been through the disk,
 * whereas a profile kept open across a change shows that commit() works its own changes into the
 * file's present contents. filesHere() reveals files left behind, and its expected counts require
 * a directory that starts empty.
 */
#include "platform/base/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "tests/support/environment.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

IProfile openProfile() {
    IProfile profile("P.INI");
    profile.setDefaultApplicationName("APP");
    return profile;
}

void save(const IString& key, const IString& text) {
    IProfile profile = openProfile();
    profile.addOrReplaceElementWithKey(key, text);
    profile.commit();
}

long filesHere() {
    return std::distance(fs::directory_iterator("."), fs::directory_iterator());
}

/// Root may write anything, so it becomes an ordinary user for a while.
class WithoutPrivileges {
public:
    WithoutPrivileges() {
        // The ordinary user must be able to create files here, and only the present user may be
        // entitled to open the folder up.
        fs::permissions(".", fs::perms::all, fs::perm_options::add);
        // Only the effective id changes; the real one stays root's, which lets the destructor
        // switch back. Without root there is nothing to give up.
        EXPECT_TRUE(user_ != 0 || seteuid(65534) == 0);
    }
    ~WithoutPrivileges() { EXPECT_EQ(seteuid(user_), 0); }

private:
    // Initialized before the constructor's body runs, so it holds the id from before the switch.
    uid_t user_ = geteuid();
};

TEST(Profile, WritesItsFormatAndReadsItBack) {
    // The s suffix keeps the zero byte, which a plain literal would take for the end.
    const std::string awkward = "a \"b\" \\ \n\0\xFF  "s;
    IProfile profile = openProfile();
    EXPECT_FALSE(profile.containsKeyName("TEXT"));
    EXPECT_EQ(filesHere(), 0) << "reading must create nothing";

    profile.addOrReplaceElementWithKey("TEXT", "old");
    profile.addOrReplaceElementWithKey("NUMBER", 600);
    profile.addOrReplaceElementWithKey("NEGATIVE", -2);
    profile.addOrReplaceElementWithKey("TEXT", awkward);
    profile.commit();
    // An integer is stored as its four bytes, lowest first: 600 is 0x258, hence 58 02 00 00. TEXT
    // was set twice, yet appears once, at its first place and with the later value.
    EXPECT_EQ(readWholeFile("P.INI"), R"([APP]
TEXT="a \x22b\x22 \x5C \x0A\x00\xFF  "
NUMBER="\x58\x02\x00\x00"
NEGATIVE="\xFE\xFF\xFF\xFF"
)");
    EXPECT_EQ(filesHere(), 1);

    const IProfile again = openProfile();
    EXPECT_EQ(again.elementWithKey("TEXT"), awkward);
    EXPECT_EQ(again.integerWithKey("NUMBER"), 600);
    EXPECT_EQ(again.integerWithKey("NEGATIVE"), -2);
    EXPECT_THROW(again.integerWithKey("TEXT"), IAccessError);
    EXPECT_THROW(again.elementWithKey("ABSENT"), IAccessError);
}

TEST(Profile, KeepsWhatOthersHaveWrittenEvenSinceItWasOpened) {
    IProfile profile = openProfile();
    // Written after the profile was opened, so commit() has to read the file again. Line ends
    // become plain, blank lines go and a missing last newline is added, but the spelling of
    // foreign values stays, even a needless \x4a. KEY joins the end of its own application and
    // leaves the one in OTHER alone.
    writeFile("P.INI", "\r\n[APP]\r\nTHEIRS=\"\\x4a=[]\"\r\n\r\n[EMPTY]\r\n[OTHER]\r\nKEY=\"other\"");
    profile.addOrReplaceElementWithKey("KEY", "ours");
    profile.commit();
    EXPECT_EQ(readWholeFile("P.INI"),
              "[APP]\nTHEIRS=\"\\x4a=[]\"\nKEY=\"ours\"\n[EMPTY]\n[OTHER]\nKEY=\"other\"\n");
    EXPECT_EQ(profile.elementWithKey("THEIRS"), "J=[]");
}

TEST(Profile, NeitherReadsNorReplacesAFileThatIsNoProfile) {
    IProfile openedEarlier = openProfile();
    // Opened while there was no file, so this profile has a pending change and commit() itself
    // must notice the bad contents.
    openedEarlier.addOrReplaceElementWithKey("KEY", 1);
    for (const char* contents :
         {"hello", "KEY=\"no application\"", "[APP]\nKEY=bare", "[APP]\nKEY=\"open", "[APP]\nKEY=\"",
          "[APP]\n=\"no key\"", "[APP]\nKEY=\"a\"b\"", "[APP]\nKEY=\"\\x4\"", "[APP]\nKEY=\"\\x-1\"",
          "[APP]\nKEY=\"\\n00\"", "[APP]\n; comment", "[]"}) {
        SCOPED_TRACE(contents);
        writeFile("P.INI", contents);
        EXPECT_THROW(openProfile(), IAccessError);
        EXPECT_THROW(openedEarlier.commit(), IAccessError);
        EXPECT_EQ(readWholeFile("P.INI"), contents);
    }

    fs::remove("P.INI");
    // Opening a pipe for reading normally blocks until there is a writer, so a wrong open would
    // hang here.
    ASSERT_EQ(mkfifo("P.INI", 0600), 0);
    EXPECT_THROW(openProfile(), IAccessError) << "nor does it wait for a pipe";
}

TEST(Profile, NeverReplacesAWriteProtectedFile) {
    const WithoutPrivileges ordinaryUser;
    // Saved after the switch, so the file belongs to the ordinary user, who may then change its
    // mode.
    save("KEY", "kept");

    // In the second case others may write, but the owner may not.
    for (const fs::perms mode : {fs::perms{0444}, fs::perms{0466}}) {
        fs::permissions("P.INI", mode);
        // Replacing a file takes write access to its folder only, which this user has, so the
        // file's own mode must be what prevents it.
        EXPECT_THROW(save("KEY", "lost"), IAccessError);
        EXPECT_EQ(openProfile().elementWithKey("KEY"), "kept");
    }
}

TEST(Profile, StaysWholeWhenTheDiskFillsUp) {
    save("KEY", "kept");
    IProfile profile = openProfile();
    profile.addOrReplaceElementWithKey("KEY", "would fit");
    // With KEY alone the file would have 22 bytes, below the limit of 100 set next; this entry
    // takes it beyond. Writing in place would thus have lost the old KEY before failing.
    profile.addOrReplaceElementWithKey("LONG", std::string(200, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight = {100, usual.rlim_max};
    // At the limit this signal would end the process; ignored, it lets the write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(profile.commit(), IAccessError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(openProfile().elementWithKey("KEY"), "kept");
    EXPECT_EQ(filesHere(), 1);
}

TEST(Profile, WaitsForItsTurnButNotForEver) {
    const int otherWriter = open(".", O_RDONLY);
    // A flock belongs to the open file, not to the process, so it shuts out saves made in this
    // process too.
    ASSERT_EQ(flock(otherWriter, LOCK_EX), 0);
    EXPECT_THROW(save("KEY", "lost"), IAccessError);
    EXPECT_EQ(filesHere(), 0);

    auto waiting = std::async(std::launch::async, save, "KEY", "ours");
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    // Written while the save is waiting, so THEIRS survives only if the file is read after the
    // lock is gained.
    writeFile("P.INI", "[APP]\nTHEIRS=\"kept\"\n");
    close(otherWriter);
    waiting.get();
    EXPECT_EQ(readWholeFile("P.INI"), "[APP]\nTHEIRS=\"kept\"\nKEY=\"ours\"\n");
    EXPECT_EQ(filesHere(), 1);
}

TEST(Profile, RemovesTheDraftsOfKilledSavesAndNothingElse) {
    // The flag tells whether the file must stay. Only a bare number after P.INI.new marks a draft,
    // this process's own id included, since ids are used again.
    const std::pair<std::string, bool> cases[] = {
        {"P.INI.new1", false},    {"P.INI.new" + std::to_string(getpid()), false},
        {"P.INI.new", true},      {"P.INI.newer", true},
        {"P.INI.new1.txt", true}, {"Q.INI.new1", true},
    };
    for (const auto& [name, stays] : cases) {
        writeFile(name, "");
        save("KEY", "value");
        EXPECT_EQ(fs::exists(name), stays) << name;
    }
}

TEST(Profile, KeepsOwnerAndGroupAsFarAsItMay) {
    using Ids = std::pair<uid_t, gid_t>;
    const auto ownerAndGroup = [] {
        struct stat status {};
        stat("P.INI", &status);
        return Ids(status.st_uid, status.st_gid);
    };
    writeFile("P.INI", "");
    fs::permissions("P.INI", fs::perms{0666});
    if (chown("P.INI", 1234, 5678) != 0) {
        GTEST_SKIP() << "only root can give a file away";
    }
    save("KEY", "by root");
    EXPECT_EQ(ownerAndGroup(), Ids(1234, 5678));

    // New files get the folder's group now, so keeping the saver's own takes a step.
    ASSERT_EQ(chown("P.INI", 1234, getegid()), 0);
    ASSERT_EQ(chown(".", 0, 5678), 0);
    fs::permissions(".", fs::perms::set_gid, fs::perm_options::add);
    // The effective group stays as it was, so the saver belongs to the file's group without being
    // its owner. The saved file becomes the saver's, but its group must be the old one and not the
    // folder's 5678.
    const WithoutPrivileges ordinaryUser;
    save("KEY", "by another member of the group");
    EXPECT_EQ(ownerAndGroup(), Ids(geteuid(), getegid()));
}

TEST(Profile, WritesThroughALinkAndKeepsThePermissions) {
    writeFile("elsewhere", "");
    fs::permissions("elsewhere", fs::perms{0600});
    fs::create_symlink("elsewhere", "P.INI");
    save("KEY", "value");
    EXPECT_EQ(readWholeFile("elsewhere"), "[APP]\nKEY=\"value\"\n");
    // A new file with default permissions would have opened private contents to others.
    EXPECT_EQ(fs::status("elsewhere").permissions(), fs::perms{0600});

    fs::remove("elsewhere");
    // P.INI still points to elsewhere, which now points back to it.
    fs::create_symlink("P.INI", "elsewhere");
    EXPECT_THROW(replaceFile("P.INI", [] { return ""; }), IAccessError) << "the links form a loop";
}

}  // namespace
