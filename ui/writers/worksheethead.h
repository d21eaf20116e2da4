#pragma once

#include "core/base/language.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
QT_END_NAMESPACE

namespace veltrix::ui {

// What the top of a worksheet takes, typed before it is exported or
// printed: the problem's text (several lines) and a name, both optional,
// and, for the lesson's worksheet, whether its working keeps the successful
// presses only.
class WorksheetHead : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetHead(QWidget *parent);

    void SetLanguage(UiLanguage language);
    // Shows the check box of the successful presses (for the lesson's sheet).
    void ShowSuccessfulOnly(bool shown);

    QString Problem() const;
    QString Name() const;
    bool SuccessfulOnly() const;
    void SetTexts(const QString &problem, const QString &name, bool successfulOnly);

private:
    QLabel *problemLabel_;
    QPlainTextEdit *problem_;
    QLabel *nameLabel_;
    QLineEdit *name_;
    QCheckBox *successfulOnly_;
};

} // namespace veltrix::ui
