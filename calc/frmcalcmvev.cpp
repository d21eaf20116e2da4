#include "calc/frmcalcmvev.h"

#include "core/motion/yundongxue.h"
#include "core/number/ext.h"
#include "core/pictures/bodypictures.h"
#include "core/work/working.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {

namespace {

// GroupBox1 keeps "计算区" in both languages.
constexpr ui::Caption kCaptions[] = {
    {"BtnCalcEv", "根据动量p和速度v计算动能Ev", "Compute Ev base p and v", "Ev = 0.5·P·v",
     "Ev = 0.5·P·v = 0.5 × {P} × {V}"},
    {"BtnCalcM", "根据速度v和动量P计算质量m", "Compute m base v and p", "m = P / v",
     "m = P / v = {P} / {V}"},
    {"BtnCalcP", "根据质量m和速度v计算动量P/动能Ev", "Compute P/Ev base m and v",
     "P = m·v,  Ev = 0.5·m·v²", "P = m·v = {M} × {V}\nEv = 0.5·m·v² = 0.5 × {M} × {V}²"},
    {"BtnCalcV", "根据质量m和动量P计算速度v", "Copute v base m and P", "v = P / m",
     "v = P / m = {P} / {M}"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"BtnGraph", "图示", "Graph"},
    {"EditM", "质量m（kg）：", "Mass m（kg）："},
    {"EditV", "速度v（m/s）：", "Speed v（m/s）："},
    {"EditP", "动量P（N*s）：", "Momentum P（N*s）："},
    {"EditEv", "动能Ev（J）：", "Kinetic energy Ev（J）："},
    {"FrmCalcMVEv", "质量、速度、动能和动量的计算", "Compute Mass/Speed/Momentum/Kinetic energy"},
};

} // namespace

TFrmCalcMVEv::TFrmCalcMVEv(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GroupBox1, 400, [this](ui::GraphPanel &panel, UiLanguage language) {
        panel.ShowPicture(graph::MomentumPicture({M, V, P, Ev, KnownBoxes()}, ReadAll(), language,
                                                 ui::Application::DecimalSeparator()));
    });
    BindValues({{EditM, &M, "kg"}, {EditV, &V, "m/s"}, {EditP, &P, "N·s"}, {EditEv, &Ev, "J"}});
    using F = TFrmCalcMVEv;
    ui::Connect(BtnCalcM, &QPushButton::clicked, this, &F::BtnCalcMClick);
    ui::Connect(BtnCalcV, &QPushButton::clicked, this, &F::BtnCalcVClick);
    ui::Connect(BtnCalcP, &QPushButton::clicked, this, &F::BtnCalcPClick);
    ui::Connect(BtnCalcEv, &QPushButton::clicked, this, &F::BtnCalcEvClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
}

void TFrmCalcMVEv::BtnCalcMClick()
{
    Compute(BtnCalcM, M, [this] {
        double m = 0;
        CalcM(P, V, m);
        return m;
    });
}

void TFrmCalcMVEv::BtnCalcVClick()
{
    Compute(BtnCalcV, V, [this] {
        double v = 0;
        CalcV(M, P, v);
        return v;
    });
}

// Both results come from the M and V just read; they are stored together, so
// an overflowing Ev leaves P as read too.
void TFrmCalcMVEv::BtnCalcPClick()
{
    Press(BtnCalcP, [this](Working &w) {
        ReadEdits();
        w.Step(0);
        const double p = CalcP(M, V);
        w.Result(p, UnitOf(P));
        const Precision ofP = w.ResultPrecision();
        w.Step(1);
        const double ev = CalcEv(M, V);
        w.Result(ev, UnitOf(Ev));
        SetDerived(P, p, ofP);
        SetDerived(Ev, ev, w.ResultPrecision());
        WriteEdits();
    });
}

// Half the momentum times the velocity; it equals the energy from M and V
// only while P = M * V.
void TFrmCalcMVEv::BtnCalcEvClick()
{
    Compute(BtnCalcEv, Ev, [this] { return Store(Ext(P) * 0.5 * V); });
}

} // namespace veltrix
