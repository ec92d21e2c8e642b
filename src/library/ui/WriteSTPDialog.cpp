#include "library/ui/WriteSTPDialog.h"

#include "app/WriteDestination.h"
#include "device/ProtocolNumbers.h"
#include "library/WriteDialogs.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_OSX_Module.h"

#include <QLineEdit>

namespace WriteSTP {

namespace {

// The helper that owns the opener's hooks at start-up.
const int OpenerOwner = 0;

// The name a caller hands over, up to its first zero byte.
QString shownName(const QByteArray& name)
{
    const qsizetype zero = name.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? name : name.first(zero));
}

WriteDialogParts::Layout multiLayout()
{
    WriteDialogParts::Layout layout;
    layout.highest = 2048;
    return layout;
}

} // namespace

Dialog::Dialog() : UserWriteDialog(QStringLiteral("WriteSTP"), QStringLiteral("Write Multi"), multiLayout())
{
    Answer = new WriteDialogParts::StoreWait(*this, *WriteB,
                                             {TransferType::Multi, QStringLiteral("multi"), Stored, Held});
    Names = new WriteDialogParts::NameWait(*this, *WriteB, *NameText, NameNotSentText(), [this] { Write_Action(); });
    bindOpenFlag(Win_Manage_Module::Write_Set_ON);
    bindView(WriteSTPView::Slot, {[this](int number, int status) { Answer->Answered(number, status); },
                                  [this](int number) { ShowStored(number); },
                                  [this](const QByteArray& name) {
                                      // Only the edit multi's own dialog names what it stores by it.
                                      if (TypeX == StoreKind)
                                          Names->Came(name);
                                  }});
}

bool Dialog::NameReady()
{
    // The store carries the name in the field: one that only stands empty
    // because the keyboard's base has not come yet would store the multi
    // without its name. Where no port reaches the keyboard it cannot come:
    // the write says so at once.
    return !Answer->Busy() && !Names->Waiting()
        && (TypeX != StoreKind || PortWatch::WriteReach() != PortWatch::Reach::Open || Names->Ready());
}

bool Dialog::Write(int number, const QString& name)
{
    if (Answer->Busy())
        return false;
    switch (WriteSTP::Write_Action(TypeX, number, name)) {
    case Outcome::Nothing:
        return false;
    case Outcome::Done:
        return true;
    case Outcome::StoreSent:
        Answer->Begin(number);
        return false;
    }
    return false;
}

void Dialog::done(int result)
{
    Answer->Stop();
    Names->Stop();
    UserWriteDialog::done(result);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Opener.Slot.installed())
        Opener.Slot.install(&OpenerOwner,
                            {[](const Request& r) {
                                ShowMe(r.number, r.mode, shownName(r.name), r.flag, r.nameHeld);
                            }});
}

void Dialog::ShowMe(int number, int kind, const QString& name, int, bool nameHeld)
{
    Run([&](Dialog& dialog) {
        dialog.TypeX = kind;
        dialog.Offered = number;
        dialog.NameText->setText(name);
        dialog.Names->Open(nameHeld || kind != StoreKind);
    });
}

} // namespace WriteSTP
