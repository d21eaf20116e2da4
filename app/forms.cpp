/*
 * Collects the calculators that switch language as a whole, skipping null pointers so that callers
 * can loop without checks. FrmCalcForce is not among them: TFrmMain sets its working language
 * separately, through SetWorkingLanguage.
 */
#include "app/forms.h"

#include "calc/frmcalc3dforce.h"
#include "calc/frmcalcacc.h"
#include "calc/frmcalcdec.h"
#include "calc/frmcalcfall.h"
#include "calc/frmcalcftmv.h"
#include "calc/frmcalcmvev.h"
#include "calc/frmcalcthrow.h"
#include "calc/frmcalcup.h"
#include "calc/frmftotal.h"

namespace veltrix {

std::vector<LanguageSwitch *> Forms::LanguageList() const
{
    std::vector<LanguageSwitch *> list;
    for (LanguageSwitch *dialog : std::initializer_list<LanguageSwitch *>{
             FrmCalc3DForce, FrmFTotal, FrmCalcMVEv, FrmCalcFtMv, FrmCalcAcc, FrmCalcDec,
             FrmCalcFall, FrmCalcUp, FrmCalcThrow})
        if (dialog)
            list.push_back(dialog);
    return list;
}

} // namespace veltrix
