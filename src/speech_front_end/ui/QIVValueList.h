#pragma once

#include "speech_front_end/ui/QIVListBox.h"

#include <functional>
#include <memory>

class Cnt_Combo;
class QFocusEvent;
class QvSVirPRGCont;

// The front end's value list: every value text of one parameter, the current
// value's row selected, and the row the user chooses applied to the
// parameter with its own raw value and spoken.
class QIVValueList : public QIVListBox {
    Q_OBJECT
public:
    explicit QIVValueList(QWidget* parent = nullptr);
    ~QIVValueList() override;

    // The windowless value builder.
    std::unique_ptr<Cnt_Combo> Combo;
    // While true a change of the selected row is not spoken; true from the
    // start of a fill until the fill succeeds.
    bool DontTalk = false;
    // What the list says as it gets the focus; the selected row when unset.
    // Its owner says the value held when no row is selected.
    std::function<QString()> SpokenOnFocus;

    // Fills the list with the control's value texts for the channel and
    // layer, selects the (last) row of value and shows the list. Filling
    // applies nothing and speaks nothing: only the user's choice reaches the
    // control. With no row of value the list has no current row either, so
    // that the first arrow step lands on the first row. A control whose
    // family has no value texts leaves the list empty, as visible as it was,
    // and silent until the next fill.
    void Show_Me(QvSVirPRGCont& control, int channel, int layer, int value);
    // Empties the list and sets its builder free of the parameter it was
    // filled for, so that it applies nothing until the next fill.
    void Release();
    // The selected row applied (none: nothing), then spoken unless DontTalk.
    void Event_Change();
    void Event_GotFocus();

signals:
    // A row was applied to the control the list was filled for.
    void Applied(const QvSVirPRGCont& control);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Said again as on the focus, heard even though it was said last.
    void Event_Stayed() override;

private:
    QString spokenOnFocus() const;

    bool filling_ = false;
};
