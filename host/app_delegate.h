#pragma once

class QGuiApplication;

// The application's delegate: how the application answers the desktop's questions about its life.
class AppDelegate {
public:
    // Applies the answers below to the running application.
    explicit AppDelegate(QGuiApplication &application);

    // Closing the last window ends the application loop.
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }

    // Window state is never restored from disk: the main window always opens with the frame of its
    // interface definition, and a session manager's restore request is not acted on, so nothing
    // saved outside the program can shape or position the window.
    bool applicationSupportsSecureRestorableState() const { return true; }
};
