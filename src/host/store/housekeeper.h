#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {

/// Runs a store's slow chores, those that wait for the disk, on a thread of its own, so that the frame never does.
///
/// A chore is asked for by its kind; asking again for a kind that has not yet started replaces it, so the thread never
/// falls behind, and the kinds take turns. A chore that throws is reported, once until a chore of that kind succeeds
/// again: the store goes on without it, and nothing that was committed depends on it.
class Housekeeper {
public:
  enum Kind { FoldJournal, CopyBackup, KindCount };

  Housekeeper() = default;
  Housekeeper(const Housekeeper&) = delete;
  Housekeeper& operator=(const Housekeeper&) = delete;
  /// Waits for the chore under way, and drops those that have not started.
  ~Housekeeper();

  void Ask(Kind kind, std::function<void()> chore);
  /// Returns once every chore asked for so far is done.
  void Wait();
  /// What went wrong, or was mended, since the last call, to be logged by the caller's thread.
  std::vector<std::string> TakeReports();
  /// Adds a line to those, from any thread.
  void Report(std::string line);

private:
  void Work(const std::stop_token& stop);
  /// The first chore that waits, or none. Called with the mutex held.
  std::function<void()>* Next();

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::function<void()> _waiting[KindCount];
  bool _busy = false;
  bool _failing[KindCount] = {};
  int _last = KindCount - 1;
  std::vector<std::string> _reports;
  std::jthread _thread;
};

}  // namespace host
