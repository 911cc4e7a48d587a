/*
 * Builds a filled outlined field around a line edit, with an optional trailing icon. User edits
 * become the changed signal and Enter becomes the submitted signal.
 */
#include "custom_text_form_field.h"

#include "framework/ui/icon.h"
#include "line_edit_binding.h"

#include <QLineEdit>

CustomTextFormField::CustomTextFormField(const Settings &settings, QWidget *parent)
    : OutlinedField(parent)
    , m_lineEdit(new QLineEdit)
{
    setFilled(true);
    setErrorText(settings.errorText);
    bindLineEdit(this, m_lineEdit, settings.label, settings.hint, settings.obscureText);
    if (!settings.iconName.isEmpty())
        setTrailing(new framework::Icon(settings.iconName, 24));
    // textEdited fires only for edits by the user, so setText and clear never emit changed.
    connect(m_lineEdit, &QLineEdit::textEdited, this, &CustomTextFormField::changed);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, [this] { Q_EMIT submitted(m_lineEdit->text()); });
}

QString CustomTextFormField::text() const
{
    return m_lineEdit->text();
}

void CustomTextFormField::setText(const QString &text)
{
    // Skipping identical text leaves the cursor of a user who is typing where it is.
    if (text != m_lineEdit->text())
        m_lineEdit->setText(text);
}

void CustomTextFormField::clear()
{
    m_lineEdit->clear();
}
