#include "tools/ui/NRPNORAMA.h"

#include "app/MacModule.h"
#include "device/NRPN_Module.h"
#include "tools/ui/DeveloperControls.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

struct RowLayout {
    const char* caption;
    int minimum;
    int maximum;
    int captionTop;
    int fieldTop;
    int barTop;
};

// The value row reaches below 0 and above 127: the keyboard takes the value
// as value + 8192 in two 7-bit halves.
constexpr RowLayout RowLayouts[NRPNORAMA::Rows] = {
    {"Domain", 0, 127, 46, 42, 42},  {"Layer", 0, 127, 72, 72, 72},
    {"Struct", 0, 127, 102, 102, 102}, {"Inst", 0, 127, 129, 132, 133},
    {"ParamId:", 0, 127, 162, 162, 161}, {"Value:", -127, 255, 192, 190, 192},
};

constexpr int Channels = 16;

} // namespace

NRPNORAMA::NRPNORAMA() : ViewWindow<QWidget>(nullptr, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("NRPNORAMA"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("NRPN-O-RAMA"));
    setFixedSize(530, 232);

    auto* caption = new QLabel(QStringLiteral("Channel:"), this);
    caption->setGeometry(214, 7, 64, 20);
    // A plain drop-down list: typed text could leave no channel to send on.
    ChnBox = new QComboBox(this);
    ChnBox->setEditable(false);
    ChnBox->setGeometry(280, 7, 127, 20);
    ChnBox_Open();

    for (int k = 0; k < Rows; ++k) {
        const RowLayout& row = RowLayouts[k];
        auto* name = new QLabel(QLatin1String(row.caption), this);
        name->setGeometry(13, row.captionTop, 90, 20);
        TP[k] = new QLineEdit(QStringLiteral("0"), this);
        TP[k]->setGeometry(108, row.fieldTop, 80, 22);
        TP[k]->installEventFilter(this);
        ScrollP[k] = DeveloperControls::scrollBar(this, Qt::Horizontal, {200, row.barTop, 238, 16}, row.minimum,
                                                  row.maximum, 0);
        connect(ScrollP[k], &QScrollBar::valueChanged, this, [this, k](int value) { ScrollP_ValueChanged(k, value); });
    }

    BevelButton1 = new QPushButton(QStringLiteral("Send"), this);
    BevelButton1->setGeometry(456, 179, 60, 22);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { PushNRPN(); });
}

void NRPNORAMA::ShowShared()
{
    NRPNORAMA& window = instance();
    window.showInFront();
}

void NRPNORAMA::ChnBox_Open()
{
    ChnBox->clear();
    for (i = 0; i < Channels; ++i)
        ChnBox->addItem(QStringLiteral("Channel %1").arg(i + 1));
    ChnBox->setCurrentIndex(0);
}

void NRPNORAMA::ScrollP_ValueChanged(int k, int value)
{
    TP[k]->setText(QString::number(value));
    if (k == ValueRow)
        PushNRPN();
}

void NRPNORAMA::PushNRPN()
{
    // The parameter message's own rule decides which address controllers go
    // out, by the last message anyone sent.
    const NRPN_Module::SplitValue value = NRPN_Module::SplitSigned(ScrollP[ValueRow]->value());
    NRPN_Module::Send_NRPN(ChnBox->currentIndex(), ScrollP[0]->value(), ScrollP[1]->value(), ScrollP[2]->value(),
                           ScrollP[3]->value(), ScrollP[4]->value(), value.high, value.low);
}

bool NRPNORAMA::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int k = 0; k < Rows; ++k) {
            if (watched == TP[k])
                return TP_KeyDown(k);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool NRPNORAMA::TP_KeyDown(int k)
{
    // The text as it stands before the key: a typed number takes effect at
    // the next key pressed in its field, Return for one.
    const int number = MacModule::LeadingNumber(TP[k]->text());
    if (number >= ScrollP[k]->minimum() && number <= ScrollP[k]->maximum())
        ScrollP[k]->setValue(number);
    return false;
}
