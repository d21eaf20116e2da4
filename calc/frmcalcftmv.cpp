#include "calc/frmcalcftmv.h"

#include "core/ext.h"
#include "ui/captiontable.h"
#include "ui/guard.h"

namespace veltrix {

namespace {

// The Chinese title differs from the one the dialog opens with.
constexpr ui::Caption kCaptions[] = {
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"GrpBox", "计算参数区", "Calculation parameter area"},
    {"BtnCalcF", "用M/V/T计算F", "use M/V/T calc F", "F = M·V / T"},
    {"BtnCalcT", "用F/M/V计算T", "use F/M/V calc T", "T = M·V / F"},
    {"BtnCalcM", "用F/T/V计算M", "use F/T/V calc M", "M = F·T / V"},
    {"BtnCalcV", "用F/T/M计算V", "use F/T/M calc V", "V = F·T / M"},
    {"BtnCalcP", "用M/V计算P", "use M/V Calc P", "P = M·V"},
    {"EditF", "力F(N):", "Force F(N):"},
    {"EditT", "时间T(s):", "Time T(s):"},
    {"EditM", "质量M(kg):", "Mass M(kg):"},
    {"EditV", "速度V(m/s):", "Speed V(m/s):"},
    {"EditP", "动量/冲量P(N*s)(kg*s/m):", "Momentum/Blunt quantityP(N*s)(kg*s/m):"},
    {"FrmCalcFtMv", "计算动量与冲量", "Compute momentum with blunt quantity"},
};

} // namespace

TFrmCalcFtMv::TFrmCalcFtMv(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    BindValues({{EditF, &F}, {EditT, &T}, {EditM, &M}, {EditV, &V}, {EditP, &P}});
    using W = TFrmCalcFtMv;
    ui::Connect(BtnCalcF, &QPushButton::clicked, this, &W::BtnCalcFClick);
    ui::Connect(BtnCalcT, &QPushButton::clicked, this, &W::BtnCalcTClick);
    ui::Connect(BtnCalcM, &QPushButton::clicked, this, &W::BtnCalcMClick);
    ui::Connect(BtnCalcV, &QPushButton::clicked, this, &W::BtnCalcVClick);
    ui::Connect(BtnCalcP, &QPushButton::clicked, this, &W::BtnCalcPClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues();
}

void TFrmCalcFtMv::InitValues()
{
    F = 1;
    T = 1;
    M = 1;
    V = 1;
    P = 1;
}

void TFrmCalcFtMv::FormShow()
{
    WriteEdits();
}

void TFrmCalcFtMv::BtnCalcFClick()
{
    ReadEdits();
    F = Store(Ext(M) * V / T);
    WriteEdits();
}

void TFrmCalcFtMv::BtnCalcTClick()
{
    ReadEdits();
    T = Store(Ext(M) * V / F);
    WriteEdits();
}

void TFrmCalcFtMv::BtnCalcMClick()
{
    ReadEdits();
    M = Store(Ext(F) * T / V);
    WriteEdits();
}

void TFrmCalcFtMv::BtnCalcVClick()
{
    ReadEdits();
    V = Store(Ext(F) * T / M);
    WriteEdits();
}

void TFrmCalcFtMv::BtnCalcPClick()
{
    ReadEdits();
    P = Store(Ext(M) * V);
    WriteEdits();
}

} // namespace veltrix
