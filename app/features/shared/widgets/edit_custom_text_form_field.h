#pragma once

#include "framework/ui/outlined_field.h"

class QLineEdit;

// The text field of the edit form (update user): starts from the record's text, no fill; a
// disabled one shows its text read-only.
class EditCustomTextFormField : public framework::OutlinedField {
    Q_OBJECT

public:
    struct Settings {
        QString label;
        QString errorText;
        bool obscureText = false;
        bool enabled = true;
        QString initialText;
    };

    explicit EditCustomTextFormField(const Settings &settings, QWidget *parent = nullptr);

    QString text() const;
    // Replaces the text only when it differs, so the cursor of a user who is typing stays put.
    void setText(const QString &text);

    QLineEdit *lineEdit() const { return m_lineEdit; }

Q_SIGNALS:
    void changed(const QString &text);

private:
    QLineEdit *m_lineEdit;
};
