#include "calc/calcform.h"

#include "core/ext.h"
#include "core/numbertext.h"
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
    for (const Binding &b : readOrder_)
        *b.value = Store(ParseValue(b.edit->text(), separator));
}

void CalcForm::WriteEdits()
{
    const QChar separator = ui::Application::DecimalSeparator();
    for (const Binding &b : writeOrder_)
        b.edit->setText(FormatValue(*b.value, separator));
    RedrawGraph();
}

} // namespace veltrix
