/*
 * Fills the whole screen widget with one LoginView, which gets the same container, in a
 * margin-free layout.
 */
#include "login_screen.h"

#include "login_view.h"

#include <QVBoxLayout>

LoginScreen::LoginScreen(framework::ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loginScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new login_screen::LoginView(container));
}
