// The yardstick of start-up: a one-window Qt program (a dialog with a caption, an edit and two
// buttons) that ends as soon as its window has been painted once. Linked to Qt Widgets only.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace {
// Ends the process right after the first paint has been delivered.
class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Accesso"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Password:"), &dialog));
    layout->addWidget(new QLineEdit(&dialog));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    buttons->addWidget(new QPushButton(QStringLiteral("Esci"), &dialog));
    layout->addLayout(buttons);
    EndAfterFirstPaint end;
    dialog.installEventFilter(&end);
    dialog.show();
    return app.exec();
}
