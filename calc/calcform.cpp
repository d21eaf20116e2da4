#include "calc/calcform.h"

#include "core/ext.h"
#include "core/numbertext.h"
#include "core/working.h"
#include "ui/application.h"
#include "ui/labelededit.h"

namespace veltrix {

void CalcForm::BindValues(std::initializer_list<Binding> readOrder,
                          std::initializer_list<Binding> writeOrder)
{
    readOrder_.assign(readOrder);
    writeOrder_.assign(writeOrder.size() ? writeOrder : readOrder);
}

void CalcForm::ReadEdits()
{
    const QChar separator = ui::Application::DecimalSeparator();
    badEdit_ = nullptr;
    for (const Binding &b : readOrder_) {
        badEdit_ = b.edit;
        *b.value = Store(ParseValue(b.edit->text(), separator));
    }
    badEdit_ = nullptr;
}

void CalcForm::Compute(const QAbstractButton *button, double &target,
                       const std::function<double()> &formula)
{
    Press(button, [&](Working &working) {
        ReadEdits();
        working.Step(0);
        target = formula();
        working.Result(target);
        WriteEdits();
    });
}

std::optional<double> CalcForm::WorkingValue(QStringView name) const
{
    for (const Binding &b : readOrder_)
        if (QStringView(b.edit->objectName()).sliced(4) == name)
            return *b.value;
    return std::nullopt;
}

QString CalcForm::BadBoxText() const
{
    return badEdit_ ? badEdit_->labelText() + u' ' : QString();
}

void CalcForm::WriteEdits()
{
    const QChar separator = ui::Application::DecimalSeparator();
    for (const Binding &b : writeOrder_)
        b.edit->setText(FormatValue(*b.value, separator));
    RedrawGraph();
}

} // namespace veltrix
