#pragma once

#include "material_button.h"

namespace framework {

// A low-emphasis action, as in dialogs: primary-coloured text, no fill.
class TextButton : public MaterialButton {
    Q_OBJECT

public:
    explicit TextButton(const QString &text, QWidget *parent = nullptr)
        : MaterialButton(QStringLiteral("text"), text, parent)
    {
    }
};

} // namespace framework
