/*
 * Connects the opener to the arpeggiator preset write dialog: Install hooks ShowMe into the slot,
 * and ShowMe passes the name through the base's Run, which fills the list and returns once the
 * dialog closes.
 */
#include "library/ui/WriteARPDialog.h"

#include <QLineEdit>

namespace WriteARP {

namespace {

// The helper that owns the opener's hooks at start-up.
const int OpenerOwner = 0;

WriteDialogParts::Layout arpLayout()
{
    WriteDialogParts::Layout layout;
    layout.destCap = {13, 9, 75, 20};
    layout.eft = {257, 8, 80, 22};
    layout.bankList = {13, 38, 324, 162};
    layout.destID = {373, 0, 157, 20};
    layout.nameCap = {373, 20, 166, 20};
    layout.nameText = {373, 44, 222, 22};
    layout.cancel = {446, 180, 70, 20};
    layout.write = {525, 180, 70, 20};
    layout.highest = 2048;
    return layout;
}

} // namespace

Dialog::Dialog() : UserWriteDialog(QStringLiteral("WriteARP"), QStringLiteral("Write Arp Preset"), arpLayout())
{
    bindOpenFlag(WriteARP::Open);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    // A repeated call finds the slot taken and keeps the hook already there.
    if (!Opener.Slot.installed())
        Opener.Slot.install(&OpenerOwner, {[](const Request& r) { ShowMe(r.first, r.kind, r.name); }});
}

void Dialog::ShowMe(int, int, const QString& name)
{
    // Run may first delete a closed dialog, so the name is set on the one it then obtains.
    Run([&](Dialog& dialog) { dialog.NameText->setText(name); });
}

} // namespace WriteARP
