#include "tools/ui/DebNRPN.h"

#include "app/Declaration_Module.h"
#include "tools/ParameterLog.h"

#include <QListWidget>
#include <QPushButton>

DebNRPN::DebNRPN()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                       | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DebNRPN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("NRPNs"));
    resize(605, 300);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    ListN = new QListWidget(this);
    ListN->setObjectName(QStringLiteral("ListN"));
    ListN->setGeometry(0, 0, 605, 231);
    ListN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListN->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BevelButton1 = new QPushButton(QStringLiteral("Copy to Clipbd"), this);
    BevelButton1->setGeometry(505, 258, 87, 22);
    BevelButton2 = new QPushButton(QStringLiteral("Clear"), this);
    BevelButton2->setGeometry(386, 258, 87, 22);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });

    bindOpenFlag(Declaration_Module::DebNRPN_win, OpenWhile::ShownUntilClosed);
    bindView(ParameterLog::Slot,
             ParameterLog::Hooks{[this](const TrafficLog::ParameterRow& row) { ShowMe(row); }});
}

void DebNRPN::ShowShared()
{
    DebNRPN& window = instance();
    window.showInFront();
}

void DebNRPN::ShowMe(const TrafficLog::ParameterRow& row) { ListN->addItem(ParameterLog::LineText(row)); }

void DebNRPN::BevelButton1_Action() {}

void DebNRPN::BevelButton2_Action() { ListN->clear(); }
