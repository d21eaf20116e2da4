// Process start to the main window shown, for the program (every window
// created, the language applied) and for a bare Qt program showing one empty
// main window, side by side in one run. The probe reports the moment its
// window was shown; what happens after (tear-down) is not counted.
// BM_StartupSideBySide starts the three in turn, so that a busy machine
// slows each alike, and gives their medians and the program's ratios to the
// bare windows as counters (the goal: ratio_to_bare at most 1.15).
// Offscreen unless QT_QPA_PLATFORM says otherwise (xcb with DISPLAY set runs
// them on an X server).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the probe and returns the seconds from its start to its window
// shown, or a negative number when it failed.
double StartOnce(const std::string &path, const char *mode)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *args[] = {const_cast<char *>(path.c_str()), const_cast<char *>(mode), nullptr};
    const long long start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    long long shown = -1;
    if (spawned == 0) {
        if (FILE *in = fdopen(out[0], "r")) {
            if (std::fscanf(in, "%lld", &shown) != 1)
                shown = -1;
            std::fclose(in);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            shown = -1;
    } else {
        close(out[0]);
    }
    return shown < 0 ? -1 : static_cast<double>(shown - start) / 1e9;
}

std::string ProbePath()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char *dir = std::getenv("VELTRIX_PROBE_DIR");
    return std::string(dir ? dir : VELTRIX_PROBE_DIR) + "/startup_probe";
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void RunProbe(benchmark::State &state, const char *mode)
{
    const std::string path = ProbePath();
    for (auto _ : state) {
        const double seconds = StartOnce(path, mode);
        if (seconds < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupBareQt(benchmark::State &state)
{
    RunProbe(state, "--bare");
}
void BM_StartupBareQtChineseMenu(benchmark::State &state)
{
    RunProbe(state, "--bare-text");
}
void BM_StartupProgram(benchmark::State &state)
{
    RunProbe(state, nullptr);
}

// One iteration starts the bare window, the bare window with a Chinese menu
// and the program; the time of an iteration is the program's.
void BM_StartupSideBySide(benchmark::State &state)
{
    const std::string path = ProbePath();
    std::vector<double> bare;
    std::vector<double> menu;
    std::vector<double> program;
    for (auto _ : state) {
        const double b = StartOnce(path, "--bare");
        const double m = StartOnce(path, "--bare-text");
        const double p = StartOnce(path, nullptr);
        if (b < 0 || m < 0 || p < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        bare.push_back(b);
        menu.push_back(m);
        program.push_back(p);
        state.SetIterationTime(p);
    }
    const double medianMenu = Median(menu);
    const double medianProgram = Median(program);
    state.counters["bare_ms"] = Median(bare) * 1e3;
    state.counters["bare_menu_ms"] = medianMenu * 1e3;
    state.counters["program_ms"] = medianProgram * 1e3;
    // Against the bare window with a menu, as the goal is set; and against
    // the empty one.
    state.counters["ratio_to_bare"] = medianProgram / medianMenu;
    state.counters["ratio_to_empty"] = medianProgram / Median(bare);
}

} // namespace

BENCHMARK(BM_StartupBareQt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(BM_StartupBareQtChineseMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);
BENCHMARK(BM_StartupProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(BM_StartupSideBySide)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);
BENCHMARK_MAIN();
