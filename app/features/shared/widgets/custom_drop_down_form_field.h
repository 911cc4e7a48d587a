#pragma once

#include "framework/ui/outlined_field.h"

#include <QList>

class QComboBox;

// A drop-down in the shared outlined frame. The owner passes the selected value from its state;
// a choice by the user is reported through changed() with the item's value.
class CustomDropDownFormField : public framework::OutlinedField {
    Q_OBJECT

public:
    struct Item {
        QString text;
        QString value;
    };

    struct Settings {
        QString label;
        QString hint; // shown while no value is selected
        QString errorText;
        QList<Item> items;
        QString value; // "" selects nothing
    };

    explicit CustomDropDownFormField(const Settings &settings, QWidget *parent = nullptr);

    // Selects the item with this value, or nothing when no item has it. Does not emit changed().
    void setValue(const QString &value);
    QString value() const;

    QComboBox *comboBox() const { return m_comboBox; }

Q_SIGNALS:
    void changed(const QString &value);

private:
    void updateHasContent();

    QString m_hint;
    QComboBox *m_comboBox;
};
