#pragma once

#include <QWidget>

namespace framework {
class ProviderContainer;
}

// The page at "/login": the brand on the left, the login form on the right, over the login
// background. No app bar. What the user typed lives as long as this screen does.
class LoginScreen : public QWidget {
    Q_OBJECT

public:
    explicit LoginScreen(framework::ProviderContainer &container, QWidget *parent = nullptr);
};
