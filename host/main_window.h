#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class MainWindow;
}

// The one main window. Its title, frame and menu come from main_window.ui; its content is the view
// in which the application runs.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    // Places the application's view and registers the native plug-ins, in one step before the
    // event loop runs again.
    void awakeFromNib();
    void showAbout();

    std::unique_ptr<Ui::MainWindow> m_ui;
};
