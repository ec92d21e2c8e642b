/*
 * Keeps a running list of parameter messages, one text row each. A message comes in through the
 * ParameterLog slot to ShowMe, which has ParameterLog::LineText format it and appends the result.
 * The rows exist only in the list widget, so clearing it discards them for good.
 */
#include "tools/ui/DebNRPN.h"

#include "app/Declaration_Module.h"
#include "tools/ParameterLog.h"
#include "tools/ui/DeveloperControls.h"

#include <QListWidget>
#include <QPushButton>

DebNRPN::DebNRPN() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeResizableWindow(*this, "DebNRPN", "NRPNs", {605, 300});

    ListN = new QListWidget(this);
    ListN->setObjectName(QStringLiteral("ListN"));
    // The list ends at 231, which leaves the strip below it free for the buttons at 258.
    ListN->setGeometry(0, 0, 605, 231);
    ListN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListN->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BevelButton1 = DeveloperControls::button(this, "Copy to Clipbd", {505, 258, 87, 22});
    BevelButton2 = DeveloperControls::button(this, "Clear", {386, 258, 87, 22});
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });

    bindOpenFlag(Declaration_Module::DebNRPN_win, OpenWhile::ShownUntilClosed);
    bindScrolling();
    // ShowMe adds to ListN, so the list must exist before the hook is bound.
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
