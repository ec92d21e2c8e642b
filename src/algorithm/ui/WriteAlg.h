#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QByteArray>
#include <QDialog>

class AlgGridClass;
class QLabel;
class QPushButton;

// The dialog "Write Algorithm to the NQ4": the grid of the bank's numbers
// from 2 on with their stored algorithms, the algorithm as a small picture
// and the chosen number. Kind 0 writes the edited layer's algorithm under
// the number; kind 997 only chooses the data-file loader's destination.
// Every way out closes it, and the next opening starts anew from what it is
// given.
class WriteAlg : public ViewWindow<QDialog>, public SharedWindow<WriteAlg> {
    Q_OBJECT
public:
    WriteAlg();
    ~WriteAlg() override;

    // Prepares the dialog for the number (nothing chosen, 0 or below, is 1)
    // and kind and runs it modally; returns when it has closed.
    static void ShowMe(int number, int kind);

    // The packed algorithm last shown.
    QByteArray WriteAlgStr;
    int ToAlg = 1;
    int TypeX = 0;

    AlgGridClass* AlgGrid = nullptr;
    QLabel* AlgPic = nullptr;
    QLabel* DestCap = nullptr;
    QLabel* DestID = nullptr;
    QPushButton* CancelB = nullptr;
    QPushButton* WriteB = nullptr;

    // Shows an algorithm, given as its packed record, as the picture.
    void SetAlg(const QByteArray& packed);
    void AlgGrid_ValueChanged(int row);
    void WriteB_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void prepare(int number, int kind);
    // A way out: puts the edited layer's algorithm right after a pick, once;
    // the close then lets go of the open flag and the receive engine's hook.
    void closing();
    bool finished_ = false;
    bool picked_ = false;
    // The edited layer's algorithm went to the keyboard under the number.
    bool stored_ = false;
};
