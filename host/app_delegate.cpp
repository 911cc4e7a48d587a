/*
 * Applies the delegate's quit-after-last-window answer to the given application.
 */
#include "app_delegate.h"

#include <QGuiApplication>

AppDelegate::AppDelegate(QGuiApplication &application)
{
    application.setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}
