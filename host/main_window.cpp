#include "main_window.h"

#include "generated_plugin_registrant.h"
#include "ui_main_window.h"

#include <app_view_controller.h>

#include <QMessageBox>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    // uic applies only the size of a form's own geometry; its position is a property of the form.
    move(property("initialPosition").toPoint());
    awakeFromNib();
}

MainWindow::~MainWindow() = default;

void MainWindow::awakeFromNib()
{
    auto *controller = new embedding::AppViewController();
    const QRect frame = geometry();
    setCentralWidget(controller);
    // The view's own size must not change the window's frame.
    setGeometry(frame);
    registerNativePlugins(*controller);

    connect(m_ui->actionSalir, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionAcercaDe, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::showAbout()
{
    QMessageBox::about(this, tr("Acerca de Zizadoru Mirel"),
                       tr("<b>Zizadoru Mirel</b><br>Portal de distribuidores<br>Versión %1")
                           .arg(QStringLiteral(CORVANTES_VERSION)));
}
