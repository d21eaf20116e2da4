// Process start to the main window shown, for the program (every window
// created) and for a bare Qt program showing one empty main window, side by
// side in one run.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

extern char **environ;

namespace {

std::string ProbePath()
{
    const char *dir = std::getenv("VELTRIX_PROBE_DIR");
    return std::string(dir ? dir : VELTRIX_PROBE_DIR) + "/startup_probe";
}

void RunProbe(benchmark::State &state, bool bare)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string path = ProbePath();
    char bareArg[] = "--bare";
    char *args[] = {const_cast<char *>(path.c_str()), bare ? bareArg : nullptr, nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

void BM_StartupBareQt(benchmark::State &state) { RunProbe(state, true); }
void BM_StartupProgram(benchmark::State &state) { RunProbe(state, false); }

} // namespace

BENCHMARK(BM_StartupBareQt)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_StartupProgram)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_MAIN();
