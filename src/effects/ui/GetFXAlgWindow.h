#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

// "Get Algs", the effect algorithm capture window: a developer tool whose
// buttons start the sweeps over the keyboard's algorithm tables and save
// them as table files. It shows the capture state of GetFXAlg and forwards
// every action there. Many of its controls stand beyond its edge, where they
// exist but cannot be reached.
class GetFXAlgWindow : public ViewWindow<QWidget>, public SharedWindow<GetFXAlgWindow> {
    Q_OBJECT
public:
    GetFXAlgWindow();
    ~GetFXAlgWindow() override;

    // Lets replies open the window for the whole run.
    static void Install();
    // The menu command: the window shown, made first when it is not open.
    static void ShowShared();

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QListWidget* List4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* StatB = nullptr;
    QLabel* Label1 = nullptr;
    QScrollBar* Instance = nullptr;
    QLineEdit* statA = nullptr;
    QPlainTextEdit* statC = nullptr;
    QPlainTextEdit* EditField1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Closed and waiting to be deleted: a reply arriving meanwhile opens a
    // new window rather than this one.
    bool closed_ = false;

    QPushButton* button(const char* name, const QString& caption, const QRect& area, void (*action)());
    QListWidget* list(const char* name, const QRect& area, const QStringList& rows);
    void showStatus();
    // Selects the row after the selected one, which runs the list's handler.
    static void stepList(QListWidget* list);
};
