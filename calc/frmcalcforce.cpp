#include "calc/frmcalcforce.h"

#include "core/number/ext.h"
#include "core/pictures/bodypictures.h"
#include "ui/dialog/captiontable.h"
#include "ui/panel/graphpanel.h"
#include "ui/shell/application.h"
#include "ui/shell/guard.h"

#include <QPushButton>

namespace veltrix {
namespace {

// The dialog's texts are bilingual and stay as designed; the table gives the
// buttons their formulas and working templates only.
constexpr ui::Caption kFormulas[] = {
    {"BtnCalcF", nullptr, nullptr, "F = M·a", "F = M·a = {M} × {A}"},
    {"BtnCalcM", nullptr, nullptr, "M = F / a", "M = F / a = {F} / {A}"},
    {"BtnCalcA", nullptr, nullptr, "a = F / M", "a = F / M = {F} / {M}"},
};

} // namespace

TFrmCalcForce::TFrmCalcForce(QWidget *parent) : CalcForm(parent)
{
    setupUi(this);
    FinishDesign();
    SetUpGraph(GroupBox1, 400, [this](ui::GraphPanel &panel, UiLanguage language) {
        panel.ShowPicture(graph::ForceMassPicture({F, M, A, KnownBoxes()}, language,
                                                  ui::Application::DecimalSeparator()));
    });
    SetWorkingTable(kFormulas);
    BindValues({{EditA, &A, "m/s^2"}, {EditM, &M, "kg"}, {EditF, &F, "N"}});
    ui::Connect(BtnCalcF, &QPushButton::clicked, this, &TFrmCalcForce::BtnCalcFClick);
    ui::Connect(BtnCalcM, &QPushButton::clicked, this, &TFrmCalcForce::BtnCalcMClick);
    ui::Connect(BtnCalcA, &QPushButton::clicked, this, &TFrmCalcForce::BtnCalcAClick);
    ui::ApplyFormulas(this, kFormulas, std::nullopt);
    InitValues();
    WriteEdits();
}

void TFrmCalcForce::SetWorkingLanguage(UiLanguage language)
{
    Graph()->Button()->setText(language == UiLanguage::English ? QStringLiteral("Graph")
                                                               : QStringLiteral("图示"));
    SetGraphLanguage(language);
    RefreshReadings();
}

void TFrmCalcForce::InitValues()
{
    A = 1;
    F = 1;
    M = 1;
}

void TFrmCalcForce::BtnCalcFClick()
{
    Compute(BtnCalcF, F, [this] { return Store(Ext(M) * A); });
}

void TFrmCalcForce::BtnCalcMClick()
{
    Compute(BtnCalcM, M, [this] { return Store(Ext(F) / A); });
}

void TFrmCalcForce::BtnCalcAClick()
{
    Compute(BtnCalcA, A, [this] { return Store(Ext(F) / M); });
}

} // namespace veltrix
