#include "configuration.h"

Configuration::Configuration(QWidget *parent)
    : QWidget(parent)
{
}
