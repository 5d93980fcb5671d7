#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Ends the test program when a piece of work outlives a generous limit, naming the work:
// a hang fails the run at once instead of at the runner's time-out. The limit is seconds,
// far above what any input needs, so a busy or instrumented build never trips it; speed
// itself is measured by the benchmarks.
//
// A plain mutex and condition variable rather than std::jthread's stop token: with
// MinGW-w64's libstdc++ 12 a watchdog stopped that way hangs now and then (its stop
// callbacks rely on std::atomic::wait, which can miss a notification there).
class HangWatchdog
{
public:
    explicit HangWatchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(30))
        : m_thread([this, what = std::move(what), limit] {
              std::unique_lock lock(m_mutex);
              if (m_wakeUp.wait_for(lock, limit, [this] { return m_done; }))
                  return;
              std::fprintf(stderr, "hang: %s still running after %lld s\n", what.c_str(),
                           static_cast<long long>(limit.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          })
    {
    }

    ~HangWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wakeUp.notify_one();
        m_thread.join();
    }

    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_done = false;  // the work is done
    std::thread m_thread; // last: it starts once the members it uses exist
};
