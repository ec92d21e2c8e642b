#include "controls/ui/Cnt_POP.h"

#include "app/Speech_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/CanvasControl.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QApplication>
#include <QCursor>

Cnt_Combo::Cnt_Combo(QWidget* parent) : OneLineCombo(parent)
{
    connect(this, &QComboBox::editTextChanged, this, &Cnt_Combo::Event_TextChanged);
}

bool Cnt_Combo::Set_Me(QvSVirPRGCont& control, int channel, int layer, int /*currentValue*/)
{
    BlockMe = true;
    clear();
    const bool built = BuildFor(control, channel, layer);
    BlockMe = true;
    if (built)
        addRows(Capt);
    setCurrentIndex(-1);
    clearEditText();
    BlockMe = false;
    if (built && !StandAlone)
        showInWindow();
    return built;
}

QWidget* Cnt_Combo::ownWindow() const
{
    auto* window = Cnt_POP::existing();
    return window && window->Combo == this ? window : nullptr;
}

void Cnt_Combo::Event_TextChanged(const QString& text)
{
    if (text.isEmpty() || BlockMe)
        return;
    ChangeValue(text);
    Speech_Module::Talk(text);
}

Cnt_POP::Cnt_POP()
{
    Combo = new Cnt_Combo(this);
    placeCombo(*Combo);
}

void Cnt_POP::Show_Me(QvSVirPRGCont& control, int channel, int layer, int currentValue, int left, int top, int width)
{
    if (!Combo->Set_Me(control, channel, layer, currentValue))
        return;
    setGeometry(left, top, width, height());
    showWithCombo(*Combo, width);
}

void Cnt_POP::OpenAtMouse(QvSVirPRGCont& control, int channel, int layer)
{
    const QPoint at = QCursor::pos();
    // The window clicked in, or, for a key on an armed control, the window
    // the keys go to.
    QWidget* from = CanvasControl::WindowOfTheClick();
    Cnt_POP& pop = instanceOwnedBy(from ? from : QApplication::activeWindow());
    pop.Show_Me(control, channel, layer, control.mValue, at.x(), at.y(), control.PopUpWidth());
}

QWidget* Cnt_POP::owner() const
{
    if (QWidget* served = servedWindow())
        return served;
    return New_ProgramModule::Cur_Form.data();
}
