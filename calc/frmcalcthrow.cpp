#include "calc/frmcalcthrow.h"

#include "core/motion/moment.h"
#include "core/motion/motiongraphs.h"
#include "core/motion/motiontimes.h"
#include "core/number/degreetrig.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "core/work/working.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {
namespace {

// BtnCalcT opens with a small g ("用Vy0/g计算T"); the Chinese texts write G.
constexpr ui::Caption kCaptions[] = {
    {"FrmCalcThrow", "计算斜抛运动", "Compute inclined throw sport"},
    {"GrpBox", "计算参数区", "Calculation parameter area"},
    {"EditV0", "初速度V0(m/s):", "Beginning speedV0(m/s):"},
    {"EditADegree", "抛射角度ADegre(角度):", "Throw Angle ADegree(Degree):"},
    {"EditA", "抛射角度A(rad):", "Throw Angle  A(rad):"},
    {"EditT", "运动时间T(s):", "Sport timeT(s):"},
    {"EditG", "重力加速度G(m/s^2):", "Gravity acceleration G(m/s^2):"},
    {"EditVx0", "X轴初速度Vx0(m/s):", "X Beginning speed Vx0(m/s):"},
    {"EditVy0", "Y轴初速度Vy0(m/s):", "Y Beginning speed Vy0(m/s):"},
    {"EditXt", "X轴运动距离Xt(m):", "X sport distance Xt(m):"},
    {"EditVyt", "Y轴运动速度Vyt(m/s):", "Y sport distance Vyt(m/s):"},
    {"EditTpeak", "到达巅峰时间Tpeak(s):", "Max Height time Tpeak(s):"},
    {"EditH", "最大高度H(m):", "Max Height H(m):"},
    {"EditL", "抛射水平距离L(m):", "Thow X distance L(m):"},
    {"BtnCalcV0", "用Vx0/Vy0计算V0", "use Vx0/Vy0 calc V0", "V0 = √(Vx0² + Vy0²)",
     "V0 = √(Vx0² + Vy0²) = √({Vx0}² + {Vy0}²)"},
    {"BtnCalcADegree", "用A计算ADegree", "use A calc ADegree", "ADegree = A·180 / π",
     "ADegree = A·180 / π = {A} × 180 / π"},
    {"BtnCalcA", "用ADegree计算A", "use ADegree calc A", "A = ADegree·π / 180",
     "A = ADegree·π / 180 = {ADegree} × π / 180"},
    {"BtnCalcT", "用Vy0/G计算T", "use Vy0/G calc T", "T = 2·Vy0 / G",
     "T = 2·Vy0 / G = 2 × {Vy0} / {G}"},
    {"BtnCalcG", "用T/Vy0计算G", "use T/Vy0 calc G", "G = 2·Vy0 / T",
     "G = 2·Vy0 / T = 2 × {Vy0} / {T}"},
    {"BtnCalcVx0", "用V0/A计算Vx0", "use V0/A calc Vx0", "Vx0 = V0·cos A",
     "Vx0 = V0·cos A = {V0} × cos({A})\nVx0 = V0·cos A = {V0} × cos({ADegree}°)"},
    {"BtnCalcVy0", "用V0/A计算Vy0", "use V0/A calc Vy0", "Vy0 = V0·sin A",
     "Vy0 = V0·sin A = {V0} × sin({A})\nVy0 = V0·sin A = {V0} × sin({ADegree}°)"},
    {"BtnCalcXt", "用Vx0/T计算Xt", "use Vx0/T calc Xt", "Xt = Vx0·T", "Xt = Vx0·T = {Vx0} × {T}"},
    {"BtnCalcVyt", "用Vy0/G/T计算Vyt", "use Vy0/G/T calc Vyt", "Vyt = Vy0 − G·T",
     "Vyt = Vy0 − G·T = {Vy0} − {G} × {T}"},
    {"BtnCalcTpeak", "用V0/A/G计算Tpeak", "use V0/A/G calc Tpeak", "Tpeak = V0·sin A / G",
     "Tpeak = V0·sin A / G = {V0} × sin({A}) / {G}\n"
     "Tpeak = V0·sin A / G = {V0} × sin({ADegree}°) / {G}"},
    {"BtnCalcH", "用V0/A/G计算H", "use V0/A/G calc H", "H = V0²·sin²A / (2·G)",
     "H = V0²·sin²A / (2·G) = {V0}² × sin²({A}) / (2 × {G})\n"
     "H = V0²·sin²A / (2·G) = {V0}² × sin²({ADegree}°) / (2 × {G})"},
    {"BtnCalcL", "用V0/A/G计算L", "use V0/A/G calc L", "L = V0²·sin 2A / G",
     "L = V0²·sin 2A / G = {V0}² × sin(2 × {A}) / {G}\n"
     "L = V0²·sin 2A / G = {V0}² × sin(2 × {ADegree}°) / {G}"},
    {"BtnChinese", "中文界面", "Chinese"},
    {"BtnEnglish", "英文界面", "English"},
    {"BtnClose", "关闭&Close", "&Close"},
    {"BtnGraph", "图示", "Graph"},
};

// Degrees to radians: degrees * pi * (1/180), pi being the double nearest pi.
double Radians(double degrees)
{
    return Store(Ext(degrees) * kPi * kOneOver180);
}

// The functions of the angle of a press, each rounded to double as the
// formulas take it: from the degrees where given (sin 30° is 0.5, cos 90° is
// 0), else from the radians, 2A rounded to double on its way into the sine.
double Sine(double radians, std::optional<double> degrees)
{
    return degrees ? static_cast<double>(SinDegrees(*degrees)) : Sin(radians);
}

double Cosine(double radians, std::optional<double> degrees)
{
    return degrees ? static_cast<double>(CosDegrees(*degrees)) : Cos(radians);
}

double SineOfTwice(double radians, std::optional<double> degrees)
{
    return degrees ? static_cast<double>(SinDegrees(2.0L * *degrees)) : Sin(Ext(2) * radians);
}

} // namespace

TFrmCalcThrow::TFrmCalcThrow(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 440, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        const graph::ThrowValues values{
            V0,          A, G, T,
            Xt,          L, H, LabelledInDegrees(A) ? std::optional(ADegree) : std::nullopt,
            KnownBoxes()};
        panel.ShowMotion(graph::ThrowGraph(values, language, separator), graph::ThrowMotion(values),
                         separator);
    });
    BindValues({{EditA, &A, "rad"},
                {EditADegree, &ADegree, "°"},
                {EditH, &H, "m"},
                {EditL, &L, "m"},
                {EditT, &T, "s"},
                {EditTpeak, &Tpeak, "s"},
                {EditV0, &V0, "m/s"},
                {EditVy0, &Vy0, "m/s"},
                {EditVyt, &Vyt, "m/s"},
                {EditXt, &Xt, "m"},
                {EditVx0, &Vx0, "m/s"},
                {EditG, &G, "m/s^2"}});
    PairAngles({{"ADegree", "A"}});
    ui::Connect(BtnCalcV0, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcV0Click);
    ui::Connect(BtnCalcADegree, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcADegreeClick);
    ui::Connect(BtnCalcA, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcAClick);
    ui::Connect(BtnCalcT, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcTClick);
    ui::Connect(BtnCalcG, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcGClick);
    ui::Connect(BtnCalcVx0, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcVx0Click);
    ui::Connect(BtnCalcVy0, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcVy0Click);
    ui::Connect(BtnCalcXt, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcXtClick);
    ui::Connect(BtnCalcVyt, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcVytClick);
    ui::Connect(BtnCalcTpeak, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcTpeakClick);
    ui::Connect(BtnCalcH, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcHClick);
    ui::Connect(BtnCalcL, &QPushButton::clicked, this, &TFrmCalcThrow::BtnCalcLClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues();
}

void TFrmCalcThrow::InitValues()
{
    V0 = 1;
    ADegree = 45;
    A = Radians(ADegree); // as BtnCalcA computes it
    T = 1;
    G = 9.8;
    Vx0 = 1;
    Vy0 = 1;
    Xt = 1;
    Vyt = 1;
    Tpeak = 1;
    H = 1;
    L = 1;
}

void TFrmCalcThrow::FormShow()
{
    WriteEdits();
}

// The sum of squares is rounded to double on its way into the square root.
void TFrmCalcThrow::BtnCalcV0Click()
{
    Compute(BtnCalcV0, V0, [this] { return Sqrt(Ext(Vx0) * Vx0 + Ext(Vy0) * Vy0); });
}

void TFrmCalcThrow::BtnCalcADegreeClick()
{
    Compute(BtnCalcADegree, ADegree, [this] { return Store(RadiansToDegrees(A)); });
}

void TFrmCalcThrow::BtnCalcAClick()
{
    Compute(BtnCalcA, A, [this] { return Radians(ADegree); });
}

// The whole flight back to the launch level: twice the time to the top.
void TFrmCalcThrow::BtnCalcTClick()
{
    Compute(BtnCalcT, T, [this] { return FlightTime(Vy0, G); });
}

void TFrmCalcThrow::BtnCalcGClick()
{
    Compute(BtnCalcG, G, [this] { return Store(Ext(2) * Vy0 / T); });
}

void TFrmCalcThrow::BtnCalcVx0Click()
{
    WithAngle(BtnCalcVx0, Vx0,
              [this](std::optional<double> d) { return Store(Ext(Cosine(A, d)) * V0); });
}

void TFrmCalcThrow::BtnCalcVy0Click()
{
    WithAngle(BtnCalcVy0, Vy0,
              [this](std::optional<double> d) { return Store(Ext(Sine(A, d)) * V0); });
}

void TFrmCalcThrow::BtnCalcXtClick()
{
    Compute(BtnCalcXt, Xt, [this] { return Store(Ext(Vx0) * T); });
}

void TFrmCalcThrow::BtnCalcVytClick()
{
    Compute(BtnCalcVyt, Vyt, [this] { return Store(Ext(Vy0) - Ext(G) * T); });
}

// From the speed and the angle, not from Vy0.
void TFrmCalcThrow::BtnCalcTpeakClick()
{
    WithAngle(BtnCalcTpeak, Tpeak,
              [this](std::optional<double> d) { return Store(Ext(Sine(A, d)) * V0 / G); });
}

// sin(A) * V0^2 * sin(A) / (2G), the first product kept extended.
void TFrmCalcThrow::BtnCalcHClick()
{
    WithAngle(BtnCalcH, H, [this](std::optional<double> d) {
        return Store(Ext(Sine(A, d)) * (Ext(V0) * V0) * Sine(A, d) / (Ext(2) * G));
    });
}

// sin(2A) * V0^2 / G; from radians, an angle half as large as the sine's
// limit already gives NaN here.
void TFrmCalcThrow::BtnCalcLClick()
{
    WithAngle(BtnCalcL, L, [this](std::optional<double> d) {
        return Store(Ext(SineOfTwice(A, d)) * (Ext(V0) * V0) / G);
    });
}

// The angle the user typed last: ADegree (the template's second step), with
// A written to match, or A (its first).
void TFrmCalcThrow::WithAngle(const QAbstractButton *button, double &target,
                              const std::function<double(std::optional<double> degrees)> &formula)
{
    Press(button, [&](Working &working) {
        ReadEdits();
        const bool degrees = InDegrees(A);
        working.Step(degrees ? 1 : 0);
        SetResult(working, target, formula(degrees ? std::optional(ADegree) : std::nullopt));
        if (degrees)
            MatchRadians(A);
        WriteEdits();
    });
}

} // namespace veltrix
