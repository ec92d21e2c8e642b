/*
 * Keeps a card's backdrop as a ready picture that paintEvent merely copies. PunchSkin must be
 * called again after a resize, because the picture keeps the size it was made with.
 */
#include "controls/ui/SkinCard.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kButtonLook = 5;

} // namespace

SkinCard::SkinCard(QWidget* parent) : QWidget(parent) {}

void SkinCard::PunchSkin()
{
    QPixmap skin(std::max(1, width()), std::max(1, height()));
    skin.fill(Qt::black);
    Graphics_Module::PunchGroupSkin(skin);
    skin_ = skin;
    update();
}

Button_Class* SkinCard::MakeButton(QWidget* card, const QString& caption)
{
    auto* button = new Button_Class(card);
    button->setCaption(caption);
    // The button is also the connection's context, so the captured pointer is never used after its
    // deletion.
    QObject::connect(button, &Button_Class::OpenMe, button, [button] {
        Global_Module::Set_But_RGB(*button, kButtonLook);
        button->FontSize = 11;
    });
    return button;
}

void SkinCard::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawPixmap(0, 0, skin_);
}
