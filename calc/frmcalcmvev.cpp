#include "calc/frmcalcmvev.h"

#include "core/ext.h"
#include "core/yundongxue.h"
#include "ui/captiontable.h"
#include "ui/guard.h"

namespace veltrix {

namespace {

// GroupBox1 keeps "计算区" in both languages.
constexpr ui::Caption kCaptions[] = {
    {"BtnCalcEv", "根据动量p和速度v计算动能Ev", "Compute Ev base p and v", "Ev = 0.5·P·v"},
    {"BtnCalcM", "根据速度v和动量P计算质量m", "Compute m base v and p", "m = P / v"},
    {"BtnCalcP", "根据质量m和速度v计算动量P/动能Ev", "Compute P/Ev base m and v",
     "P = m·v,  Ev = 0.5·m·v²"},
    {"BtnCalcV", "根据质量m和动量P计算速度v", "Copute v base m and P", "v = P / m"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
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
    BindValues({{EditM, &M}, {EditV, &V}, {EditP, &P}, {EditEv, &Ev}});
    using F = TFrmCalcMVEv;
    ui::Connect(BtnCalcM, &QPushButton::clicked, this, &F::BtnCalcMClick);
    ui::Connect(BtnCalcV, &QPushButton::clicked, this, &F::BtnCalcVClick);
    ui::Connect(BtnCalcP, &QPushButton::clicked, this, &F::BtnCalcPClick);
    ui::Connect(BtnCalcEv, &QPushButton::clicked, this, &F::BtnCalcEvClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
}

void TFrmCalcMVEv::BtnCalcMClick()
{
    ReadEdits();
    CalcM(P, V, M);
    WriteEdits();
}

void TFrmCalcMVEv::BtnCalcVClick()
{
    ReadEdits();
    CalcV(M, P, V);
    WriteEdits();
}

// Both results come from the M and V just read; they are stored together, so
// an overflowing Ev leaves P as read too.
void TFrmCalcMVEv::BtnCalcPClick()
{
    ReadEdits();
    double p = 0;
    double ev = 0;
    CalcPEv(M, V, p, ev);
    P = p;
    Ev = ev;
    WriteEdits();
}

// Half the momentum times the velocity; it equals the energy from M and V
// only while P = M * V.
void TFrmCalcMVEv::BtnCalcEvClick()
{
    ReadEdits();
    Ev = Store(Ext(P) * 0.5 * V);
    WriteEdits();
}

} // namespace veltrix
