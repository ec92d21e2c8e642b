#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

class Button_Class;
class QvsGridControl;

// The multi chooser: lists the keyboard's multis 1..2560 by number and name
// and acts on the one clicked at once. Kind "M" makes the number the master's
// multi parameter; any other kind switches the keyboard to that multi (going
// to multi mode first when needed) and asks for its base block and zone
// summary. There is no cancel; OK only closes the window.
class SetupSel : public ViewWindow<QWidget>, public SharedWindow<SetupSel> {
    Q_OBJECT
public:
    ~SetupSel() override;

    // Sets the kind and shows the window; the list keeps its place.
    void ShowMe(const QString& kind);
    // Installs the opener the widget-free code reaches the chooser through
    // (SetupSelView::ShowMe); run once at start-up.
    static void Install();
    // What a click on (or an arrow-key step to) multi number does.
    void SelectMulti(int number);

    QString TypeX;

    QvsGridControl* SpGrid;
    Button_Class* ButOK;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SharedWindow<SetupSel>;
    SetupSel();

    QString caption(int value, int column) const;
};
