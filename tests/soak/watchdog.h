#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace veltrix::soak {

// Notices when the interface thread stops turning its event loop: a timer on
// that thread beats every 100 ms, and a thread of its own checks the beats.
// After `limitMs` without one it prints what the driver was doing and the
// seed, and stops the interface thread with SIGABRT, so that the sanitizer
// (handle_abort) or the debugger shows where it stood. Time the interface
// thread spent ready to run but waiting for a processor (a machine busy with
// other work) does not count.
class Watchdog : public QObject {
public:
    Watchdog(std::uint64_t seed, int limitMs);
    ~Watchdog() override;
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // Starts watching; call on the interface thread.
    void Start();
    // What the driver does now, printed when the loop stops turning.
    void SetDoing(const std::string &doing);

private:
    void Watch();
    static std::int64_t Now();
    // How long the interface thread has waited for a processor in all, in ms
    // (0 where the system does not tell).
    std::int64_t Waited() const;

    std::uint64_t seed_;
    int limitMs_;
    QTimer beat_;
    std::atomic<std::int64_t> lastBeat_{0};
    std::atomic<std::int64_t> waitedAtBeat_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::string doing_;
    pthread_t gui_{};
    std::string schedstat_; // of the interface thread
    std::thread thread_;
};

} // namespace veltrix::soak
