#include "calc/frmcalc3dforce.h"

#include "core/number/degreetrig.h"
#include "core/number/ext.h"
#include "core/number/mathfn.h"
#include "core/pictures/vectorpicture.h"
#include "core/work/working.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

namespace veltrix {

namespace {

// The title, the language buttons and the close button keep the texts of
// the .ui file in both languages.
constexpr ui::Caption kCaptions[] = {
    {"EditFX", "X轴的分力Fx(N):", "Calc Fx with X Axis(N):"},
    {"EditFY", "Y轴的分力Fy(N):", "Calc Fy with Y Axis(N):"},
    {"EditFZ", "Z轴的分力Fz(N):", "Calc Fz with Z Axis(N):"},
    {"EditAngleXY", "力在XY轴上的夹角AngleXY(rad):", "Calc AngleXY with X and Y Axis(rad):"},
    {"EditAngleXZ", "力在XZ轴上的夹角AngleXZ(rad):", "Calc AngleXZ with X and Z Axis(rad):"},
    {"EditAngleTotal", "力在XYZ的空间夹角AngleTotal(rad):", "Calc AngleTotal with XYZ Axis(rad):"},
    {"EditAngleXYDegree",
     "力在XY轴上的夹角AngleXY(Degree):", "Calc AngleXY with X and Y Axis(Degree):"},
    {"EditAngleXZDegree",
     "力在XZ轴上的夹角AngleXZ(Degree):", "Calc AngleXZ with X and Z Axis(Degree):"},
    {"EditAngleXYZDegree",
     "力在XYZ的空间夹角AngleTotal(Degree):", "Calc AngleTotal with XYZ Axis(Degree):"},
    {"EditTotalF", "合力F的大小F(N):", "Calc total F(N):"},
    {"GrpBox", "计算区", "Calc Area"},
    {"BtnCalcFx", "用F和AngleXYZ/AngleXY计算Fx", "Calc Fx With AngleXY/XYZ and F",
     "Fx = F·cos(AngleTotal)·cos(AngleXY)",
     "t = cos(AngleTotal)·F = cos({AngleTotal}) × {TotalF}\nFx = cos(AngleXY)·t = cos({AngleXY}) × "
     "{t}\nt = cos(AngleTotal)·F = cos({AngleXYZDegree}°) × {TotalF}\nFx = cos(AngleXY)·t = "
     "cos({AngleXYDegree}°) × {t}"},
    {"BtnCalcFy", "用F和AngleXY/XYZ计算Fy", "Calc Fy With AngleXY/XYZ and F",
     "Fy = F·cos(AngleTotal)·sin(AngleXY)",
     "t = cos(AngleTotal)·F = cos({AngleTotal}) × {TotalF}\nFy = sin(AngleXY)·t = sin({AngleXY}) × "
     "{t}\nt = cos(AngleTotal)·F = cos({AngleXYZDegree}°) × {TotalF}\nFy = sin(AngleXY)·t = "
     "sin({AngleXYDegree}°) × {t}"},
    {"BtnCalcFz", "用F和AngleXZ/XYZ计算Fz", "Calc Fz With AngleXZ/XYZ and F",
     "Fz = F·sin(AngleTotal)",
     "Fz = sin(AngleTotal)·F = sin({AngleTotal}) × {TotalF}\nFz = sin(AngleTotal)·F = "
     "sin({AngleXYZDegree}°) × {TotalF}"},
    {"BtnCalcAngleXY", "用Fx和Fy计算AngleXY(rad)", "Calc AngleXY With Fx/Fy",
     "AngleXY = arctan(Fy / Fx)", "AngleXY = arctan(Fy / Fx) = arctan({FY} / {FX})"},
    {"BtnCalcAngleXZ", "用Fx和Fz计算AngleXZ(rad)", "Calc AngleXZ With Fx/Fz",
     "AngleXZ = arctan(Fz / Fx)", "AngleXZ = arctan(Fz / Fx) = arctan({FZ} / {FX})"},
    {"BtnCalcAngleXYZ", "用Fx、Fy和Fzj计算AngleXYZ(rad)", "Calc AngleXYZ With Fx/Fy/Fz",
     "AngleTotal = arcsin(Fz / √(Fx² + Fy² + Fz²))",
     "r = √(Fx² + Fy² + Fz²) = √({FX}² + {FY}² + {FZ}²)\nAngleTotal = arcsin(Fz / r) = arcsin({FZ} "
     "/ {r})"},
    {"BtnCalcF", "用Fx、Fy和Fz计算F", "Calc F With Fx/Fy/Fz", "F = √(Fx² + Fy² + Fz²)",
     "F = √(Fx² + Fy² + Fz²) = √({FX}² + {FY}² + {FZ}²)"},
    {"BtnCalcAngleXYDegree", "AngleXY(rad)计算AngleXY(Degree)", "AngleXY(Degree) From AngleXY(rad)",
     "AngleXY(Degree) = AngleXY·180 / π",
     "AngleXY(Degree) = AngleXY·180 / π = {AngleXY} × 180 / π"},
    {"BtnCalcAngleXZDegree", "AngleXZ(rad)计算AngleXZ(Degree)", "AngleXZ(Degree) From AngleXZ(rad)",
     "AngleXZ(Degree) = AngleXZ·180 / π",
     "AngleXZ(Degree) = AngleXZ·180 / π = {AngleXZ} × 180 / π"},
    {"BtnCalcAngleXYZDegree", "AngleXYZ(rad)计算AngleXYZ(Degree)",
     "AngleXYZ(Degree) From AngleXYZ(rad)", "AngleTotal(Degree) = AngleTotal·180 / π",
     "AngleTotal(Degree) = AngleTotal·180 / π = {AngleTotal} × 180 / π"},
    {"BtnGraph", "图示", "Graph"},
};

} // namespace

TFrmCalc3DForce::TFrmCalc3DForce(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 480, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        // An angle is labelled in degrees unless typed in radians.
        auto typed = [this](const double &radians, double degrees) {
            return LabelledInDegrees(radians) ? std::optional(degrees) : std::nullopt;
        };
        panel.ShowPicture(graph::Force3DPicture({FX, FY, FZ, TotalF, AngleXY, AngleTotal,
                                                 typed(AngleXY, AngleXYDegree),
                                                 typed(AngleTotal, AngleXYZDegree), KnownBoxes()},
                                                language, separator));
    });
    BindValues({{EditFX, &FX, "N"},
                {EditFY, &FY, "N"},
                {EditFZ, &FZ, "N"},
                {EditTotalF, &TotalF, "N"},
                {EditAngleXY, &AngleXY, "rad"},
                {EditAngleXZ, &AngleXZ, "rad"},
                {EditAngleTotal, &AngleTotal, "rad"},
                {EditAngleXYDegree, &AngleXYDegree, "°"},
                {EditAngleXZDegree, &AngleXZDegree, "°"},
                {EditAngleXYZDegree, &AngleXYZDegree, "°"}});
    PairAngles({{"AngleXYDegree", "AngleXY"},
                {"AngleXZDegree", "AngleXZ"},
                {"AngleXYZDegree", "AngleTotal"}});
    using F = TFrmCalc3DForce;
    ui::Connect(BtnCalcFx, &QPushButton::clicked, this, &F::BtnCalcFxClick);
    ui::Connect(BtnCalcFy, &QPushButton::clicked, this, &F::BtnCalcFyClick);
    ui::Connect(BtnCalcFz, &QPushButton::clicked, this, &F::BtnCalcFzClick);
    ui::Connect(BtnCalcF, &QPushButton::clicked, this, &F::BtnCalcFClick);
    ui::Connect(BtnCalcAngleXY, &QPushButton::clicked, this, &F::BtnCalcAngleXYClick);
    ui::Connect(BtnCalcAngleXZ, &QPushButton::clicked, this, &F::BtnCalcAngleXZClick);
    ui::Connect(BtnCalcAngleXYZ, &QPushButton::clicked, this, &F::BtnCalcAngleXYZClick);
    ui::Connect(BtnCalcAngleXYDegree, &QPushButton::clicked, this, &F::BtnCalcAngleXYDegreeClick);
    ui::Connect(BtnCalcAngleXZDegree, &QPushButton::clicked, this, &F::BtnCalcAngleXZDegreeClick);
    ui::Connect(BtnCalcAngleXYZDegree, &QPushButton::clicked, this, &F::BtnCalcAngleXYZDegreeClick);
    SetUpLanguage(kCaptions, BtnChinese, BtnEnglish);
    InitValues(1.0);
}

void TFrmCalc3DForce::InitValues(double start)
{
    FX = start;
    FY = start;
    FZ = start;
    TotalF = start;
    AngleXY = start;
    AngleXZ = start;
    AngleTotal = start;
    AngleXYDegree = start;
    AngleXZDegree = start;
    AngleXYZDegree = start;
}

void TFrmCalc3DForce::FormShow()
{
    WriteEdits();
}

double TFrmCalc3DForce::Magnitude() const
{
    return Sqrt(Ext(FX) * FX + Ext(FY) * FY + Ext(FZ) * FZ);
}

// The templates' steps from the radians come first, those from the degrees
// after them.
double TFrmCalc3DForce::ProjectionXY(Working &working) const
{
    const bool degrees = InDegrees(AngleTotal);
    working.Step(degrees ? 2 : 0);
    const double cosine =
        degrees ? static_cast<double>(CosDegrees(AngleXYZDegree)) : Cos(AngleTotal);
    const double t = Store(Ext(cosine) * TotalF);
    working.Result(t, UnitOf(TotalF));
    return t;
}

void TFrmCalc3DForce::BtnCalcFxClick()
{
    Press(BtnCalcFx, [this](Working &w) {
        ReadEdits();
        const double t = ProjectionXY(w);
        const bool degrees = InDegrees(AngleXY);
        w.Step(degrees ? 3 : 1, {{"t", t}});
        const double cosine =
            degrees ? static_cast<double>(CosDegrees(AngleXYDegree)) : Cos(AngleXY);
        SetResult(w, FX, Store(Ext(cosine) * t));
        MatchAngles({&AngleTotal, &AngleXY});
        WriteEdits();
    });
}

void TFrmCalc3DForce::BtnCalcFyClick()
{
    Press(BtnCalcFy, [this](Working &w) {
        ReadEdits();
        const double t = ProjectionXY(w);
        const bool degrees = InDegrees(AngleXY);
        w.Step(degrees ? 3 : 1, {{"t", t}});
        const double sine = degrees ? static_cast<double>(SinDegrees(AngleXYDegree)) : Sin(AngleXY);
        SetResult(w, FY, Store(Ext(sine) * t));
        MatchAngles({&AngleTotal, &AngleXY});
        WriteEdits();
    });
}

void TFrmCalc3DForce::BtnCalcFzClick()
{
    Press(BtnCalcFz, [this](Working &w) {
        ReadEdits();
        const bool degrees = InDegrees(AngleTotal);
        w.Step(degrees ? 1 : 0);
        const double sine =
            degrees ? static_cast<double>(SinDegrees(AngleXYZDegree)) : Sin(AngleTotal);
        SetResult(w, FZ, Store(Ext(sine) * TotalF));
        MatchAngles({&AngleTotal});
        WriteEdits();
    });
}

// Each angle the press took from its degrees gets its radians box written to
// match.
void TFrmCalc3DForce::MatchAngles(std::initializer_list<double *> angles)
{
    for (double *angle : angles)
        if (InDegrees(*angle))
            MatchRadians(*angle);
}

void TFrmCalc3DForce::BtnCalcFClick()
{
    Compute(BtnCalcF, TotalF, [this] { return Magnitude(); });
}

// The plain arctangent of the quotient: the angle lies strictly between -pi/2
// and pi/2, so opposite directions give the same angle.
void TFrmCalc3DForce::BtnCalcAngleXYClick()
{
    Press(BtnCalcAngleXY, [this](Working &w) {
        ReadEdits();
        w.NoteDirection(FX, FY); // before the step: its last line stays the angle
        w.Step(0);
        SetResult(w, AngleXY, ATan(Ext(FY) / FX));
        WriteEdits();
    });
}

void TFrmCalc3DForce::BtnCalcAngleXZClick()
{
    Press(BtnCalcAngleXZ, [this](Working &w) {
        ReadEdits();
        w.NoteDirection(FX, FZ);
        w.Step(0);
        SetResult(w, AngleXZ, ATan(Ext(FZ) / FX));
        WriteEdits();
    });
}

// The magnitude is computed afresh; TotalF stays as read.
void TFrmCalc3DForce::BtnCalcAngleXYZClick()
{
    Press(BtnCalcAngleXYZ, [this](Working &w) {
        ReadEdits();
        w.Step(0);
        const double r = Magnitude();
        w.Result(r, UnitOf(TotalF));
        w.Step(1, {{"r", r}});
        SetResult(w, AngleTotal, ASin(Ext(FZ) / r));
        WriteEdits();
    });
}

void TFrmCalc3DForce::BtnCalcAngleXYDegreeClick()
{
    Compute(BtnCalcAngleXYDegree, AngleXYDegree,
            [this] { return Store(RadiansToDegrees(AngleXY)); });
}

void TFrmCalc3DForce::BtnCalcAngleXZDegreeClick()
{
    Compute(BtnCalcAngleXZDegree, AngleXZDegree,
            [this] { return Store(RadiansToDegrees(AngleXZ)); });
}

void TFrmCalc3DForce::BtnCalcAngleXYZDegreeClick()
{
    Compute(BtnCalcAngleXYZDegree, AngleXYZDegree,
            [this] { return Store(RadiansToDegrees(AngleTotal)); });
}

} // namespace veltrix
