#pragma once

#include <QString>

class QLineEdit;

namespace framework {
class OutlinedField;
}

// Keeps a field's frame in step with its line edit: the label floats while there is text or
// focus, a press on the frame focuses the editor, and the hint shows only under a floated label
// (so it never overlaps the resting label).
void bindLineEdit(framework::OutlinedField *field, QLineEdit *lineEdit, const QString &hint);
