#include "calc/frmcalcftmv.h"

#include "core/number/ext.h"
#include "core/pictures/bodypictures.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {

namespace {

// The Chinese title differs from the one the dialog opens with.
constexpr ui::Caption kCaptions[] = {
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"BtnGraph", "图示", "Graph"},
    {"GrpBox", "计算参数区", "Calculation parameter area"},
    {"BtnCalcF", "用M/V/T计算F", "use M/V/T calc F", "F = M·V / T",
     "F = M·V / T = {M} × {V} / {T}"},
    {"BtnCalcT", "用F/M/V计算T", "use F/M/V calc T", "T = M·V / F",
     "T = M·V / F = {M} × {V} / {F}"},
    {"BtnCalcM", "用F/T/V计算M", "use F/T/V calc M", "M = F·T / V",
     "M = F·T / V = {F} × {T} / {V}"},
    {"BtnCalcV", "用F/T/M计算V", "use F/T/M calc V", "V = F·T / M",
     "V = F·T / M = {F} × {T} / {M}"},
    {"BtnCalcP", "用M/V计算P", "use M/V Calc P", "P = M·V", "P = M·V = {M} × {V}"},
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
    SetUpGraph(GrpBox, 400, [this](ui::GraphPanel &panel, UiLanguage language) {
        panel.ShowPicture(graph::ImpulsePicture({F, T, M, V, P, KnownBoxes()}, language,
                                                ui::Application::DecimalSeparator()));
    });
    BindValues({{EditF, &F, "N"},
                {EditT, &T, "s"},
                {EditM, &M, "kg"},
                {EditV, &V, "m/s"},
                {EditP, &P, "N·s"}});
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
    Compute(BtnCalcF, F, [this] { return Store(Ext(M) * V / T); });
}

void TFrmCalcFtMv::BtnCalcTClick()
{
    Compute(BtnCalcT, T, [this] { return Store(Ext(M) * V / F); });
}

void TFrmCalcFtMv::BtnCalcMClick()
{
    Compute(BtnCalcM, M, [this] { return Store(Ext(F) * T / V); });
}

void TFrmCalcFtMv::BtnCalcVClick()
{
    Compute(BtnCalcV, V, [this] { return Store(Ext(F) * T / M); });
}

void TFrmCalcFtMv::BtnCalcPClick()
{
    Compute(BtnCalcP, P, [this] { return Store(Ext(M) * V); });
}

} // namespace veltrix
