#include "library/ui/LibControl.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int GridTop = 46;

QLabel* makeCaption(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(238, 198, 138); background: transparent;"));
    return label;
}

QvsGridControl* makeGrid(QWidget* parent, const char* name, int left)
{
    auto* grid = new QvsGridControl(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(left, GridTop, 285, 404);
    grid->Initialize(40, 205, 0, 2);
    grid->SetCustomColors(8, false);
    return grid;
}

} // namespace

LibControl::LibControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LibC"));
    BankCaption = makeCaption(this, "BankCaption", QRect(10, 26, 285, 18));
    FileCaption = makeCaption(this, "FileCaption", QRect(305, 26, 285, 18));
    BankGrid = makeGrid(this, "BankGrid", 5);
    FileGrid = makeGrid(this, "FileGrid", 300);
    BankGrid->GetCaption = [this](int value, int column) { return bankCaption(value, column); };
    FileGrid->GetCaption = [this](int value, int column) { return fileCaption(value, column); };
}

LibControl::~LibControl() = default;

void LibControl::InitializeLib(int kind)
{
    if (initialized_)
        return;
    initialized_ = true;
    store_ = std::make_unique<NQ4Class>();
    kind_ = kind;
    if (kind == TransferType::Song) {
        fileType_ = FileKinds::SongBank;
        kindName_ = QStringLiteral(" Songs and Riffs");
        BankGrid->ChangeMode(0, {}, 2560, QString());
    }
    BankCaption->setText(QStringLiteral("Tarvo ") + kindName_ + QStringLiteral(" Bank"));
    FileCaption->setText(QStringLiteral("Library File"));
}

void LibControl::ResizeMe()
{
    const int h = (height() - BankGrid->y() - 30) / 20 * 20 + 4;
    for (QvsGridControl* grid : {BankGrid, FileGrid}) {
        grid->resize(grid->width(), h);
        grid->PaintMe();
    }
}

void LibControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), MeColor);
}

QString LibControl::bankCaption(int value, int column) const
{
    if (column == 0)
        return QString::number(value);
    const auto* store = Declaration_Module::NQ4OBJ.get();
    if (column == 1 && kind_ == TransferType::Song && store && value >= 0 && value < int(store->Song.size()))
        return store->Song[value].DisplayName();
    return QString();
}

QString LibControl::fileCaption(int value, int column) const
{
    if (column == 0)
        return QString::number(value);
    if (column == 1 && kind_ == TransferType::Song && store_ && value >= 0 && value < int(store_->Song.size()))
        return store_->Song[value].DisplayName();
    return QString();
}
