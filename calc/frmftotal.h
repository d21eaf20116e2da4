#pragma once

#include "calc/captioned.h"
#include "core/base/language.h"
#include "core/forces/compositionpicture.h"
#include "core/forces/forcelist.h"
#include "ui/dialog/form.h"
#include "ui/text/progresspanel.h"
#include "ui_frmftotal.h"

#include <QFileDialog>
#include <QPointer>
#include <QString>

namespace veltrix {

// Force composition: a typed or loaded list of forces, one "x,y,z" per line,
// and the report of their resultant, each in a text area that can be cleared,
// saved to and loaded from a text file. Lists of any length: long work shows
// its progress and can be cancelled.
class TFrmFTotal : public Captioned<ui::Form>, private Ui::FrmFTotal {
    Q_OBJECT
public:
    explicit TFrmFTotal(QWidget *parent = nullptr);

    void BtnClearInputClick();
    void BtnSaveInputClick();
    void BtnLoadInputClick();
    void BtnCalcClick();
    void BtnClearClick();
    void BtnSaveClick();
    void BtnLoadClick();

    // The number of input lines holding at least one character.
    int CountInputLines() const;
    // Append the report of the input list to the result area.
    void WriteChineseReport();
    void WriteEnglishReport();

    // The file dialogs, built when first needed: building them takes longer
    // than the rest of the window, and most sessions never use them.
    QFileDialog *OpenDlg = nullptr;
    QFileDialog *SaveDlg = nullptr;

    // The resultant of the last report.
    double Fx = 0;
    double Fy = 0;
    double Fz = 0;
    // The language of the captions last applied; picks the report.
    int ReportLanguage = 0;

    // Progress and Cancel of a long load, save or report, over the bottom
    // row of buttons while it shows.
    ui::ProgressPanel *PnlProgress;

private:
    // After the captions: the result area is left with the one line
    // "就绪" or "Ready", and the report follows the language.
    void CaptionsApplied(UiLanguage language) override;
    void WriteReport(UiLanguage language);
    // The names screen readers give the areas and their buttons.
    void SetAccessibleNames(UiLanguage language);
    // The line below a text area whose long text is not wrapped.
    void SetUnwrappedNotes(UiLanguage language);
    // Shows the file dialog (built at its first showing), proposing the name
    // last chosen in it; returns the name chosen now, or an empty text when
    // the user cancels.
    QString ChooseFile(QFileDialog *&dialog, QFileDialog::AcceptMode mode, QString &lastChosen);

    // The forces of the last report, as its picture draws them.
    // Adds the working of a report of `forces` forces; `summed` is false
    // when a fault stopped it while it summed the list. The lines not read
    // as three numbers follow.
    void AddReportWorking(std::size_t forces, bool summed, const QString &fault,
                          const BadForceLines &bad);
    std::optional<double> WorkingValue(QStringView name) const override;
    // The resultant in short: its three sums and its size with the unit,
    // and its angles.
    QString SpokenResult(const QStringList &lines, bool withWorking,
                         UiLanguage language) const override;
    // Empties an area as a step that Ctrl+Z takes back, and says so.
    void ClearArea(ui::TextArea *area, QWidget *button, const char *chinese, const char *english);
    // Ctrl+Z outside the areas brings back the area emptied last.
    void keyPressEvent(QKeyEvent *event) override;
    // The list and the report, each up to its first lines.
    void FillWorksheet(Worksheet &sheet) const override;

    // The list of the last report that ran to its end and its resultant:
    // the picture draws these, whatever a later report that faulted left in
    // Fx, Fy and Fz.
    graph::ForceSample drawnForces_;
    Resultant drawnSums_;
    double forces_ = 0;                   // of the last report, for its working
    double summary_[kSummaryValues] = {}; // of the last report's working
    unsigned boxesBefore_ = 0;            // asked before the report that runs
    QPointer<ui::TextArea> cleared_;      // the area emptied last
    QString openName_;
    QString saveName_;
};

} // namespace veltrix
