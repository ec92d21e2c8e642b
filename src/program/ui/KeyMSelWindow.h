#pragma once

#include "app/ui/SharedWindow.h"
#include "main/ui/ChooserWindow.h"

#include <QWidget>

#include <array>

class Button_Class;
class LibControl;
class QLabel;
class SamplesGrid;

// The key-map chooser: picks the key map of one of a layer's two key-map
// slots in the program on the current channel. Every row picked in the list
// is applied at once through the layer parameter (0 or 1), which stores and
// sends it, so stepping through the list auditions each key map on the
// keyboard; there is no cancel, and OK, Esc and the close box only close.
// The category buttons choose what the list shows; the library toggle lays
// the key-map library panel over the whole window.
class KeyMSelWindow : public ChooserWindow<KeyMSelWindow>, public SharedWindow<KeyMSelWindow> {
    Q_OBJECT
public:
    static constexpr int Categories = 31;

    // The one window, created on first use: "Piano" listed, panel closed.
    static KeyMSelWindow& instance();

    // Retargets the window at one slot of one layer and shows it. The flag,
    // the value and the point have no effect: the list, its selection and
    // the panel stay as they were.
    void ShowMe(int layer, bool flag, int slot, int value, int x, int y);
    // Applies key map n to the slot and layer of the last ShowMe on the
    // channel current now.
    void SelectObject_KM(int n);
    // Lists a category or view caption (empty list, caption as heading).
    void SelectMe(const QString& caption);
    // After the keyboard deleted key map number: the list shows its caption
    // anew without it (an "All" list keeps the number, nameless), from the
    // same first row and with the same key map chosen; the open library
    // pane's bank side is drawn again. A list that does not show the number
    // stays as it is.
    void DropDeleted(int number);
    // After key maps arrived: the list shows its caption anew from the store
    // (the ones that came among them), from the same first row and with the
    // same key map chosen; the open library pane's bank side is drawn again.
    void Received();
    void ShowLib(bool show);
    void ResizeMe();

    int K_LAYER = 0;
    int Cur_Keymap = 0;

    SamplesGrid* SampleG;
    QWidget* KMSelect;
    std::array<Button_Class*, Categories> ButC{};
    Button_Class* ExitB;
    QLabel* Stat;
    LibControl* LibC;
    Button_Class* ButLib;

private:
    friend class SharedWindow<KeyMSelWindow>;
    KeyMSelWindow();

    int numberOfRow(int row) const;
    int rowOfNumber(int number) const;
    // The caption listed anew from the store where the user left the list.
    void listAgain();
    void SampleG_ValueChanged(int row);
    void SampleG_Pop(int row);

    bool opened_ = false;
};
