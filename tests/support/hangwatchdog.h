#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

// Ends the test program when a piece of work outlives a generous limit, naming the work:
// a hang fails the run at once instead of at the runner's time-out. The limit is seconds,
// far above what any input needs, so a busy or instrumented build never trips it; speed
// itself is measured by the benchmarks.
class HangWatchdog
{
public:
    explicit HangWatchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(30))
        : m_thread([what = std::move(what), limit](std::stop_token stop) {
              std::mutex mutex;
              std::condition_variable_any wakeUp;
              std::unique_lock lock(mutex);
              wakeUp.wait_for(lock, stop, limit, [] { return false; });
              if (stop.stop_requested())
                  return;
              std::fprintf(stderr, "hang: %s still running after %lld s\n", what.c_str(),
                           static_cast<long long>(limit.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          })
    {
    }

private:
    std::jthread m_thread; // stopped and joined when the work is done
};
