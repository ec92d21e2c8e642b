#include "device/ui/M_REC.h"

#include "platform/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TransferRangeDialog::TransferRangeDialog(const QString& name, const QString& verb, const TransferKind& kind)
{
    setObjectName(name);
    setWindowTitle(verb);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    stat_ = new QLabel(verb + QLatin1Char(' ') + kind.label, this);
    layout->addWidget(stat_);
    auto* range = new QHBoxLayout;
    from_ = new QSpinBox(this);
    to_ = new QSpinBox(this);
    for (QSpinBox* box : {from_, to_})
        box->setRange(1, 8191);
    from_->setValue(kind.first);
    to_->setValue(kind.last);
    range->addWidget(new QLabel(QStringLiteral("From"), this));
    range->addWidget(from_);
    range->addWidget(new QLabel(QStringLiteral("To"), this));
    range->addWidget(to_);
    layout->addLayout(range);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);
}

QString TransferRangeDialog::statusText() const { return stat_->text(); }
int TransferRangeDialog::first() const { return from_->value(); }
int TransferRangeDialog::last() const { return to_->value(); }

namespace M_REC {
void ShowMe(int code, int, int)
{
    TransferKind kind;
    if (!TransferKinds::Receive(code, kind))
        return;
    TransferRangeDialog dialog(QStringLiteral("M_REC"), QStringLiteral("Receive"), kind);
    Dialogs::backend().runModal(&dialog);
}
} // namespace M_REC
