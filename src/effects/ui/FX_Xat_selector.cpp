/*
 * Builds a grid of category buttons and forwards each press as a signal, leaving the pane itself
 * without any selection to keep.
 */
#include "effects/ui/FX_Xat_selector.h"

#include "controls/ui/Button_Class.h"
#include "model/FXC_Sort_Module.h"

namespace {

constexpr int ButtonWidth = 84;
constexpr int ButtonHeight = 20;
constexpr int ColumnPitch = 91;
constexpr int RowPitch = 32;
constexpr int RubberLook = 100;

Button_Class* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->Style = RubberLook;
    button->TextColor = QColor(255, 255, 255);
    button->FontSize = 11;
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCaption(caption);
    return button;
}

} // namespace

FX_Xat_selector::FX_Xat_selector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FX_Xat_selector"));
    setFocusPolicy(Qt::NoFocus);
    resize(276, 316);

    BFX = makeButton(this, QStringLiteral("BFX"), QRect(0, RowPitch, ButtonWidth, ButtonHeight),
                     QStringLiteral("Found"));
    connect(BFX, &Button_Class::Click, this, &FX_Xat_selector::ActionFound);

    // Three to a row after "Found", which takes the first place.
    for (int index = 1; index < int(BFXcat.size()); ++index) {
        // Index 4 falls in column 1 of the second row, at (91, 64), and index 17 in column 2 of
        // the sixth, at (182, 192). Index 0 would land on the place "Found" holds, so the loop
        // starts at 1.
        const QRect place(ColumnPitch * (index % 3), RowPitch + RowPitch * (index / 3), ButtonWidth, ButtonHeight);
        Button_Class* button
            = makeButton(this, QStringLiteral("BFXcat%1").arg(index), place, FXC_Sort_Module::GetFXCatName(index));
        // The caption is read at the press, so the signal carries the text the button has then.
        connect(button, &Button_Class::Click, this, [this, index, button] { emit Action(index, button->Caption()); });
        BFXcat[std::size_t(index)] = button;
    }

    // At top -25 and 20 high it lies wholly above the pane, so showing it also requires moving it.
    BFXselnone = makeButton(this, QStringLiteral("BFXselnone"), QRect(230, -25, ButtonWidth, ButtonHeight),
                            QStringLiteral("Select None"));
    BFXselnone->hide();
    connect(BFXselnone, &Button_Class::Click, this, &FX_Xat_selector::ActionSelnone);
}
