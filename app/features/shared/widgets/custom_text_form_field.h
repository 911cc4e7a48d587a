#pragma once

#include "framework/ui/outlined_field.h"

class QLineEdit;

// The single-line text field of the create-style forms (login, create user): dense, filled white,
// always enabled. The owning form sets the error text from its state; the field never validates.
class CustomTextFormField : public framework::OutlinedField {
    Q_OBJECT

public:
    struct Settings {
        QString label;
        QString hint;
        QString errorText;
        bool obscureText = false;
        QString iconName; // shown at the end of the field
    };

    explicit CustomTextFormField(const Settings &settings, QWidget *parent = nullptr);

    // The text controller: read, replace or clear the text. Neither emits changed().
    QString text() const;
    void setText(const QString &text);
    void clear();

    QLineEdit *lineEdit() const { return m_lineEdit; }

Q_SIGNALS:
    // Every edit by the user, with the whole new text.
    void changed(const QString &text);
    // Enter pressed in the field.
    void submitted(const QString &text);

private:
    QLineEdit *m_lineEdit;
};
