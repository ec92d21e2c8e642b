#include "controls/ui/CntCnt.h"

#include "app/Speech_Module.h"
#include "controls/PanelValueLists.h"
#include "controls/ParControlRow.h"
#include "controls/ui/PanelParameterControls.h"

#include <QCompleter>
#include <QKeyEvent>

#include <stdexcept>

namespace {

QString keyText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    default: return event->text();
    }
}

int firstByte(const QString& key)
{
    return key.isEmpty() ? 0 : key.at(0).unicode();
}

} // namespace

CntCombo::CntCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::currentIndexChanged, this, &CntCombo::Event_Change);
}

bool CntCombo::build(int index)
{
    if (TyPeX == QLatin1String("STP"))
        return MakeSTP(index);
    if (TyPeX == QLatin1String("LMX"))
        return MakeLMX(index);
    if (TyPeX == QLatin1String("FXMST"))
        return MakeFXMST(index);
    if (TyPeX == QLatin1String("FXC"))
        return MakeFXC(index);
    if (TyPeX == QLatin1String("MAFX"))
        return MakeMAFX(index);
    return false;
}

bool CntCombo::SetMe(const QString& kind, int index, QWidget* form)
{
    IndexX = index;
    TyPeX = kind;
    TheForm = form;
    clear();
    ClearRows();
    const bool built = build(index);
    if (built) {
        QStringList rows;
        rows.reserve(Rows());
        for (const QString& text : Capt)
            rows << text;
        addItems(rows);
        setCurrentIndex(-1);
    }
    if (built && !StandAlone) {
        if (auto* window = CntCnt::existing(); window && window->Combo == this) {
            resize(window->width(), height());
            window->show();
            window->activateWindow();
            setFocus();
            clearEditText();
        }
        return false;
    }
    return StandAlone && built;
}

void CntCombo::ChangeValue()
{
    const int row = MatchRow(currentText());
    if (row < 0)
        return;
    const int value = ValInx[std::size_t(row)];
    if (TyPeX == QLatin1String("STP")) {
        if (PSTP)
            PSTP->PutValue(value);
    } else if (TyPeX == QLatin1String("LMX")) {
        if (PLMP)
            PLMP->PutValue(value);
    } else if (TyPeX == QLatin1String("MAFX")) {
        if (ParArr)
            ParArr->PutValue(IndexX, value);
    }
}

bool CntCombo::MakeLMX(int index)
{
    if (!PLMP)
        throw std::invalid_argument("no layer-parameter control opened the list");
    PanelValueLists::LayerParameter control;
    control.Min = PLMP->Min;
    control.Max = PLMP->Max;
    control.Domain = PLMP->Domain;
    control.MixP = PLMP->MixP;
    control.DB_ON = PLMP->DB_ON;
    return PanelValueLists::MakeLayerList(*this, index, control);
}

bool CntCombo::MakeSTP(int index)
{
    if (!PSTP)
        throw std::invalid_argument("no multi-page control opened the list");
    return PanelValueLists::MakeMultiList(*this, index, PSTP->Min, PSTP->Max, PSTP->Param);
}

bool CntCombo::MakeFXMST(int /*index*/)
{
    return false;
}

bool CntCombo::MakeFXC(int /*index*/)
{
    return ValueLists::MakeFXC(*this);
}

bool CntCombo::MakeMAFX(int index)
{
    return ValueLists::MakeMAFX(*this, ParArr, index);
}

bool CntCombo::MakePrgNo(int /*index*/)
{
    return ValueLists::MakePrgNo(*this);
}

bool CntCombo::Event_KeyDown(const QString& key)
{
    const int code = firstByte(key);
    const bool enter = code == 13 || code == 3;
    if (StandAlone) {
        if (enter)
            ChangeValue();
        return enter || code == 27;
    }
    if (enter)
        ChangeValue();
    if (enter || code == 27) {
        if (auto* window = CntCnt::existing(); window && window->Combo == this)
            window->close();
    }
    return false;
}

void CntCombo::Event_Change()
{
    Speech_Module::Talk(currentText());
}

void CntCombo::keyPressEvent(QKeyEvent* event)
{
    const QString key = keyText(event);
    const int code = firstByte(key);
    if (Event_KeyDown(key))
        return;
    if (code == 13 || code == 3 || code == 27) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

CntCnt::CntCnt()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Value"));
    setMinimumSize(10, 18);
    setMaximumSize(32000, 32000);
    resize(292, 20);
    Combo = new CntCombo(this);
    Combo->setGeometry(0, 0, 80, 20);
    connect(Combo, &QComboBox::editTextChanged, this, &CntCnt::Combo_TextChanged);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &CntCnt::Timer1_Action);
}

void CntCnt::ShowMe(const QString& kind, int index, QWidget* form)
{
    if (!Combo->SetMe(kind, index, form))
        return;
    Combo->resize(width(), Combo->height());
    show();
    activateWindow();
    Combo->setFocus();
    Combo->clearEditText();
}

bool CntCnt::Event_KeyDown(const QString& key)
{
    const int code = firstByte(key);
    if (code != 13 && code != 3 && code != 27)
        return false;
    Combo->ChangeValue();
    hide();
    return code == 27;
}

void CntCnt::Event_Deactivate()
{
    hide();
    Timer1->start();
}

void CntCnt::Timer1_Action()
{
    if (QWidget* owner = Combo->TheForm) {
        owner->show();
        owner->raise();
        owner->activateWindow();
    }
}

void CntCnt::Combo_TextChanged()
{
    Speech_Module::Talk(Combo->currentText());
}

void CntCnt::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(keyText(event)))
        return;
    QWidget::keyPressEvent(event);
}

void CntCnt::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}
