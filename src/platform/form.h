#pragma once
// Base of every window. Qt events reach the window's named handlers, so a window's behaviour
// reads as a set of handlers; resident windows are shown and hidden, on-demand dialogs run modally.
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

// Moves (and, when it is larger, shrinks) a top-level window so that it lies wholly inside the
// available geometry of its screen, title bar included.
void keepOnScreen(QWidget* window);
// Centres a top-level window on its screen, wholly inside it.
void centreOnScreen(QWidget* window);
// Opens a top-level window maximised, laid over the screen's available area also where no window
// manager maximises it.
void fillScreen(QWidget* window);

class Form : public QDialog {
    Q_OBJECT
public:
    enum class Placement { Maximised, CentredOnScreen, CentredOnOwner };

    explicit Form(QWidget* owner, const QString& name);

    void Show();
    void Hide();
    int ShowModal();   // through the test script when one is installed
    void Close();

    Placement placement() const { return placement_; }
    // Applies the style sheet that setLook kept back, if any.
    void applyKeptLook();

protected:
    // Sets how the window opens; fixed-border windows get no border icons and a fixed size.
    void setPlacement(Placement p);
    // The window's style sheet. Built at start-up between events, the window takes it in a slice of
    // its own after its construction, since applying a sheet to a window full of controls takes as
    // long as making them; built at once, it takes it at once. Either way it has it before it is used.
    void setLook(const QString& sheet);
    // A hidden label that keeps a piece of the window's state (lblMemory, lblFile, ...).
    QLabel* hiddenLabel(const QString& name);

    virtual void FormShow() {}
    // Returns false to refuse the close.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    virtual void FormHide() {}

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void fixSize();
    void place();

    Placement placement_ = Placement::CentredOnScreen;
    bool placed_ = false;
    std::optional<QString> keptLook_;
};

// The resident windows not built yet, one build step per window in creation order, each giving
// the window it built. Start-up paints the login window first and then builds the others between
// events, a window or a few of its controls' polish at a time, so it stays as quick as a one-window
// program however many windows there are, and a key typed meanwhile reaches the login window at
// once; code that reaches one of them sooner calls buildPendingWindows() first.
void setPendingWindows(std::vector<std::function<QWidget*()>> steps);
// Builds every window still pending, at once.
void buildPendingWindows();
// True until every window is built and polished.
bool windowsPending();
// Starts building the pending windows between events once the window has been painted for the
// first time.
void buildPendingWindowsAfterFirstPaint(QWidget* window);
