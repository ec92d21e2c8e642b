/*
 * Shows a virtual parameter table as text in two fields, with a fixed reference listing in a
 * third. ShowShared fetches the current table, has DisplayVP write it out and then brings the
 * window forward. The text is a snapshot: later changes to the table appear only when DisplayVP
 * runs again.
 */
#include "tools/ui/DebVPT.h"

#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "tools/Debug_Module.h"
#include "tools/VPTDump.h"
#include "tools/ui/DeveloperControls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int DumpTextSize = 14;
// Room left under the three fields.
constexpr int DumpFieldsBottomMargin = 20;

QPlainTextEdit* dumpField(QWidget* parent, QRect place)
{
    auto* field = new QPlainTextEdit(parent);
    field->setGeometry(place);
    DeveloperControls::SetTextSize(field, DumpTextSize);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return field;
}

} // namespace

DebVPT::DebVPT() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeWindow(*this, "DebVPT", "VPT deb ", {1178, 558});

    stat = DeveloperControls::label(this, "_", {7, 0, 547, 20}, DumpTextSize);
    EI = dumpField(this, {20, 55, 297, 363});
    EV = dumpField(this, {336, 55, 285, 363});
    StaticText1 = DeveloperControls::label(this, "Info", {20, 32, 100, 20}, DumpTextSize);
    StaticText2 = DeveloperControls::label(this, "VPT", {336, 32, 100, 20}, DumpTextSize);
    EPrint = dumpField(this, {650, 55, 429, 355});
    // Filled once here, since the reference listing does not depend on the table; DisplayVP leaves
    // it alone.
    EPrint->setPlainText(VPTDump::ReferenceListing());

    bindOpenFlag(Debug_Module::DebVPT_ON);
}

DebVPT::~DebVPT() = default;

void DebVPT::ShowShared()
{
    DebVPT& window = instance();
    window.DisplayVP(ProgramInfoWindow::Table());
    window.showInFront();
}

void DebVPT::DisplayVP(const VPTClass& table)
{
    EI->setPlainText(VPTDump::InfoText(table));
    EV->setPlainText(VPTDump::VPText(table));
}

void DebVPT::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The window's first size is its layout's: the fields keep their own
    // heights until it is resized.
    if (!event->oldSize().isValid())
        return;
    // One height serves the three fields because they share the top of 55. A window height of 600
    // gives 600 - 55 - 20 = 525; a height of 60 would give -15, which becomes 0.
    const int h = std::max(0, height() - EV->y() - DumpFieldsBottomMargin);
    EV->resize(EV->width(), h);
    EI->resize(EI->width(), h);
    EPrint->resize(EPrint->width(), h);
}
