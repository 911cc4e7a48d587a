/*
 * Wraps a line edit preloaded with the record's text in an unfilled outlined field with no hint,
 * optionally disabled. Edits by the user are forwarded as changed.
 */
#include "edit_custom_text_form_field.h"

#include "line_edit_binding.h"

#include <QLineEdit>

EditCustomTextFormField::EditCustomTextFormField(const Settings &settings, QWidget *parent)
    : OutlinedField(parent)
    , m_lineEdit(new QLineEdit(settings.initialText))
{
    setErrorText(settings.errorText);
    bindLineEdit(this, m_lineEdit, settings.label, QString(), settings.obscureText);
    setEnabled(settings.enabled);
    // textEdited ignores changes made in code, so setText never comes back as changed.
    connect(m_lineEdit, &QLineEdit::textEdited, this, &EditCustomTextFormField::changed);
}

QString EditCustomTextFormField::text() const
{
    return m_lineEdit->text();
}

void EditCustomTextFormField::setText(const QString &text)
{
    if (text != m_lineEdit->text())
        m_lineEdit->setText(text);
}
