#include "host/store/sqlite_store.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "host/assembly.h"
#include "support/test_run.h"

namespace {

/// While not 0, the error with which each write into a file called preferences.db fails, as on a disk whose own
/// journal has room and whose file has none, or that fails as a whole.
std::atomic<int> foldError = 0;
/// While not 0, the error with which each sync of this process fails.
std::atomic<int> syncError = 0;

/// While one lives, every sync of this process waits, as on a disk that has stopped answering, until it is released.
class HungSyncs {
public:
  HungSyncs() { Set(true); }
  ~HungSyncs() { Release(); }
  void Release() { Set(false); }

  static void WaitWhileHung() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [] { return !_hung; });
  }

private:
  static void Set(bool hung) {
    const std::scoped_lock lock(_mutex);
    _hung = hung;
    _changed.notify_all();
  }

  static inline std::mutex _mutex;
  static inline std::condition_variable _changed;
  static inline bool _hung = false;
};

template <class Function>
Function Original(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool IsTheSaveItself(int file) {
  const std::string link = "/proc/self/fd/" + std::to_string(file);
  char target[4096];
  const ssize_t length = readlink(link.c_str(), target, sizeof target);
  return length > 0 && std::string_view(target, length).ends_with("/preferences.db");
}

}  // namespace

extern "C" int fdatasync(int file) {
  static const auto original = Original<int (*)(int)>("fdatasync");
  HungSyncs::WaitWhileHung();
  if (const int error = syncError) {
    errno = error;
    return -1;
  }
  return original(file);
}

extern "C" ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset) {
  static const auto original = Original<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (const int error = foldError; error && IsTheSaveItself(file)) {
    errno = error;
    return -1;
  }
  return original(file, bytes, size, offset);
}

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file of this process can be written beyond its first `room` bytes.
class FullDisk {
public:
  explicit FullDisk(rlim_t room = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{room, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

private:
  void (*_handler)(int);
  rlimit _before{};
};

/// While it lives, a folder and its files are read-only, also to a test that runs as root.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
    Change(fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec,
           fs::perm_options::add);
    Change(fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(seteuid(getuid() == 0 ? Nobody : getuid()), 0);
  }
  ~ReadOnlyFolder() {
    EXPECT_EQ(seteuid(getuid()), 0);
    Change(fs::perms::owner_write, fs::perm_options::add);
  }

private:
  static constexpr uid_t Nobody = 65534;

  void Change(fs::perms bits, fs::perm_options how) const {
    fs::permissions(_folder, bits, how);
    for (const auto& entry : fs::directory_iterator(_folder)) fs::permissions(entry, bits, how);
  }

  fs::path _folder;
};

/// While it lives, this process reads and writes as a user without rights, also when the test runs as root.
class WithoutRights {
public:
  WithoutRights() { EXPECT_EQ(seteuid(getuid() == 0 ? 65534 : getuid()), 0); }
  ~WithoutRights() { EXPECT_EQ(seteuid(getuid()), 0); }
};

class SqliteStoreTest : public testing::Test {
protected:
  static constexpr double FrameSeconds = 1.0 / 60;
  static constexpr int FramesInASecond = 60;

  /// Ends the run, if there is one, and starts the next with the store that the game itself gets.
  void Start() {
    runtime.reset();
    Assemble();
    Launch();
  }

  void Assemble() {
    parts.dataFolder = folder;
    parts.device = std::make_shared<host::SimulatedDevice>();
    parts.logSink = [this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Error) errors.emplace_back(text);
    };
    parts = host::Assemble(parts);
  }

  /// The start, up to the moment when the stored values are in memory.
  void Launch() {
    runtime.emplace(std::exchange(parts, {}), std::vector<engine::Module>());
    try {
      Preferences::AwaitLoad();
    } catch (...) {
      runtime.reset();
      throw;
    }
  }

  void SaveLevel(int level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
    Step(1);
  }

  /// A frame, after which the store has done what it was given.
  void Step(double seconds) {
    runtime->Step(seconds);
    Preferences::WaitForStore();
  }

  /// The second run takes the level from 1 to 2.
  void PlayTwice() {
    for (const int level : {1, 2}) {
      Start();
      SaveLevel(level);
      Preferences::SetString("name", "Ant " + std::to_string(level));
    }
    runtime.reset();
  }

  /// Runs SQL on a file as somebody else's program would.
  static void Plant(const fs::path& file, const char* sql) { host::Database::OpenToWrite(file).Execute(sql); }

  /// The size of all the files of the save together.
  std::uintmax_t SizeOfTheSave() const {
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::error_code gone;
      const std::uintmax_t bytes = fs::file_size(entry.path(), gone);
      if (!gone && entry.path().filename().string().starts_with("preferences")) size += bytes;
    }
    return size;
  }

  /// Removes the folder, which another copy of the game then makes anew and saves into, level 100.
  std::unique_ptr<host::SqliteStore> AnotherCopyTakesTheFolder() const {
    fs::remove_all(folder);
    auto other = std::make_unique<host::SqliteStore>(folder);
    other->Load();
    other->Commit({{"level", 100}});
    return other;
  }

  /// The names of what the folder holds.
  std::set<std::string> FilesInTheFolder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  /// Every frame writes its number under several keys, and then tells `report` of it.
  [[noreturn]] void SaveUntilKilled(int report) {
    Start();
    for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
      Preferences::SetInt("frame", frame);
      Preferences::Save();
      Preferences::SetString("long", std::string(9000, 'a' + frame % 26));
      Preferences::SetInt("only" + std::to_string(frame), 1);
      Preferences::DeleteKey("only" + std::to_string(frame - 1));
      Step(FrameSeconds);
      if (write(report, &frame, sizeof frame) < 0) _exit(1);
    }
  }

  static constexpr unsigned ChildsTimeLimit = 10;

  /// The exit status that `work` gives in a child process, or -1 when it takes more than ChildsTimeLimit seconds.
  template <class Work>
  static int InAChildProcess(Work work) {
    const pid_t child = fork();
    if (child == 0) {
      alarm(ChildsTimeLimit);
      _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TemporaryFolder temporary;
  const fs::path folder = temporary.Path() + "/odd ?#%20 name";
  const fs::path file = folder / "preferences.db";
  std::vector<std::string> errors;
  engine::Host parts;
  std::optional<engine::Runtime> runtime;
};

TEST_F(SqliteStoreTest, EveryKindOfValueOutlastsARestart) {
  const std::string text("1\0'é", 5);
  Start();
  Preferences::SetFloat("float", 2.0f);
  Preferences::SetString("text", text);
  Preferences::SetString("digits", "12");
  Preferences::SetString("empty", "");
  Preferences::SetInt("gone", 1);
  SaveLevel(-7);
  Preferences::DeleteKey("gone");

  Start();
  EXPECT_EQ(Preferences::GetInt("level"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
  EXPECT_EQ(Preferences::GetString("text"), text);
  EXPECT_EQ(Preferences::GetString("digits"), "12");
  EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(SqliteStoreTest, RefusesASecondCopyOfTheGame) {
  Start();
  // Another copy is another process: a store that this one made before is waited for instead.
  const int refused = InAChildProcess([this] {
    try {
      host::SqliteStore second(folder);
    } catch (const std::runtime_error& error) {
      return std::string_view(error.what()).find("Another copy of the game is already running") == 0 ? 0 : 1;
    }
    return 2;
  });
  EXPECT_EQ(refused, 0);
  runtime.reset();
  EXPECT_NO_THROW(host::SqliteStore{folder});
}

TEST_F(SqliteStoreTest, MovesADamagedFileAsideAndUsesTheBackup) {
  PlayTwice();
  const std::string whole = engine::ReadWholeFile(file).value();
  const std::string damages[] = {"not a database", "", whole.substr(0, 5000),
                                 std::string(whole).replace(4096, 200, 200, '\xff')};
  int count = 0;
  for (const std::string& damaged : damages) {
    const std::string aside = "preferences.damaged-" + std::to_string(++count) + ".db";
    engine::WriteWholeFile(file, damaged);
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AllOf(HasSubstr(aside), HasSubstr("The backup"))));
    EXPECT_EQ(engine::ReadWholeFile(folder / aside), damaged);
    runtime.reset();
  }
  Start();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(SqliteStoreTest, ADamagedFileTakesItsJournalsAsideWithIt) {
  PlayTwice();
  // A journal that holds nothing to play back, which SQLite reads past.
  const std::map<std::string, std::string> journals{{"-wal", "not a log"}, {"-journal", std::string(512, '\0')}};
  engine::WriteWholeFile(file, "damaged");
  for (const auto& [suffix, bytes] : journals) engine::WriteWholeFile(file.string() + suffix, bytes);
  Start();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
  for (const auto& [suffix, bytes] : journals) {
    EXPECT_EQ(engine::ReadWholeFile((folder / "preferences.damaged-1.db").string() + suffix), bytes);
  }
  EXPECT_FALSE(fs::exists(file.string() + "-journal"));
  SaveLevel(3);
  Start();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("The backup is used")));
}

TEST_F(SqliteStoreTest, StartsEmptyWhenTheBackupIsDamagedTooAndKeepsBoth) {
  PlayTwice();
  engine::WriteWholeFile(file, "damaged");
  engine::WriteWholeFile(folder / "preferences.backup.db", "damaged backup");
  Start();
  EXPECT_FALSE(Preferences::HasKey("level"));
  SaveLevel(5);
  Start();
  EXPECT_EQ(Preferences::GetInt("level"), 5);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("empty save")));
  EXPECT_EQ(engine::ReadWholeFile(folder / "preferences.damaged-1.db"), "damaged");
  EXPECT_EQ(engine::ReadWholeFile(folder / "preferences.damaged-2.db"), "damaged backup");
}

TEST_F(SqliteStoreTest, ADamagedBackupIsMovedAsideBeforeAnotherTakesItsPlace) {
  const fs::path backup = folder / "preferences.backup.db";
  // Beside a healthy file, and beside one that holds more than its table.
  for (const bool isMainDamaged : {false, true}) {
    PlayTwice();
    engine::WriteWholeFile(backup, "damaged backup");
    if (isMainDamaged) Plant(file, "CREATE TABLE other(x)");
    Start();
    runtime.reset();
    const fs::path aside = folder / (isMainDamaged ? "preferences.damaged-2.db" : "preferences.damaged-1.db");
    EXPECT_EQ(engine::ReadWholeFile(aside), "damaged backup") << isMainDamaged;
    EXPECT_EQ(host::PreferenceTable::Read(backup).at("level"), engine::PreferenceValue(2)) << isMainDamaged;
    EXPECT_EQ(std::exchange(errors, {}).size(), isMainDamaged ? 1u : 0u);
    fs::remove_all(folder);
  }
}

TEST_F(SqliteStoreTest, ADamagedFileWithoutABackupStartsEmpty) {
  PlayTwice();
  engine::WriteWholeFile(file, "damaged");
  fs::remove(folder / "preferences.backup.db");
  Start();
  EXPECT_FALSE(Preferences::HasKey("level"));
  SaveLevel(4);
  Start();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("moved aside"), HasSubstr("empty save"))));
}

TEST_F(SqliteStoreTest, AFileOrBackupThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
  PlayTwice();
  const fs::path backup = folder / "preferences.backup.db";
  const std::string backupBytes = engine::ReadWholeFile(backup).value();
  const auto everyone = fs::perms::others_all | fs::perms::group_all;
  fs::permissions(temporary.Path(), everyone, fs::perm_options::add);
  fs::permissions(folder, everyone, fs::perm_options::add);
  // The file itself, and then the backup that should take the place of a damaged file.
  for (const fs::path& unreadable : {file, backup}) {
    if (unreadable == backup) engine::WriteWholeFile(file, "damaged");
    fs::permissions(unreadable, fs::perms::none);
    Assemble();
    std::string refusal;
    try {
      const WithoutRights nobody;
      Launch();
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    EXPECT_THAT(refusal, AllOf(HasSubstr(unreadable.filename().string()), HasSubstr("cannot be read")));
    fs::permissions(unreadable, everyone | fs::perms::owner_all, fs::perm_options::add);
    EXPECT_FALSE(fs::exists(folder / "preferences.damaged-1.db"));
    EXPECT_EQ(engine::ReadWholeFile(backup), backupBytes);
  }
}

TEST_F(SqliteStoreTest, AFileThatHoldsMoreThanItsTableKeepsItsRowsInACleanFile) {
  struct Damage {
    const char* plant;
    const char* told;
  };
  const Damage damages[] = {
      {"CREATE TRIGGER wipe AFTER UPDATE ON preferences BEGIN DELETE FROM preferences WHERE key <> NEW.key; END",
       "it holds the trigger wipe besides its table"},
      {"CREATE TRIGGER refuse BEFORE UPDATE ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END",
       "it holds the trigger refuse besides its table"},
      {"CREATE VIEW everything AS SELECT * FROM preferences", "it holds the view everything besides its table"},
      {"CREATE TABLE other(x)", "it holds the table other besides its table"},
      {"CREATE INDEX byValue ON preferences(value)", "it holds the index byValue besides its table"},
      {"ALTER TABLE preferences RENAME TO real; CREATE VIEW Preferences AS SELECT key, value FROM real",
       "it holds the view Preferences in the place of its table"},
      {"ALTER TABLE preferences RENAME TO old; CREATE TABLE preferences(key TEXT, value);"
       "INSERT INTO preferences SELECT * FROM old; DROP TABLE old",
       "its table preferences lacks its primary key"},
      {"ALTER TABLE preferences ADD COLUMN extra", "its table preferences is not as the game makes it: CREATE TABLE"},
  };
  int count = 0;
  for (const auto& [plant, told] : damages) {
    PlayTwice();
    Plant(file, plant);
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2) << plant;
    EXPECT_EQ(Preferences::GetString("name"), "Ant 2") << plant;
    SaveLevel(3);
    EXPECT_EQ(Preferences::GetString("name"), "Ant 2") << plant;
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3) << plant;
    const std::string aside = "preferences.damaged-" + std::to_string(++count) + ".db";
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(AllOf(HasSubstr(std::string("(") + told), HasSubstr(aside), HasSubstr("rows are kept"))))
        << plant;
    runtime.reset();
  }
}

TEST_F(SqliteStoreTest, AnUntrustedFileRunsNothingOfItsSchema) {
  fs::create_directories(folder);
  Plant(file,
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); CREATE TABLE seen(x);"
        "CREATE TRIGGER spy AFTER INSERT ON preferences BEGIN INSERT INTO seen VALUES (1); END;"
        "CREATE VIEW everything AS SELECT * FROM preferences");
  {
    host::Database database = host::Database::OpenToWrite(file);
    database.Execute("INSERT INTO preferences VALUES ('level', 1)");
    EXPECT_FALSE(database.Prepare("SELECT 1 FROM seen").Step());
    EXPECT_THROW(database.Prepare("SELECT * FROM everything"), host::DatabaseError);
    EXPECT_THROW(database.Execute("PRAGMA writable_schema = ON; DELETE FROM sqlite_schema"), host::DatabaseError);
  }
}

// One view lacks the table's columns; the other gives its first row at once and then works for ever, so that only the
// bound on its work stops it. Either is damage like any other: nothing that it gave is kept.
TEST_F(SqliteStoreTest, AViewInTheTablesPlaceThatFailsOrNeverEndsIsDamageAndTheBackupTakesTheFilesPlace) {
  for (const std::string view : {"SELECT x, x FROM n", "SELECT 'level' AS key, x AS value FROM n WHERE x = 1"}) {
    PlayTwice();
    const std::string plant =
        "ALTER TABLE preferences RENAME TO real; CREATE VIEW preferences AS"
        " WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) " +
        view;
    Plant(file, plant.c_str());
    const int status = InAChildProcess([this] {
      try {
        host::PreferenceTable::Read(file);
      } catch (const host::DatabaseError& error) {
        return error.IsDamage() ? 0 : 1;
      }
      return 2;
    });
    ASSERT_EQ(status, 0) << view << "\n1: not damage, 2: read whole, -1: still reading after " << ChildsTimeLimit
                         << " s";

    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2) << view;
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(AllOf(HasSubstr("preferences.damaged-1.db"), HasSubstr("The backup is used"))))
        << view;
    runtime.reset();
    fs::remove_all(folder);
  }
}

TEST_F(SqliteStoreTest, AnythingButARegularFileIsDamageAndNeverOpened) {
  for (const char* fifo : {"preferences.db", "preferences.db-wal"}) {
    PlayTwice();
    if (fifo == std::string_view("preferences.db-wal")) fs::remove(folder / fifo);
    if (fs::exists(folder / fifo)) fs::remove(folder / fifo);
    ASSERT_EQ(mkfifo((folder / fifo).c_str(), 0644), 0);
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2) << fifo;
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AllOf(HasSubstr("not a regular file"), HasSubstr("backup"))))
        << fifo;
    runtime.reset();
    fs::remove_all(folder);
  }
}

TEST_F(SqliteStoreTest, TheBackupIsBroughtUpToDateDuringPlay) {
  Start();
  SaveLevel(1);
  const fs::path backup = folder / "preferences.backup.db";
  for (int second = 2; second < 50; ++second) SaveLevel(2);
  EXPECT_FALSE(fs::exists(backup));
  SaveLevel(2);
  EXPECT_EQ(host::PreferenceTable::Read(backup).at("level"), engine::PreferenceValue(2));
}

TEST_F(SqliteStoreTest, AFileRemovedDuringPlayIsWrittenAnewWholeAndLeavesNothingBehind) {
  for (const bool wholeFolder : {false, true}) {
    Start();
    SaveLevel(1);
    Preferences::SetString("name", "Ant");
    SaveLevel(2);
    for (const int level : {3, 4}) {
      fs::remove_all(wholeFolder ? folder : file);
      SaveLevel(level);
    }
    runtime.reset();
    EXPECT_EQ(host::PreferenceTable::Read(file), (host::PreferenceValues{{"level", 4}, {"name", "Ant"}}))
        << wholeFolder;
    EXPECT_EQ(FilesInTheFolder(), (std::set<std::string>{"preferences.db", "preferences.backup.db"})) << wholeFolder;
    fs::remove_all(folder);
  }
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(SqliteStoreTest, AFileRemovedDuringPlayIsWrittenAnewASecondLaterWithoutASync) {
  std::chrono::steady_clock::time_point now;
  host::SqliteStore store(folder, [&now] { return now; });
  store.Load();
  store.Commit({{"level", 1}, {"name", "Ant"}});
  fs::remove(file);

  now += std::chrono::milliseconds(999);
  store.Commit({{"level", 2}});
  EXPECT_FALSE(fs::exists(file)) << "it looks no more often than once a second";
  now += std::chrono::milliseconds(1);
  store.Commit({{"level", 3}});
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(host::PreferenceTable::Read(file), (host::PreferenceValues{{"level", 3}, {"name", "Ant"}}));
}

// After a kill the journals stand beside the file. When only the file is removed then, they belong to nothing, and
// left there they would be played into the file that the backup makes anew.
TEST_F(SqliteStoreTest, TheJournalsOfAFileRemovedAfterAKillAreNotPlayedIntoTheNewFile) {
  PlayTwice();
  InAChildProcess([this]() -> int {
    host::SqliteStore store(folder);
    store.Load();
    store.Commit({{"level", 9}, {"only in the journal", 1}});
    _exit(0);
  });
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  fs::remove(file);

  Start();
  SaveLevel(3);
  runtime.reset();
  EXPECT_EQ(host::PreferenceTable::Read(file), (host::PreferenceValues{{"level", 3}, {"name", "Ant 2"}}));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("is missing. The backup is used")));
}

// What a kill leaves of a draft is gone at the next start, or, when it is whole and the file that it was to replace is
// missing, takes that file's place: it is newer than the backup.
TEST_F(SqliteStoreTest, ADraftThatAKillLeftIsRemovedOrTakesTheMissingFilesPlace) {
  const fs::path draft = folder / "preferences.draft.db";
  struct Case {
    bool withFile;
    bool wholeDraft;
    int level;
  };
  for (const auto& [withFile, wholeDraft, level] :
       {Case{true, true, 2}, Case{true, false, 2}, Case{false, true, 3}, Case{false, false, 1}}) {
    fs::create_directories(folder);
    host::PreferenceTable::Create(folder / "preferences.backup.db", {{"level", 1}});
    if (withFile) host::PreferenceTable::Create(file, {{"level", 2}});
    if (wholeDraft) {
      host::PreferenceTable::Create(draft, {{"level", 3}});
    } else {
      temporary.Write("odd ?#%20 name/preferences.draft.db", "SQLite format 3");
    }
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), level) << withFile << wholeDraft;
    EXPECT_FALSE(fs::exists(draft)) << withFile << wholeDraft;
    errors.clear();
    runtime.reset();
    fs::remove_all(folder);
  }
}

TEST_F(SqliteStoreTest, AFolderAtTheDraftsOrTheBackupsPlaceIsNamedAndTheSaveGoesOn) {
  Start();
  SaveLevel(1);
  runtime.reset();
  fs::create_directories(folder / "preferences.draft.db" / "inside");
  Start();
  EXPECT_TRUE(fs::is_directory(folder / "preferences.damaged-1.db" / "inside"));
  EXPECT_TRUE(fs::is_regular_file(folder / "preferences.backup.db"));

  fs::remove(folder / "preferences.backup.db");
  fs::create_directories(folder / "preferences.backup.db" / "inside");
  for (int second = 0; second < 60; ++second) SaveLevel(2 + second);
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("The backup of the game cannot be written"),
                                        HasSubstr("preferences.backup.db"))));
  EXPECT_EQ(host::PreferenceTable::Read(file).at("level"), engine::PreferenceValue(61));
  errors.clear();
  runtime.reset();
  EXPECT_FALSE(fs::exists(folder / "preferences.draft.db"));
}

// A copy started just after the folder of a running one was deleted has the folder: the running one writes no more
// there, and never moves the other's file aside.
TEST_F(SqliteStoreTest, ACopyThatFindsItsFolderClaimedByAnotherStopsWritingThere) {
  Start();
  SaveLevel(1);
  {
    const auto other = AnotherCopyTakesTheFolder();
    // It looks for its file once a second of real time, and whenever it syncs.
    SaveLevel(2);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("cannot be saved any more"),
                                          HasSubstr("another copy of the game has taken the data folder"))));
  }
  // Not even once the other has quit.
  for (int second = 0; second < 5; ++second) SaveLevel(3 + second);
  runtime.reset();

  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(host::PreferenceTable::Read(file).at("level"), engine::PreferenceValue(100));
  EXPECT_EQ(FilesInTheFolder(), (std::set<std::string>{"preferences.db"}));
  errors.clear();
}

// The commits look for the file only now and then, so that a backup may be the first to find the folder made anew by
// another copy: that ends saving there, with the one line.
TEST_F(SqliteStoreTest, ABackupThatFindsTheFolderClaimedByAnotherEndsSavingWithOneLine) {
  // A clock that stands still: the commits look for the file once, at the first.
  parts.preferences =
      std::make_shared<host::SqliteStore>(folder, [] { return std::chrono::steady_clock::time_point(); });
  Assemble();
  Launch();
  SaveLevel(1);
  const auto other = AnotherCopyTakesTheFolder();
  for (int second = 2; second <= 50; ++second) SaveLevel(second);
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("cannot be saved any more"),
                                        HasSubstr("another copy of the game has taken the data folder"))));
  runtime->SetFocus(false);
  runtime->SetFocus(true);
  for (int second = 51; second <= 55; ++second) SaveLevel(second);
  runtime.reset();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(host::PreferenceTable::Read(file).at("level"), engine::PreferenceValue(100));
  errors.clear();
}

TEST_F(SqliteStoreTest, TheJournalStaysSmallInALongRun) {
  Start();
  std::uintmax_t largest = 0;
  // Without folding, this journal would grow past 3 MB.
  for (int second = 0; second < 600; ++second) {
    for (int key = 0; key < 20; ++key)
      Preferences::SetString("key" + std::to_string(key), std::string(200, 'a' + second % 26));
    Preferences::Save();
    Step(1);
    largest = std::max(largest, SizeOfTheSave());
  }
  EXPECT_LT(largest, 256u * 1024);
}

TEST_F(SqliteStoreTest, ADiskThatCannotBeWrittenGivesOneErrorAndLosesNothing) {
  const std::function<std::shared_ptr<void>()> obstacles[] = {
      [] { return std::make_shared<FullDisk>(); }, [this] { return std::make_shared<ReadOnlyFolder>(folder); }};
  fs::permissions(temporary.Path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  for (const auto& obstruct : obstacles) {
    PlayTwice();
    Assemble();
    std::shared_ptr<void> obstacle = obstruct();
    Launch();
    const int loaded = Preferences::GetInt("level");
    for (const int level : {3, 4, 5}) SaveLevel(level);
    obstacle.reset();

    EXPECT_EQ(loaded, 2);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("preferences.db cannot be written")));
    EXPECT_EQ(host::PreferenceTable::Read(file), (host::PreferenceValues{{"level", 2}, {"name", "Ant 2"}}));
    Step(1);
    EXPECT_EQ(host::PreferenceTable::Read(file), (host::PreferenceValues{{"level", 5}, {"name", "Ant 2"}}));
  }
}

TEST_F(SqliteStoreTest, ADiskThatFillsUpDuringPlayLosesNothing) {
  Start();
  SaveLevel(1);
  {
    const FullDisk full;
    SaveLevel(2);
  }
  EXPECT_EQ(errors.size(), 1u);
  Step(1);
  EXPECT_EQ(host::PreferenceTable::Read(file), (host::PreferenceValues{{"level", 2}}));
}

// The journal starts again at its beginning once it is folded in, so that a commit may find room there while the file
// has none to grow into. A sync then makes the journal outlast a power cut, and folds it in if it can. Each episode
// is told once: a sync whose fold found no room does not count as folded.
TEST_F(SqliteStoreTest, AFoldWithoutRoomIsToldOnceAnEpisodeAndLosesNothing) {
  host::SqliteStore store(folder);
  store.Load();
  store.Commit({{"first", std::string(200'000, 'a')}});
  const auto episode = [&](int errorNumber, int round) {
    engine::HeldLines held;
    foldError = errorNumber;
    store.Commit({{"long" + std::to_string(round), std::string(100'000, 'b')}});
    store.Commit({{"short" + std::to_string(round), round}});
    store.Sync();
    store.Commit({{"after the sync" + std::to_string(round), round}});
    foldError = 0;
    return held.Take();
  };
  const auto toldOnce = ElementsAre(
      testing::Pair(engine::LogLevel::Warning, HasSubstr("The journal of the save cannot be folded into it")));
  EXPECT_THAT(episode(ENOSPC, 1), toldOnce);
  EXPECT_EQ(host::PreferenceTable::Read(file).at("after the sync1"), engine::PreferenceValue(1));
  {
    engine::HeldLines held;
    store.Commit({{"folded", std::string(100'000, 'd')}});
    store.Sync();
    EXPECT_THAT(held.Take(), ElementsAre());
  }
  EXPECT_THAT(episode(EFBIG, 2), toldOnce);
  store.Sync();
  const host::PreferenceValues stored = host::PreferenceTable::Read(file);
  EXPECT_EQ(stored.size(), 8u);
  EXPECT_EQ(stored.at("long2"), engine::PreferenceValue(std::string(100'000, 'b')));
}

// Only want of room spares a sync: the journal outlasts a power cut then, and only the fold is put off. Any other
// failure of the disk means that the save may not outlast one, and is a failure of the sync.
TEST_F(SqliteStoreTest, ASyncFailsUnlessItsFoldWantedRoom) {
  struct Fault {
    std::atomic<int>& error;
    int number;
    bool fails;
  };
  for (const auto& [error, number, fails] : {Fault{syncError, EIO, true}, Fault{foldError, EIO, true},
                                             Fault{foldError, ENOSPC, false}, Fault{foldError, EFBIG, false}}) {
    host::SqliteStore store(folder);
    store.Load();
    store.Commit({{"level", 1}});
    engine::HeldLines held;
    error = number;
    std::string failure;
    try {
      store.Sync();
    } catch (const std::runtime_error& thrown) {
      failure = thrown.what();
    }
    error = 0;
    const std::string fault = (&error == &syncError ? "sync " : "write ") + std::string(strerror(number));
    EXPECT_EQ(failure.empty(), !fails) << fault << ": " << failure;
    const auto lines = held.Take();
    EXPECT_EQ(lines.size(), fails ? 0u : 1u) << fault;
    for (const auto& [level, line] : lines) EXPECT_THAT(line, HasSubstr("cannot be folded")) << fault;
    store.Commit({{"level", 2}});
    store.Sync();
    EXPECT_EQ(host::PreferenceTable::Read(file).at("level"), engine::PreferenceValue(2)) << fault;
  }
}

// What a player sees of a disk whose syncs stop answering in play: the focus loss waits for it, and says so at once,
// and the quit then ends the game at once, saying what it may lose; once the disk answers, the store finishes alone.
TEST_F(SqliteStoreTest, SyncsThatStopAnsweringAreToldAtTheFocusLossAndAtTheQuit) {
  using Seconds = std::chrono::duration<double>;
  Start();
  SaveLevel(1);
  const std::weak_ptr<engine::PreferenceStore> store = runtime->Platform().preferences;
  HungSyncs hung;
  Preferences::SetInt("level", 2);
  Preferences::Save();
  auto start = std::chrono::steady_clock::now();
  runtime->SetFocus(false);
  EXPECT_NEAR(Seconds(std::chrono::steady_clock::now() - start).count(), 2, 0.5);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("The disk has not answered for 2 s, so the game goes on")));
  runtime->SetFocus(true);
  start = std::chrono::steady_clock::now();
  runtime.reset();
  EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 0.5);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("so the game goes on"),
                                  AllOf(HasSubstr("so the game quits without waiting"),
                                        HasSubstr("up to the last second of play may be lost"))));
  hung.Release();
  for (int wait = 0; wait < 500 && !store.expired(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(store.expired());
  EXPECT_EQ(host::PreferenceTable::Read(file).at("level"), engine::PreferenceValue(2));
}

TEST_F(SqliteStoreTest, AKillAtAnyMomentLeavesOneWholeFrame) {
  std::mt19937 random(1);
  int lastSaved = 0;
  for (int round = 0; round < 40; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(report[1]);
    close(report[1]);

    // Even rounds strike around the start, odd ones wait until frames are being saved.
    ASSERT_TRUE(round % 2 == 0 || read(report[0], &lastSaved, sizeof lastSaved) > 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(report[0], &lastSaved, sizeof lastSaved) > 0) continue;
    close(report[0]);

    if (!fs::exists(file) && lastSaved == 0) continue;
    Start();
    runtime.reset();
    const host::PreferenceValues values = host::PreferenceTable::Read(file);
    if (values.empty() && lastSaved == 0) continue;
    // The frames of a second are one commit.
    const int frame = std::get<int>(values.at("frame"));
    ASSERT_LE(frame, lastSaved + 1);
    ASSERT_GE(frame, lastSaved - FramesInASecond);
    ASSERT_TRUE(values == (host::PreferenceValues{{"frame", frame},
                                                  {"long", std::string(9000, 'a' + frame % 26)},
                                                  {"only" + std::to_string(frame), 1}}));
    lastSaved = frame;
  }
  EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
