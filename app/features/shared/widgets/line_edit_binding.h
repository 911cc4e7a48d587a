#pragma once

#include <QString>

class QLineEdit;

namespace framework {
class OutlinedField;
}

// Puts a line edit in a field's frame, both named by the label, and keeps the frame in step with
// it: the label floats while there is text or focus, a press on the frame focuses the editor, and
// the hint shows only under a floated label (so it never overlaps the resting label).
void bindLineEdit(framework::OutlinedField *field, QLineEdit *lineEdit, const QString &label, const QString &hint,
                  bool obscureText);
