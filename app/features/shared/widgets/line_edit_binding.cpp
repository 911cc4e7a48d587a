/*
 * Installs a line edit as a field's editor, names both by the label, and keeps the frame's content
 * flag, placeholder and focus in step with the editor through signal connections.
 */
#include "line_edit_binding.h"

#include "framework/ui/outlined_field.h"

#include <QLineEdit>

void bindLineEdit(framework::OutlinedField *field, QLineEdit *lineEdit, const QString &label, const QString &hint,
                  bool obscureText)
{
    field->setLabel(label);
    field->setAccessibleName(label);
    lineEdit->setObjectName(QStringLiteral("editor"));
    lineEdit->setAccessibleName(label);
    if (obscureText)
        lineEdit->setEchoMode(QLineEdit::Password);
    field->setEditor(lineEdit);
    // The hint is the placeholder only while the label floats. Otherwise the placeholder is
    // cleared so it cannot overlap the resting label.
    const auto showHint = [lineEdit, hint](bool floating) { lineEdit->setPlaceholderText(floating ? hint : QString()); };
    // A field without a label has nothing to collide with, so its hint shows from the start.
    showHint(field->label().isEmpty());
    QObject::connect(field, &framework::OutlinedField::labelFloatingChanged, lineEdit, showHint);
    QObject::connect(lineEdit, &QLineEdit::textChanged, field,
                     [field](const QString &text) { field->setHasContent(!text.isEmpty()); });
    QObject::connect(field, &framework::OutlinedField::framePressed, lineEdit,
                     [lineEdit] { lineEdit->setFocus(Qt::MouseFocusReason); });
    // Set once here for text already present, such as the edit field's initial text, because
    // textChanged fires only on later changes.
    field->setHasContent(!lineEdit->text().isEmpty());
}
