#pragma once

#include <QComboBox>
#include <QString>

#include <memory>

class Cnt_Combo;
class QKeyEvent;
class QvSVirPRGCont;

// The front end's value combo: an editable combo box that completes typed
// text from the value texts of one parameter, and applies (and speaks) the
// row whose whole text the box holds, letter case aside.
//
// A pick from the drop-down reports both a text change and a selection
// change; the row is applied once, and so is a row that several keystrokes
// in a row complete to: a row is applied again only after another row was,
// or after the combo was filled anew.
class QIVValueCombo : public QComboBox {
    Q_OBJECT
public:
    explicit QIVValueCombo(QWidget* parent = nullptr);
    ~QIVValueCombo() override;

    // The windowless value builder.
    std::unique_ptr<Cnt_Combo> Combo;
    // The index of the last row, as FindSelected last counted.
    int ListUBound = -1;
    // While true a matched text is not spoken.
    bool DontTalk = false;

    // Fills the combo with the control's value texts for the channel and
    // layer, selects the (last) row of value, hands its text to speech and
    // shows the combo; filling applies nothing. A control whose family has no
    // value texts leaves the combo empty.
    void Show_Me(QvSVirPRGCont& control, int channel, int layer, int value);
    // Empties the combo and sets its builder free of the parameter it was
    // filled for, so that it applies nothing until the next fill.
    void Release();
    // A text equal to a whole row: that row applied, the text spoken.
    void Event_TextChanged(const QString& text);
    void Event_Change(int index);
    // The first row whose text equals text, letter case ignored; -1 for an
    // empty text or when no row does.
    int FindSelected(const QString& text);
    // Applies row (nothing for -1).
    void Changed(int row);

signals:
    // A row was applied to the control the combo was filled for.
    void Applied(const QvSVirPRGCont& control);

protected:
    // An arrow or page key past the first or the last row moves nothing:
    // the value the box holds is said again, so the key is heard.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool filling_ = false;
    // The row applied last since the combo was filled; -1 for none.
    int applied_ = -1;
};
