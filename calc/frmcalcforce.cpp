#include "calc/frmcalcforce.h"

#include "core/ext.h"
#include "ui/captiontable.h"
#include "ui/guard.h"

namespace veltrix {
namespace {

// The dialog's texts are bilingual and stay as designed; the table gives the
// buttons their formulas only.
constexpr ui::Caption kFormulas[] = {
    {"BtnCalcF", nullptr, nullptr, "F = M·a"},
    {"BtnCalcM", nullptr, nullptr, "M = F / a"},
    {"BtnCalcA", nullptr, nullptr, "a = F / M"},
};

} // namespace

TFrmCalcForce::TFrmCalcForce(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
    BindValues({{EditA, &A}, {EditM, &M}, {EditF, &F}});
    ui::Connect(BtnCalcF, &QPushButton::clicked, this, &TFrmCalcForce::BtnCalcFClick);
    ui::Connect(BtnCalcM, &QPushButton::clicked, this, &TFrmCalcForce::BtnCalcMClick);
    ui::Connect(BtnCalcA, &QPushButton::clicked, this, &TFrmCalcForce::BtnCalcAClick);
    ui::ApplyFormulas(this, kFormulas, std::nullopt);
    InitValues();
    WriteEdits();
}

void TFrmCalcForce::InitValues()
{
    A = 1;
    F = 1;
    M = 1;
}

void TFrmCalcForce::BtnCalcFClick()
{
    ReadEdits();
    F = Store(Ext(M) * A);
    WriteEdits();
}

void TFrmCalcForce::BtnCalcMClick()
{
    ReadEdits();
    M = Store(Ext(F) / A);
    WriteEdits();
}

void TFrmCalcForce::BtnCalcAClick()
{
    ReadEdits();
    A = Store(Ext(F) / M);
    WriteEdits();
}

} // namespace veltrix
