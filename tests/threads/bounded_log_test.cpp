#include "host/channel/bounded_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Lines are added while the writer's thread writes them and replaces the file when it is full, and the log is
// destroyed while it is still busy: every line comes, whole and in order.
TEST(BoundedLog, HandsItsLinesToItsThreadWhileItWrites) {
  const fs::path folder = fs::temp_directory_path() / ("pellmoor-bounded-log-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "log";
  constexpr int Lines = 3000;
  {
    // Two files' worth, and never more waiting than the cap.
    host::BoundedLog log(file, 8 << 10);
    for (int line = 0; line < Lines; ++line) {
      log.Append(std::to_string(line));
      if (line % 100 == 99) {
        EXPECT_TRUE(log.WaitUntilWritten(host::BoundedLog::Clock::now() + 5s));
      }
    }
  }
  std::string expected;
  for (int line = 0; line < Lines; ++line) expected += std::to_string(line) + '\n';
  EXPECT_TRUE(fs::exists(folder / "log.old"));
  EXPECT_EQ(Read(folder / "log.old") + Read(file), expected);
  fs::remove_all(folder);
}

}  // namespace
