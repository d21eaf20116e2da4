#include "soak/watchdog.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace veltrix::soak {

Watchdog::Watchdog(std::uint64_t seed, int limitMs) : seed_(seed), limitMs_(limitMs)
{
    beat_.setInterval(100);
    connect(&beat_, &QTimer::timeout, this, [this] {
        waitedAtBeat_.store(Waited());
        lastBeat_.store(Now());
    });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void Watchdog::Start()
{
    gui_ = pthread_self();
    schedstat_ = "/proc/self/task/" + std::to_string(gettid()) + "/schedstat";
    waitedAtBeat_.store(Waited());
    lastBeat_.store(Now());
    beat_.start();
    thread_ = std::thread([this] { Watch(); });
}

void Watchdog::SetDoing(const std::string &doing)
{
    const std::lock_guard lock(mutex_);
    doing_ = doing;
}

std::int64_t Watchdog::Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t Watchdog::Waited() const
{
    // "time on the processor, time waiting for one, slices", in ns.
    std::ifstream stat(schedstat_);
    long long running = 0;
    long long waiting = 0;
    if (!(stat >> running >> waiting))
        return 0;
    return waiting / 1000000;
}

void Watchdog::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stop_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stopping_; })) {
        const std::int64_t waitedBefore = waitedAtBeat_.load();
        const std::int64_t since = Now() - lastBeat_.load();
        const std::int64_t waited = Waited() - waitedBefore;
        if (since - waited <= limitMs_)
            continue;
        std::fprintf(stderr,
                     "soak: HANG: the event loop has not turned for %lld ms (%lld ms more "
                     "waiting for a processor)\n"
                     "soak: while: %s\n"
                     "soak: seed %llu\n",
                     static_cast<long long>(since - waited), static_cast<long long>(waited),
                     doing_.c_str(), static_cast<unsigned long long>(seed_));
        std::fflush(stderr);
        break;
    }
    if (stopping_)
        return;
    lock.unlock();
    // The interface thread's own stack shows where it stands.
    pthread_kill(gui_, SIGABRT);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    std::_Exit(3);
}

} // namespace veltrix::soak
