#include "main/ui/ChannelCon.h"

ChannelCon::ChannelCon(QWidget* parent)
    : QWidget(parent)
{
}

ChannelCon::~ChannelCon() = default;

void ChannelCon::ShowMe() {}
void ChannelCon::HideMe() {}
void ChannelCon::ChanButClick(int) {}
void ChannelCon::BarButClick(int) {}
