/*
 * Help window with a fixed 670 by 572 client area in three stacked parts: a header band with a
 * logo and the topic title, the read-only topic text, and a footer with the PDF link and the close
 * button. A looping animation repaints the header's gradient, and it runs only between show and
 * hide. showHelp puts a title and text into a local instance and runs it modally, and helpText
 * joins paragraphs into that text.
 */
#include "shell/frmguida.h"

#include "core/folder.h"
#include "platform/controls.h"
#include "platform/link.h"
#include "platform/shell.h"
#include "shell/look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>
#include <numbers>

namespace {
// The header gradient is laid across this width and headerHeight, the same band the fixed window
// shows.
constexpr int clientWidth = 670;
constexpr int clientHeight = 572;
constexpr int headerHeight = 84;
}  // namespace

TfrmGuida::TfrmGuida(QWidget* owner) : Form(owner, QStringLiteral("frmGuida")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(clientWidth, clientHeight);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(makeHeader());
    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtGuida->setFrameShape(QFrame::NoFrame);
    txtGuida->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFFFF; color: #22304A; "
                                           "padding: 10px 16px; font-size: 10.5pt; }"));
    // Stretch factor 1 gives the text all the height left after the fixed header and the footer.
    page->addWidget(txtGuida, 1);
    page->addWidget(makeFooter());
    // Must come after makeFooter, which creates lnkWeb, imgPDF and btnChiudi; before it these
    // pointers are unset.
    makeLink(lnkWeb, imgPDF, [this] { lnkWebClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

QWidget* TfrmGuida::makeHeader() {
    header_ = new QWidget(this);
    header_->setFixedHeight(headerHeight);
    header_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(18, 12, 18, 12);
    row->setSpacing(14);
    QLabel* logo = picture(header_, QStringLiteral("imgLogo"), QStringLiteral(":/icons/logo.svg"), 48);
    logo->setFixedSize(60, 60);
    logo->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 0.85); border-radius: 14px; }"));
    row->addWidget(logo);
    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), header_);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setWordWrap(true);
    lblTitolo->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; font-size: 15pt; font-weight: 600; }"));
    row->addWidget(lblTitolo, 1);
    // The band's colours drift slowly while the window is open.
    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(6000);
    // A loop count of -1 repeats without end: one 6-second pass from 0 to 1 per cycle, until
    // FormHide stops it.
    animation_->setLoopCount(-1);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { paintHeader(v.toDouble()); });
    // Paints phase 0 once, so the band is coloured before the animation first runs.
    paintHeader(0.0);
    return header_;
}

void TfrmGuida::paintHeader(double phase) {
    // A raised cosine: phase 0 gives 0, phase 0.5 gives 1 and phase 1 gives 0 again, so the loop
    // restarts without a jump.
    const double swing = 0.5 - 0.5 * std::cos(phase * 2 * std::numbers::pi);
    QLinearGradient g(0, 0, clientWidth, headerHeight);
    g.setColorAt(0.0, QColor(0x2F, 0x6F, 0xDE));
    // The middle stop slides between 0.35 (swing 0) and 0.75 (swing 1). At phase 0.25 the swing is
    // 0.5, so the stop sits at 0.55.
    g.setColorAt(0.35 + 0.4 * swing, QColor(0x4A, 0x5C, 0xE0));
    g.setColorAt(1.0, QColor(0x6D, 0x4D, 0xE6));
    QPalette p = header_->palette();
    // The brush shows through the Window role because autoFillBackground was set on the header.
    p.setBrush(QPalette::Window, g);
    header_->setPalette(p);
}

QWidget* TfrmGuida::makeFooter() {
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("panComandi"));
    footer->setStyleSheet(QStringLiteral("#panComandi { background: #EEF2F7; border-top: 1px solid #D5DCE6; }"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(8);
    imgPDF = picture(footer, QStringLiteral("imgPDF"), QStringLiteral(":/icons/pdf.svg"), 28);
    lnkWeb = new QLabel(QStringLiteral("Visualizza guida in formato PDF"), footer);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    QFont f = lnkWeb->font();
    f.setUnderline(true);
    lnkWeb->setFont(f);
    QPalette p = lnkWeb->palette();
    p.setColor(QPalette::WindowText, QColor(0x1F, 0x5F, 0xBF));
    lnkWeb->setPalette(p);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), footer);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setMinimumWidth(96);
    // As the default button it answers Enter.
    btnChiudi->setDefault(true);
    row->addWidget(imgPDF);
    row->addWidget(lnkWeb);
    row->addStretch(1);
    row->addWidget(btnChiudi);
    return footer;
}

void TfrmGuida::FormShow() {
    animation_->start();
    // Focus goes to Chiudi rather than to the text, so Enter closes the help at once.
    btnChiudi->setFocus();
}

// Stopping here keeps the header from being repainted while the window is not visible.
void TfrmGuida::FormHide() { animation_->stop(); }

// A missing document is the desktop's business: the window stays as it is and says nothing.
void TfrmGuida::lnkWebClick() { TMisc::Open(u'"' + programFile(QStringLiteral("Guida.pdf")) + u'"'); }

void TfrmGuida::btnChiudiClick() { Close(); }

void showHelp(QWidget* owner, const QString& title, const QString& text) {
    // The window lives on the stack: ShowModal is the last step, and the window is destroyed when
    // showHelp returns.
    TfrmGuida dlg(owner);
    dlg.lblTitolo->setText(title);
    dlg.txtGuida->setPlainText(text);
    dlg.ShowModal();
}

QString helpText(const QStringList& paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
