#include "calc/frmcalcdec.h"

#include "core/motion/moment.h"
#include "core/motion/motiongraphs.h"
#include "core/motion/motiontimes.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "core/work/working.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {
namespace {

constexpr ui::Caption kCaptions[] = {
    {"EditA", "加速度a(m/s&2):", "Acceleration a(m/s&2):"},
    {"EditS", "运动距离S(m):", "Distance S(m):"},
    {"EditT", "运动时间T(s):", "Time T(s):"},
    {"EditV", "当前时间速度V(m/s):", "Current speed V(m/s):"},
    {"EditV0", "初始速度V0(m/s):", "Beginning speed V0(m/s):"},
    {"BtnCalcA", "用V0/T计算a", "use V0/T Calc a", "A = V0 / T", "A = V0 / T = {V0} / {T}"},
    {"BtnCalcS", "用V0/a计算S", "use V0/a Calc S", "S = V0² / (2·|A|)",
     "S = V0² / (2·|A|) = {V0}² / (2 × |{A}|)"},
    {"BtnCalcT", "用V0/a计算T", "use V0/a Calc T", "T = V0 / |A|", "T = V0 / |A| = {V0} / |{A}|"},
    {"BtnCalcV", "用V0/T/a计算V", "uuse V0/T/a Calc V", "V = V0 − |A|·T",
     "V = V0 − |A|·T = {V0} − |{A}| × {T}"},
    {"BtnCalcV0", "用T/a计算V0", "use T/a Calc V0", "V0 = |A|·T", "V0 = |A|·T = |{A}| × {T}"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"FrmCalcDec", "减速过程计算", "Decelerate a process calculation"},
    {"GrpBox", "计算参数区", "Calculation parameter area"},
    {"BtnGraph", "图示", "Graph"},
};

} // namespace

TFrmCalcDec::TFrmCalcDec(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 660, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        const graph::DecValues values{A, V0, T, V, S, KnownBoxes()};
        panel.ShowMotion(graph::DecelerationGraph(values, language, separator),
                         graph::DecelerationMotion(values), separator);
    });
    // V is written before V0, unlike the reading order.
    BindValues({{EditA, &A, "m/s^2"},
                {EditS, &S, "m"},
                {EditT, &T, "s"},
                {EditV0, &V0, "m/s"},
                {EditV, &V, "m/s"}},
               {{EditA, &A}, {EditS, &S}, {EditT, &T}, {EditV, &V}, {EditV0, &V0}});
    using F = TFrmCalcDec;
    ui::Connect(BtnCalcA, &QPushButton::clicked, this, &F::BtnCalcAClick);
    ui::Connect(BtnCalcV0, &QPushButton::clicked, this, &F::BtnCalcV0Click);
    ui::Connect(BtnCalcT, &QPushButton::clicked, this, &F::BtnCalcTClick);
    ui::Connect(BtnCalcV, &QPushButton::clicked, this, &F::BtnCalcVClick);
    ui::Connect(BtnCalcS, &QPushButton::clicked, this, &F::BtnCalcSClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues();
}

void TFrmCalcDec::InitValues()
{
    A = 1;
    V = 1;
    V0 = 1;
    T = 1;
    S = 1;
}

void TFrmCalcDec::FormShow()
{
    WriteEdits();
}

// T is the time until standstill here and in BtnCalcV0Click.
void TFrmCalcDec::BtnCalcAClick()
{
    Compute(BtnCalcA, A, [this] { return Store(Ext(V0) / T); });
}

void TFrmCalcDec::BtnCalcV0Click()
{
    Braking(BtnCalcV0, V0, [this](double a) { return Store(Ext(a) * T); });
}

void TFrmCalcDec::BtnCalcTClick()
{
    Braking(BtnCalcT, T, [this](double a) { return StandstillTime(V0, a); });
}

void TFrmCalcDec::BtnCalcVClick()
{
    Braking(BtnCalcV, V, [this](double a) { return Store(Ext(V0) - Ext(a) * T); });
}

void TFrmCalcDec::BtnCalcSClick()
{
    Braking(BtnCalcS, S, [this](double a) { return Store(Ext(V0) * V0 / (Ext(a) * 2)); });
}

// Books write braking with a minus ("a = −5 m/s²"): the box keeps what was
// typed, and the working says once how it was read.
void TFrmCalcDec::Braking(const QAbstractButton *button, double &target,
                          const std::function<double(double a)> &formula)
{
    Press(button, [&](Working &working) {
        ReadEdits();
        if (A < 0) {
            const QString typed = QStringLiteral("A = ") +
                                  working.Number(A, WorkingPrecision(u"A")) +
                                  QStringLiteral(" m/s²");
            const QString size =
                working.Number(Abs(A), WorkingPrecision(u"A")) + QStringLiteral(" m/s²");
            working.Note({typed + QStringLiteral(" 读作减速度 ") + size,
                          typed + QStringLiteral(" is read as a deceleration of ") + size});
        }
        working.Step(0);
        SetResult(working, target, formula(Abs(A)));
        WriteEdits();
    });
}

} // namespace veltrix
