#pragma once

#include <QString>
#include <QWidget>

#include <array>

class Button_Class;

// The pane of effect category buttons beside the chain chooser's list: one
// button for each of the 17 categories, "Found" and a hidden "Select None".
// It keeps no state; each button only raises the pane's signal, and the
// window that holds the pane decides what happens.
class FX_Xat_selector : public QWidget {
    Q_OBJECT
public:
    explicit FX_Xat_selector(QWidget* parent = nullptr);

    Button_Class* BFX = nullptr;
    // Members 1 to 17; entry 0 stays empty.
    std::array<Button_Class*, 18> BFXcat{};
    Button_Class* BFXselnone = nullptr;

signals:
    // A category button: its index (1 to 17) and its caption, the category's
    // name.
    void Action(int index, const QString& caption);
    void ActionFound();
    void ActionSelnone();
};
