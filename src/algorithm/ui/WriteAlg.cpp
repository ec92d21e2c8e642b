#include "algorithm/ui/WriteAlg.h"

#include "algorithm/AlgSmControl.h"
#include "algorithm/AlgWindows.h"
#include "algorithm/AlgWrite.h"
#include "algorithm/ui/AlgDiagramPicture.h"
#include "algorithm/ui/AlgGridClass.h"
#include "app/Declaration_Module.h"
#include "main/ui/WindowKeys.h"
#include "app/ui/WriteDialogParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

using WriteDialogParts::Button;
using WriteDialogParts::Caption;

} // namespace

WriteAlg::WriteAlg()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteAlg"), QStringLiteral("Write Algorithm to the NQ4"),
                                 QSize(410, 166));

    AlgGrid = new AlgGridClass(this);
    AlgGrid->Setup(11, 6, 150, 1);
    connect(AlgGrid, &AlgGridClass::ValueChanged, this, [this](int row) { AlgGrid_ValueChanged(row); });

    AlgPic = new QLabel(this);
    AlgPic->setObjectName(QStringLiteral("AlgPic"));
    AlgPic->setGeometry(242, 49, 127, 30);
    AlgPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    DestCap = Caption(this, "DestCap", QStringLiteral("Save alg as:"), {230, 91, 70, 18});
    DestID = Caption(this, "DestID", AlgWrite::DestText(1), {304, 91, 79, 20}, true);

    CancelB = Button(this, "CancelB", QStringLiteral("Cancel"), {230, 127, 70, 20});
    connect(CancelB, &QPushButton::clicked, this, &QDialog::reject);
    WriteB = Button(this, "WriteB", QStringLiteral("Write"), {313, 127, 70, 20});
    WriteB->setDefault(true);
    connect(WriteB, &QPushButton::clicked, this, [this] { WriteB_Action(); });

    bindOpenFlag(Declaration_Module::WriteAlg_Win, OpenWhile::Created);
    bindView(AlgWindows::WriteAlgDialog, {[this](const QByteArray& packed) { SetAlg(packed); }});
}

WriteAlg::~WriteAlg() = default;

void WriteAlg::ShowMe(int number, int kind)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from what it is given.
    if (WriteAlg* closed = existing(); closed && closed->finished_)
        delete closed;
    // Owned by the window it was asked from, so that the window system keeps
    // it on that window as a dialog of its, without boxes of its own to
    // minimise or maximise it.
    WriteAlg& dialog = QApplication::activeWindow() ? instanceOwnedBy(QApplication::activeWindow()) : instance();
    dialog.prepare(number, kind);
    dialog.runModal();
}

void WriteAlg::prepare(int number, int kind)
{
    TypeX = kind;
    picked_ = false;
    stored_ = false;
    ToAlg = AlgWrite::OpeningNumber(number);
    switch (kind) {
    case AlgWrite::StoreKind:
        DestID->setText(AlgWrite::DestText(ToAlg));
        SetAlg(AlgWrite::EditedLayerAlg());
        AlgWrite::AskEditedLayerAlg();
        break;
    case AlgWrite::LoaderKind:
        DestID->setText(AlgWrite::DestText(ToAlg));
        AlgPic->hide();
        break;
    default:
        break;
    }
}

void WriteAlg::SetAlg(const QByteArray& packed)
{
    AlgSmControl diagram;
    WriteAlgStr = packed;
    diagram.SetMe(AlgWrite::Record(packed));
    AlgPic->setPixmap(QPixmap::fromImage(AlgDiagramPicture::Render(diagram)));
}

void WriteAlg::AlgGrid_ValueChanged(int row)
{
    ToAlg = AlgGrid->StartAlg + row;
    DestID->setText(AlgWrite::DestText(ToAlg));
    picked_ = true;
    AlgWrite::Choose(ToAlg);
}

void WriteAlg::WriteB_Action()
{
    // The store asks the keyboard what it holds through a window of its own,
    // which a quit may end together with this dialog.
    const QPointer<WriteAlg> alive(this);
    const AlgWrite::Written written = AlgWrite::Write(TypeX, ToAlg);
    if (!alive || written == AlgWrite::Written::Stays)
        return;
    stored_ = written == AlgWrite::Written::Stored;
    accept();
}

void WriteAlg::keyPressEvent(QKeyEvent* event)
{
    const QString key = Win_Manage_Module::KeyText(*event);
    // Return and Enter press the default button, as in every dialog.
    if (key == QChar(13) || key == QChar(3)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (Win_Manage_Module::ChooserKey_Down(this, key))
        event->accept();
    else
        event->ignore();
}

void WriteAlg::closeEvent(QCloseEvent* event)
{
    closing();
    QDialog::closeEvent(event);
}

void WriteAlg::done(int result)
{
    closing();
    QDialog::done(result);
}

void WriteAlg::closing()
{
    if (!finished_)
        AlgWrite::Closed(picked_, stored_);
    finished_ = true;
}
