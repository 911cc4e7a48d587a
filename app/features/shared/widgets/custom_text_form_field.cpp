#include "custom_text_form_field.h"

#include "framework/ui/icon.h"
#include "line_edit_binding.h"

#include <QLineEdit>

CustomTextFormField::CustomTextFormField(const Settings &settings, QWidget *parent)
    : OutlinedField(parent)
    , m_lineEdit(new QLineEdit)
{
    setFilled(true);
    setLabel(settings.label);
    setErrorText(settings.errorText);
    setAccessibleName(settings.label);
    m_lineEdit->setObjectName(QStringLiteral("editor"));
    m_lineEdit->setAccessibleName(settings.label);
    if (settings.obscureText)
        m_lineEdit->setEchoMode(QLineEdit::Password);
    setEditor(m_lineEdit);
    if (!settings.iconName.isEmpty())
        setTrailing(new framework::Icon(settings.iconName, 24));
    bindLineEdit(this, m_lineEdit, settings.hint);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &CustomTextFormField::changed);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, [this] { Q_EMIT submitted(m_lineEdit->text()); });
}

QString CustomTextFormField::text() const
{
    return m_lineEdit->text();
}

void CustomTextFormField::setText(const QString &text)
{
    if (text != m_lineEdit->text())
        m_lineEdit->setText(text);
}

void CustomTextFormField::clear()
{
    m_lineEdit->clear();
}
