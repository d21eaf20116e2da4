#include "calc/frmcalc3dforce.h"

#include "core/ext.h"
#include "core/mathfn.h"
#include "core/vectorpicture.h"
#include "ui/application.h"
#include "ui/captiontable.h"
#include "ui/graphpanel.h"
#include "ui/guard.h"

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
     "Fx = F·cos(AngleTotal)·cos(AngleXY)"},
    {"BtnCalcFy", "用F和AngleXY/XYZ计算Fy", "Calc Fy With AngleXY/XYZ and F",
     "Fy = F·cos(AngleTotal)·sin(AngleXY)"},
    {"BtnCalcFz", "用F和AngleXZ/XYZ计算Fz", "Calc Fz With AngleXZ/XYZ and F",
     "Fz = F·sin(AngleTotal)"},
    {"BtnCalcAngleXY", "用Fx和Fy计算AngleXY(rad)", "Calc AngleXY With Fx/Fy",
     "AngleXY = arctan(Fy / Fx)"},
    {"BtnCalcAngleXZ", "用Fx和Fz计算AngleXZ(rad)", "Calc AngleXZ With Fx/Fz",
     "AngleXZ = arctan(Fz / Fx)"},
    {"BtnCalcAngleXYZ", "用Fx、Fy和Fzj计算AngleXYZ(rad)", "Calc AngleXYZ With Fx/Fy/Fz",
     "AngleTotal = arcsin(Fz / √(Fx² + Fy² + Fz²))"},
    {"BtnCalcF", "用Fx、Fy和Fz计算F", "Calc F With Fx/Fy/Fz", "F = √(Fx² + Fy² + Fz²)"},
    {"BtnCalcAngleXYDegree", "AngleXY(rad)计算AngleXY(Degree)", "AngleXY(Degree) From AngleXY(rad)",
     "AngleXY(Degree) = AngleXY·180 / π"},
    {"BtnCalcAngleXZDegree", "AngleXZ(rad)计算AngleXZ(Degree)", "AngleXZ(Degree) From AngleXZ(rad)",
     "AngleXZ(Degree) = AngleXZ·180 / π"},
    {"BtnCalcAngleXYZDegree", "AngleXYZ(rad)计算AngleXYZ(Degree)",
     "AngleXYZ(Degree) From AngleXYZ(rad)", "AngleTotal(Degree) = AngleTotal·180 / π"},
    {"BtnGraph", "图示", "Graph"},
};

} // namespace

TFrmCalc3DForce::TFrmCalc3DForce(QWidget *parent) : Captioned(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GrpBox, 480, [this](ui::GraphPanel &panel, UiLanguage language) {
        const QChar separator = ui::Application::DecimalSeparator();
        panel.ShowPicture(
            graph::Force3DPicture({FX, FY, FZ, TotalF, AngleXY, AngleTotal}, language, separator));
    });
    BindValues({{EditFX, &FX},
                {EditFY, &FY},
                {EditFZ, &FZ},
                {EditTotalF, &TotalF},
                {EditAngleXY, &AngleXY},
                {EditAngleXZ, &AngleXZ},
                {EditAngleTotal, &AngleTotal},
                {EditAngleXYDegree, &AngleXYDegree},
                {EditAngleXZDegree, &AngleXZDegree},
                {EditAngleXYZDegree, &AngleXYZDegree}});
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

void TFrmCalc3DForce::BtnCalcFxClick()
{
    ReadEdits();
    const double t = Store(Ext(Cos(AngleTotal)) * TotalF);
    FX = Store(Ext(Cos(AngleXY)) * t);
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcFyClick()
{
    ReadEdits();
    const double t = Store(Ext(Cos(AngleTotal)) * TotalF);
    FY = Store(Ext(Sin(AngleXY)) * t);
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcFzClick()
{
    ReadEdits();
    FZ = Store(Ext(Sin(AngleTotal)) * TotalF);
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcFClick()
{
    ReadEdits();
    TotalF = Magnitude();
    WriteEdits();
}

// The plain arctangent of the quotient: the angle lies strictly between -pi/2
// and pi/2, so opposite directions give the same angle.
void TFrmCalc3DForce::BtnCalcAngleXYClick()
{
    ReadEdits();
    AngleXY = ATan(Ext(FY) / FX);
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcAngleXZClick()
{
    ReadEdits();
    AngleXZ = ATan(Ext(FZ) / FX);
    WriteEdits();
}

// The magnitude is computed afresh; TotalF stays as read.
void TFrmCalc3DForce::BtnCalcAngleXYZClick()
{
    ReadEdits();
    const double r = Magnitude();
    AngleTotal = ASin(Ext(FZ) / r);
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcAngleXYDegreeClick()
{
    ReadEdits();
    AngleXYDegree = Store(RadiansToDegrees(AngleXY));
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcAngleXZDegreeClick()
{
    ReadEdits();
    AngleXZDegree = Store(RadiansToDegrees(AngleXZ));
    WriteEdits();
}

void TFrmCalc3DForce::BtnCalcAngleXYZDegreeClick()
{
    ReadEdits();
    AngleXYZDegree = Store(RadiansToDegrees(AngleTotal));
    WriteEdits();
}

} // namespace veltrix
