#include "calc/frmcalcacc.h"

#include "core/motion/moment.h"
#include "core/motion/motiongraphs.h"
#include "core/number/ext.h"
#include "core/work/working.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {
namespace {

constexpr ui::Caption kCaptions[] = {
    {"EditA", "加速度a(m/s^2):", "Acceleration a(m/s^2):"},
    {"EditT", "运动时间T(s):", "Time T(s):"},
    {"EditV", "当前速度V(m/s):", "Current Speed V(m/s):"},
    {"EditV0", "初速度V0(m/s):", "Early speed V0(m/s):"},
    {"EditX0", "初始位置X0(m):", "The start position X0(m):"},
    {"EditXt", "当前位置Xt(m):", "Current position Xt(m):"},
    {"BtnCalcA", "用T/V/V0计算a", "use T/V/V0 Calc a", "A = (V − V0) / T;  V = V0 ⇒ A = 0",
     "V = V0[，所以|, so] A = 0\nA = (V − V0) / T = ({V} − {V0}) / {T}"},
    {"BtnCalcT", "用V/V0/A计算T", "use V/V0/A Calc T", "T = (V − V0) / A;  V = V0 ⇒ T = 0",
     "V = V0[，所以|, so] T = 0\nT = (V − V0) / A = ({V} − {V0}) / {A}"},
    {"BtnCalcV", "用V0/T/a计算V", "use V0/T/a Calc V", "V = V0 + A·T",
     "V = V0 + A·T = {V0} + {A} × {T}"},
    {"BtnCalcV0", "用T/V/a计算V0", "use T/V/a Calc V0", "V0 = V − A·T",
     "V0 = V − A·T = {V} − {A} × {T}"},
    {"BtnCalcX0", "用Xt/a/T/V0计算X0", "use Xt/a/T/V0 Calc X0", "X0 = Xt − A·T²/2 − V0·T",
     "X0 = Xt − A·T²/2 − V0·T = {Xt} − {A} × {T}² / 2 − {V0} × {T}"},
    {"BtnCalcXt", "用a/t/V0/X0计算Xt", "use a/t/V0/X0Calc Xt", "Xt = X0 + V0·T + A·T²/2",
     "Xt = X0 + V0·T + A·T²/2 = {X0} + {V0} × {T} + {A} × {T}² / 2"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"FrmCalcAcc", "计算加速过程", "Compute acceleration process"},
    {"BtnGraph", "图示", "Graph"},
};

} // namespace

TFrmCalcAcc::TFrmCalcAcc(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 660, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        const graph::AccValues values{A, V0, T, X0, V, Xt, KnownBoxes()};
        panel.ShowMotion(graph::AccelerationGraph(values, language, separator),
                         graph::AccelerationMotion(values), separator);
    });
    BindValues({{EditA, &A, "m/s^2"},
                {EditT, &T, "s"},
                {EditX0, &X0, "m"},
                {EditXt, &Xt, "m"},
                {EditV0, &V0, "m/s"},
                {EditV, &V, "m/s"}});
    using F = TFrmCalcAcc;
    ui::Connect(BtnCalcA, &QPushButton::clicked, this, &F::BtnCalcAClick);
    ui::Connect(BtnCalcV0, &QPushButton::clicked, this, &F::BtnCalcV0Click);
    ui::Connect(BtnCalcT, &QPushButton::clicked, this, &F::BtnCalcTClick);
    ui::Connect(BtnCalcX0, &QPushButton::clicked, this, &F::BtnCalcX0Click);
    ui::Connect(BtnCalcV, &QPushButton::clicked, this, &F::BtnCalcVClick);
    ui::Connect(BtnCalcXt, &QPushButton::clicked, this, &F::BtnCalcXtClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues();
}

void TFrmCalcAcc::InitValues()
{
    A = 1;
    T = 1;
    V0 = 1;
    V = 1;
    X0 = 1;
    Xt = 1;
}

void TFrmCalcAcc::FormShow()
{
    WriteEdits();
}

// Equal velocities mean no acceleration, whatever the time (even zero).
void TFrmCalcAcc::BtnCalcAClick()
{
    Press(BtnCalcA, [this](Working &w) {
        ReadEdits();
        const Ext dv = Ext(V) - V0;
        if (dv == Ext(0)) {
            w.Step(0);
            SetDerived(A, 0, Precision::Exact());
        } else {
            w.Step(1);
            SetResult(w, A, Store(dv / T));
        }
        WriteEdits();
    });
}

void TFrmCalcAcc::BtnCalcV0Click()
{
    Compute(BtnCalcV0, V0, [this] { return Store(Ext(V) - Ext(A) * T); });
}

// Equal velocities take no time, whatever the acceleration; a change of
// velocity without acceleration is refused with a message, and the boxes keep
// what was typed.
void TFrmCalcAcc::BtnCalcTClick()
{
    Press(BtnCalcT, [this](Working &w) {
        ReadEdits();
        const Ext dv = Ext(V) - V0;
        if (dv == Ext(0)) {
            w.Step(0);
            SetDerived(T, 0, Precision::Exact());
        } else if (A == 0) {
            const QString message =
                QStringLiteral("计算时间的时候加速度不能为0！Can not Allow T = 0 !");
            w.Step(1);
            w.Fault(message);
            ui::Application::MessageBox(
                {message, QStringLiteral("系统提示System Info"), ui::BoxIcon::None});
            return;
        } else {
            w.Step(1);
            SetResult(w, T, Store(dv / A));
        }
        WriteEdits();
    });
}

void TFrmCalcAcc::BtnCalcX0Click()
{
    Compute(BtnCalcX0, X0, [this] { return Store(Ext(Xt) - Ext(0.5) * A * T * T - Ext(V0) * T); });
}

void TFrmCalcAcc::BtnCalcVClick()
{
    Compute(BtnCalcV, V, [this] { return Store(Ext(A) * T + V0); });
}

void TFrmCalcAcc::BtnCalcXtClick()
{
    Compute(BtnCalcXt, Xt, [this] { return Store(Ext(0.5) * A * T * T + Ext(V0) * T + X0); });
}

} // namespace veltrix
