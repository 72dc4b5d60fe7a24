#pragma once
// The help window: a topic title, its read-only text and the link to the printable guide.
#include "platform/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVariantAnimation;

class TfrmGuida : public Form {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    QLabel* lnkWeb;
    QLabel* imgPDF;
    QPushButton* btnChiudi;

    void lnkWebClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    QWidget* makeHeader();
    QWidget* makeFooter();
    void paintHeader(double phase);

    QWidget* header_;
    QVariantAnimation* animation_;
};

// The hint of every window's help icon.
inline const QString helpHint = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");

// A topic text: its paragraphs with an empty line (CR LF twice) between them.
QString helpText(const QStringList& paragraphs);

// What every window's help icon does: the help window, owned by the window, on the window's own topic.
void showHelp(QWidget* owner, const QString& title, const QString& text);
