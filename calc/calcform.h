#pragma once

#include "ui/form.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace veltrix {

namespace ui {
class LabeledEdit;
}

// Base of the calculators that show their quantities in edit boxes: each
// quantity is a double member bound to its edit box, and ReadEdits and
// WriteEdits walk those bindings in the dialog's own orders.
class CalcForm : public ui::Form {
    Q_OBJECT
public:
    using ui::Form::Form;

    // For each box in the reading order: ParseValue of its whole text, stored
    // into its value. The first bad box stops it; the values before it keep
    // their new numbers.
    void ReadEdits();
    // For each value in the writing order: FormatValue into its box; then
    // the graph panel, if shown, is drawn from the values.
    void WriteEdits();

    // The working names a value by its box's name without "Edit": V0 for
    // EditV0.
    std::optional<double> WorkingValue(QStringView name) const override;
    // The label of the box the last ReadEdits() stopped at.
    QString BadBoxText() const override;

protected:
    // The press of a button that computes one value by one formula: reads
    // the boxes, computes `target` with the working's one step, writes the
    // boxes.
    void Compute(const QAbstractButton *button, double &target,
                 const std::function<double()> &formula);

    struct Binding {
        ui::LabeledEdit *edit;
        double *value;
    };

    // The reading order; the writing order is the same unless given.
    void BindValues(std::initializer_list<Binding> readOrder,
                    std::initializer_list<Binding> writeOrder = {});

private:
    std::vector<Binding> readOrder_;
    std::vector<Binding> writeOrder_;
    const ui::LabeledEdit *badEdit_ = nullptr;
};

} // namespace veltrix
