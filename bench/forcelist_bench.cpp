// The force list report of a large list against the plain way of reading and
// writing the same numbers with the C library.

#include "core/forces/forcelist.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int kForces = 1'000'000;

// One force per line, like "-1234.567891,987.654321,0.5", always the same.
const std::string &ListText()
{
    static const std::string text = [] {
        std::string s;
        s.reserve(std::size_t{kForces} * 40);
        std::uint64_t state = 0x2545F4914F6CDD1DULL;
        auto next = [&state] {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return static_cast<std::uint32_t>(state >> 33);
        };
        constexpr std::uint32_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        char line[96];
        for (int i = 0; i < kForces; ++i) {
            const std::uint32_t a = next(), b = next(), c = next();
            const int decimals = 1 + static_cast<int>(c % 6); // of z
            const int n =
                std::snprintf(line, sizeof line, "%s%u.%06u,%s%u.%06u,%u.%0*u\n", a & 1 ? "-" : "",
                              a % 10000, next() % 1000000, b & 1 ? "-" : "", b % 10000,
                              next() % 1000000, c % 1000, decimals, next() % kPowers[decimals]);
            s.append(line, static_cast<std::size_t>(n));
        }
        return s;
    }();
    return text;
}

void SetCounters(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * kForces);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ListText().size()));
}

// The report into a new text, as the dialog does it.
void BM_ForceReport(benchmark::State &state)
{
    const QString input = QString::fromLatin1(ListText());
    qsizetype size = 0;
    for (auto _ : state) {
        veltrix::Resultant sums;
        QString out;
        veltrix::WriteForceReport(input, veltrix::UiLanguage::English, sums, out);
        size = out.size();
    }
    SetCounters(state);
    state.counters["report_MB"] = static_cast<double>(size) * 2 / 1e6;
}

// The same into a text whose memory is already in use: the report's own
// work, without the system's cost of handing out fresh memory.
void BM_ForceReportWarm(benchmark::State &state)
{
    const QString input = QString::fromLatin1(ListText());
    veltrix::Resultant sums;
    QString out;
    veltrix::WriteForceReport(input, veltrix::UiLanguage::English, sums, out);
    for (auto _ : state) {
        out.resize(0); // keeps the memory
        veltrix::WriteForceReport(input, veltrix::UiLanguage::English, sums, out);
    }
    SetCounters(state);
}

// Writing a new text of the report's size in ordinary pages, and nothing
// else: what fresh memory costs the report without its large-page advice.
void BM_FreshTextOfReportSize(benchmark::State &state)
{
    const QString input = QString::fromLatin1(ListText());
    veltrix::Resultant sums;
    QString report;
    veltrix::WriteForceReport(input, veltrix::UiLanguage::English, sums, report);
    for (auto _ : state) {
        QString out(report.size(), Qt::Uninitialized);
        std::fill(out.begin(), out.end(), QChar(u'0'));
        benchmark::DoNotOptimize(out.data());
    }
    SetCounters(state);
}

// sscanf("%lf,%lf,%lf") per line and snprintf("%.15g") per component.
void BM_PlainLoop(benchmark::State &state)
{
    std::string lines = ListText();
    std::replace(lines.begin(), lines.end(), '\n', '\0');
    for (auto _ : state) {
        std::string out;
        double sums[3] = {0, 0, 0};
        char buf[40];
        for (const char *p = lines.data(), *end = p + lines.size(); p < end;) {
            const std::size_t length = std::char_traits<char>::length(p);
            if (length != 0) {
                double f[3] = {0, 0, 0};
                std::sscanf(p, "%lf,%lf,%lf", &f[0], &f[1], &f[2]);
                for (int k = 0; k < 3; ++k) {
                    sums[k] += f[k];
                    out.append(buf, static_cast<std::size_t>(
                                        std::snprintf(buf, sizeof buf, "%.15g", f[k])));
                }
                out += '\n';
            }
            p += length + 1;
        }
        benchmark::DoNotOptimize(sums);
        benchmark::DoNotOptimize(out.data());
    }
    SetCounters(state);
}

} // namespace

BENCHMARK(BM_ForceReport)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ForceReportWarm)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FreshTextOfReportSize)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
