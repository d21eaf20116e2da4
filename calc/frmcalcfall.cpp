#include "calc/frmcalcfall.h"

#include "core/motion/moment.h"
#include "core/motion/motiongraphs.h"
#include "core/motion/motiontimes.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {
namespace {

constexpr ui::Caption kCaptions[] = {
    {"FrmCalcFall", "计算下落运动", "Compute whereabouts sport"},
    {"GrpBox", "计算参数区", "Calculation parameter area"},
    {"EditYt", "当前下落距离Yt(m):", "Current Fall distance Yt(m):"},
    {"EditH0", "初始下落高度H0(m):", "Beginning whereabouts height H0(m):"},
    {"EditT", "下落时间T(s):", "Fall Time T(s):"},
    {"EditG", "当前重力加速度g(m/s^2):", "Gravity acceleration g(m/s^2):"},
    {"EditVt", "当前速度Vt(m/s)：", "Current speed Vt(m/s)："},
    {"BtnCalcYt", "用H0/g/T计算Yt", "use H0/g/T calc Yt", "Yt = H0 − G·T²/2",
     "Yt = H0 − G·T²/2 = {H0} − {G} × {T}² / 2"},
    {"BtnCalcH0", "用Yt/g/T计算H0", "use Yt/g/T calc H0", "H0 = G·T²/2 + Yt",
     "H0 = G·T²/2 + Yt = {G} × {T}² / 2 + {Yt}"},
    {"BtnCalcT", "用H0/g计算T", "use H0/g calc T", "T = √(2·H0 / G)",
     "T = √(2·H0 / G) = √(2 × {H0} / {G})"},
    {"BtnCalcG", "用T/H0计算g", "use T/H0 calc g", "G = 2·H0 / T²",
     "G = 2·H0 / T² = 2 × {H0} / {T}²"},
    {"BtnCalcVt", "用H0/g计算Vt", "use H0/g calc Vt", "Vt = −√(2·H0·G)",
     "Vt = −√(2·H0·G) = −√(2 × {H0} × {G})"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"BtnGraph", "图示", "Graph"},
};

} // namespace

TFrmCalcFall::TFrmCalcFall(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 440, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        const graph::FallValues values{H0, G, T, Yt, Vt, KnownBoxes()};
        panel.ShowMotion(graph::FallGraph(values, language, separator), graph::FallMotion(values),
                         separator);
    });
    BindValues({{EditG, &G, "m/s^2"},
                {EditH0, &H0, "m"},
                {EditT, &T, "s"},
                {EditVt, &Vt, "m/s"},
                {EditYt, &Yt, "m"}});
    using F = TFrmCalcFall;
    ui::Connect(BtnCalcYt, &QPushButton::clicked, this, &F::BtnCalcYtClick);
    ui::Connect(BtnCalcH0, &QPushButton::clicked, this, &F::BtnCalcH0Click);
    ui::Connect(BtnCalcT, &QPushButton::clicked, this, &F::BtnCalcTClick);
    ui::Connect(BtnCalcG, &QPushButton::clicked, this, &F::BtnCalcGClick);
    ui::Connect(BtnCalcVt, &QPushButton::clicked, this, &F::BtnCalcVtClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues();
}

void TFrmCalcFall::InitValues()
{
    Yt = 1;
    H0 = 1;
    T = 1;
    G = 9.8;
    Vt = 1;
}

void TFrmCalcFall::FormShow()
{
    WriteEdits();
}

void TFrmCalcFall::BtnCalcYtClick()
{
    Compute(BtnCalcYt, Yt, [this] { return Store(Ext(H0) - Ext(0.5) * G * T * T); });
}

void TFrmCalcFall::BtnCalcH0Click()
{
    Compute(BtnCalcH0, H0, [this] { return Store(Ext(0.5) * G * T * T + Yt); });
}

// Sqrt takes the quotient rounded to a double; a negative one shows the
// domain message and gives NaN, which is stored and shown.
void TFrmCalcFall::BtnCalcTClick()
{
    Compute(BtnCalcT, T, [this] { return FallTime(H0, G); });
}

void TFrmCalcFall::BtnCalcGClick()
{
    Compute(BtnCalcG, G, [this] { return Store(Ext(2) * H0 / (Ext(T) * T)); });
}

void TFrmCalcFall::BtnCalcVtClick()
{
    Compute(BtnCalcVt, Vt, [this] { return Store(Ext(0) - Sqrt(Ext(2) * H0 * G)); });
}

} // namespace veltrix
