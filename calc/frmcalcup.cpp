#include "calc/frmcalcup.h"

#include "core/motion/moment.h"
#include "core/motion/motiongraphs.h"
#include "core/motion/motiontimes.h"
#include "core/number/ext.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {
namespace {

constexpr ui::Caption kCaptions[] = {
    {"FrmCalcUp", "计算上抛运动", "Compute to up throw sport"},
    {"GrpBox", "计算参数区", "Calculation parameter area"},
    {"EditH0", "初始高度H0(m):", "The beginning height H0(m):"},
    {"EditV0", "初始速度V0(m/s):", "Beginning Speed V0(m/s):"},
    {"EditG", "重力加速度G(m/s^2):", "Gravity acceleration G(m/s^2):"},
    {"EditT", "运动时间T(s):", "Sport Time T(s):"},
    {"EditVyt", "当前速度Vyt(m/s):", "Current speed Vyt(m/s):"},
    {"EditTpeak", "最大高度的时间Tpeak(s):", "Max Height Time Tpeak(s):"},
    {"EditYt", "当前高度Yt(m):", "Current Height Yt(m):"},
    {"EditH", "最大高度H(m):", "The biggest height H(m):"},
    {"BtnCalcH0", "用Yt/V0/T/G计算H0", "use Yt/V0/T/G calc H0", "H0 = Yt − V0·T + G·T²/2",
     "H0 = Yt − V0·T + G·T²/2 = {Yt} − {V0} × {T} + {G} × {T}² / 2"},
    {"BtnCalcV0", "用G/T/Vyt计算V0", "use G/T/Vyt calc V0", "V0 = G·T + Vyt",
     "V0 = G·T + Vyt = {G} × {T} + {Vyt}"},
    {"BtnCalcG", "用Vyt/V0/T计算G", "use Vyt/V0/T calc G", "G = (V0 − Vyt) / T",
     "G = (V0 − Vyt) / T = ({V0} − {Vyt}) / {T}"},
    {"BtnCalcT", "用Vyt/V0/G计算T", "use Vyt/V0/G calc T", "T = (V0 − Vyt) / G",
     "T = (V0 − Vyt) / G = ({V0} − {Vyt}) / {G}"},
    {"BtnCalcVyt", "用V0/G/T计算Vyt", "use V0/G/T calc Vyt", "Vyt = V0 − G·T",
     "Vyt = V0 − G·T = {V0} − {G} × {T}"},
    {"BtnCalcTpeak", "用V0/G计算Tpeak", "use V0/G calc Tpeak", "Tpeak = V0 / G",
     "Tpeak = V0 / G = {V0} / {G}"},
    {"BtnCalcYt", "用H0/V0/T/G计算Yt", "use H0/V0/T/G calc Yt", "Yt = V0·T + H0 − G·T²/2",
     "Yt = V0·T + H0 − G·T²/2 = {V0} × {T} + {H0} − {G} × {T}² / 2"},
    {"BtnCalcH", "用H0/V0/G计算H", "use H0/V0/G calc H", "H = V0² / (2·G) + H0",
     "H = V0² / (2·G) + H0 = {V0}² / (2 × {G}) + {H0}"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"BtnGraph", "图示", "Graph"},
};

} // namespace

TFrmCalcUp::TFrmCalcUp(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 440, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        const graph::UpValues values{H0, V0, G, T, Tpeak, H, Yt, KnownBoxes()};
        panel.ShowMotion(graph::UpGraph(values, language, separator), graph::UpMotion(values),
                         separator);
    });
    BindValues({{EditG, &G, "m/s^2"},
                {EditH, &H, "m"},
                {EditH0, &H0, "m"},
                {EditT, &T, "s"},
                {EditTpeak, &Tpeak, "s"},
                {EditV0, &V0, "m/s"},
                {EditVyt, &Vyt, "m/s"},
                {EditYt, &Yt, "m"}});
    ui::Connect(BtnCalcH0, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcH0Click);
    ui::Connect(BtnCalcV0, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcV0Click);
    ui::Connect(BtnCalcG, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcGClick);
    ui::Connect(BtnCalcT, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcTClick);
    ui::Connect(BtnCalcVyt, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcVytClick);
    ui::Connect(BtnCalcTpeak, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcTpeakClick);
    ui::Connect(BtnCalcYt, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcYtClick);
    ui::Connect(BtnCalcH, &QPushButton::clicked, this, &TFrmCalcUp::BtnCalcHClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues();
}

void TFrmCalcUp::InitValues()
{
    H0 = 1;
    V0 = 1;
    G = 9.8;
    T = 1;
    Vyt = 1;
    Tpeak = 1;
    Yt = 1;
    H = 1;
}

void TFrmCalcUp::FormShow()
{
    WriteEdits();
}

// The start height that puts the body at Yt after the time T.
void TFrmCalcUp::BtnCalcH0Click()
{
    Compute(BtnCalcH0, H0,
            [this] { return Store((Ext(Yt) - Ext(V0) * T) + Ext(0.5) * G * T * T); });
}

void TFrmCalcUp::BtnCalcV0Click()
{
    Compute(BtnCalcV0, V0, [this] { return Store(Ext(G) * T + Vyt); });
}

void TFrmCalcUp::BtnCalcGClick()
{
    Compute(BtnCalcG, G, [this] { return Store((Ext(V0) - Vyt) / T); });
}

// The time at which the velocity has fallen from V0 to Vyt.
void TFrmCalcUp::BtnCalcTClick()
{
    Compute(BtnCalcT, T, [this] { return Store((Ext(V0) - Vyt) / G); });
}

void TFrmCalcUp::BtnCalcVytClick()
{
    Compute(BtnCalcVyt, Vyt, [this] { return Store(Ext(V0) - Ext(G) * T); });
}

void TFrmCalcUp::BtnCalcTpeakClick()
{
    Compute(BtnCalcTpeak, Tpeak, [this] { return TopTime(V0, G); });
}

void TFrmCalcUp::BtnCalcYtClick()
{
    Compute(BtnCalcYt, Yt, [this] { return Store((Ext(V0) * T + H0) - Ext(0.5) * G * T * T); });
}

// The rise above the start point plus the start height.
void TFrmCalcUp::BtnCalcHClick()
{
    Compute(BtnCalcH, H, [this] { return Store(Ext(V0) * V0 / (Ext(2) * G) + H0); });
}

} // namespace veltrix
