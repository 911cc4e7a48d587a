#include "edit_custom_text_form_field.h"

#include "line_edit_binding.h"

#include <QLineEdit>

EditCustomTextFormField::EditCustomTextFormField(const Settings &settings, QWidget *parent)
    : OutlinedField(parent)
    , m_lineEdit(new QLineEdit(settings.initialText))
{
    setLabel(settings.label);
    setErrorText(settings.errorText);
    setAccessibleName(settings.label);
    m_lineEdit->setObjectName(QStringLiteral("editor"));
    m_lineEdit->setAccessibleName(settings.label);
    if (settings.obscureText)
        m_lineEdit->setEchoMode(QLineEdit::Password);
    setEditor(m_lineEdit);
    setEnabled(settings.enabled);
    bindLineEdit(this, m_lineEdit, QString());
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
