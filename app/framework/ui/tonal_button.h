#pragma once

#include "material_button.h"

namespace framework {

// A medium-emphasis action (secondary container colour).
class TonalButton : public MaterialButton {
    Q_OBJECT

public:
    explicit TonalButton(const QString &text, QWidget *parent = nullptr)
        : MaterialButton(QStringLiteral("tonal"), text, parent)
    {
    }
};

} // namespace framework
