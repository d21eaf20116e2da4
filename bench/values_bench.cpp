// Reading the number boxes: a plain number through today's reader and
// through the box reader (the same path, so the same cost), expressions with
// units, and a whole press of the inclined throw with plain numbers and with
// an expression in each of its twelve boxes (offscreen), which must stay
// well under a frame (16 ms).
#include "bench/windowbench.h"
#include "calc/frmcalcthrow.h"
#include "core/number/numbertext.h"
#include "core/values/units.h"
#include "core/values/valuereader.h"
#include "ui/shell/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace veltrix;

const QString kPlain[] = {QStringLiteral("9.8"), QStringLiteral("0.785398163397448"),
                          QStringLiteral("1"), QStringLiteral("-2.5E-7"),
                          QStringLiteral("123456.789")};

void BM_PlainParseValue(benchmark::State &state)
{
    for (auto _ : state)
        for (const QString &text : kPlain)
            benchmark::DoNotOptimize(ParseValue(text, u'.'));
}
BENCHMARK(BM_PlainParseValue);

void BM_PlainReadBoxValue(benchmark::State &state)
{
    const Unit &unit = BoxUnit("m/s");
    for (auto _ : state)
        for (const QString &text : kPlain)
            benchmark::DoNotOptimize(ReadBoxValue(text, u'.', unit).value);
}
BENCHMARK(BM_PlainReadBoxValue);

void BM_Expression(benchmark::State &state)
{
    const QString texts[] = {QStringLiteral("72 km/h"), QStringLiteral("√(2 × 9.8 m/s^2 × 5 m)"),
                             QStringLiteral("72千米每小时"), QStringLiteral("10 N × cos 60°"),
                             QStringLiteral("1 km/min + 3 m/s")};
    const Unit &unit = BoxUnit("m/s");
    const Unit &force = BoxUnit("N");
    for (auto _ : state)
        for (const QString &text : texts)
            benchmark::DoNotOptimize(
                ReadBoxValue(text, u'.', text.contains(u'N') ? force : unit).value);
}
BENCHMARK(BM_Expression);

// The twelve boxes of the inclined throw, plain or as expressions of the
// same values.
const std::pair<const char *, const char *> kBoxes[] = {
    {"EditA", "30°"},      {"EditADegree", "(π/6) rad"}, {"EditH", "1 km - 999 m"},
    {"EditL", "100 cm"},   {"EditT", "2 × 0.5 s"},       {"EditTpeak", "1000 ms"},
    {"EditV0", "36 km/h"}, {"EditVy0", "√(25 m²/s²)"},   {"EditVyt", "(1 + 2) m/s"},
    {"EditXt", "1 米"},    {"EditVx0", "10 N·s / 2 kg"}, {"EditG", "2 × 9.8 m/s^2 / 2"},
};

void Press(benchmark::State &state, bool expressions)
{
    TFrmCalcThrow form;
    form.show();
    QApplication::processEvents();
    auto *button = form.findChild<QPushButton *>(QStringLiteral("BtnCalcL"));
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto &[edit, text] : kBoxes)
            form.findChild<QLineEdit *>(QString::fromLatin1(edit))
                ->setText(expressions ? QString::fromUtf8(text) : QStringLiteral("1"));
        state.ResumeTiming();
        button->click();
    }
}

void BM_PressPlain(benchmark::State &state)
{
    Press(state, false);
}
void BM_PressExpressions(benchmark::State &state)
{
    Press(state, true);
}
BENCHMARK(BM_PressPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressExpressions)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return veltrix::bench::RunWindowBenchmarks(argc, argv, [] {
        // A message box would wait for a click: any is a fault of the benchmark.
        ui::Application::SetBoxHook([](const ui::BoxRequest &box) {
            std::fprintf(stderr, "%s\n", qPrintable(box.text));
            std::abort();
        });
    });
}
