#pragma once

#include "material_button.h"

namespace framework {

// The high-emphasis action of a screen (primary colour).
class FilledButton : public MaterialButton {
    Q_OBJECT

public:
    explicit FilledButton(const QString &text, QWidget *parent = nullptr)
        : MaterialButton(QStringLiteral("filled"), text, parent)
    {
    }
};

} // namespace framework
