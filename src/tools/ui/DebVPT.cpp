#include "tools/ui/DebVPT.h"

#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "tools/Debug_Module.h"
#include "tools/VPTDump.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int DumpTextSize = 14;
// Room left under the three fields.
constexpr int DumpFieldsBottomMargin = 20;

QFont dumpFont(const QWidget& widget)
{
    QFont font = widget.font();
    font.setPixelSize(DumpTextSize);
    return font;
}

QLabel* dumpLabel(QWidget* parent, const char* text, QRect place)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setGeometry(place);
    l->setFont(dumpFont(*l));
    return l;
}

QPlainTextEdit* dumpField(QWidget* parent, QRect place)
{
    auto* field = new QPlainTextEdit(parent);
    field->setGeometry(place);
    field->setFont(dumpFont(*field));
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return field;
}

} // namespace

DebVPT::DebVPT()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DebVPT"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VPT deb "));
    setFixedSize(1178, 558);

    stat = dumpLabel(this, "_", {7, 0, 547, 20});
    EI = dumpField(this, {20, 55, 297, 363});
    EV = dumpField(this, {336, 55, 285, 363});
    StaticText1 = dumpLabel(this, "Info", {20, 32, 100, 20});
    StaticText2 = dumpLabel(this, "VPT", {336, 32, 100, 20});
    EPrint = dumpField(this, {650, 55, 429, 355});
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
    const int h = std::max(0, height() - EV->y() - DumpFieldsBottomMargin);
    EV->resize(EV->width(), h);
    EI->resize(EI->width(), h);
    EPrint->resize(EPrint->width(), h);
}
