#pragma once

#include <vector>

namespace veltrix {

class LanguageSwitch;
class TFrmMain;
class TAboutBox;
class TFrmCalcForce;
class TFrmCalc3DForce;
class TFrmFTotal;
class TFrmCalcMVEv;
class TFrmCalcFtMv;
class TFrmCalcAcc;
class TFrmCalcDec;
class TFrmCalcFall;
class TFrmCalcUp;
class TFrmCalcThrow;

// Every window of the program, one of each, created once at start-up and
// alive until the program ends. A window not created yet is null.
struct Forms {
    TFrmMain *FrmMain = nullptr;
    TAboutBox *AboutBox = nullptr;
    TFrmCalcForce *FrmCalcForce = nullptr;
    TFrmCalc3DForce *FrmCalc3DForce = nullptr;
    TFrmFTotal *FrmFTotal = nullptr;
    TFrmCalcMVEv *FrmCalcMVEv = nullptr;
    TFrmCalcFtMv *FrmCalcFtMv = nullptr;
    TFrmCalcAcc *FrmCalcAcc = nullptr;
    TFrmCalcDec *FrmCalcDec = nullptr;
    TFrmCalcFall *FrmCalcFall = nullptr;
    TFrmCalcUp *FrmCalcUp = nullptr;
    TFrmCalcThrow *FrmCalcThrow = nullptr;

    // The calculators that follow the main window's language switch, in the
    // order they are switched; those not created yet are left out.
    std::vector<LanguageSwitch *> LanguageList() const;
};

} // namespace veltrix
