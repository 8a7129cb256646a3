#include "ui/drawing/ColorVB.h"

#include <QGuiApplication>

namespace ColorVB {

bool esSistema(Valor valor)
{
    return (valor & 0x80000000u) != 0;
}

namespace {

QColor colorSistema(int indice, const QPalette& p)
{
    switch (indice) {
    case 0: // scroll bar
    case 3: // inactive caption
    case 10: // active border
    case 11: // inactive border
    case 15: // button face
    case 22: // 3D light
        return p.color(QPalette::Active, QPalette::Button);
    case 1: // desktop
    case 2: // active caption
    case 13: // highlight
        return p.color(QPalette::Active, QPalette::Highlight);
    case 4: // menu
    case 5: // window background
        return p.color(QPalette::Active, QPalette::Base);
    case 6: // window frame
    case 21: // 3D dark shadow
        return p.color(QPalette::Active, QPalette::Shadow);
    case 7: // menu text
    case 8: // window text
        return p.color(QPalette::Active, QPalette::Text);
    case 9: // caption text
    case 14: // highlighted text
        return p.color(QPalette::Active, QPalette::HighlightedText);
    case 12: // application workspace
        return p.color(QPalette::Active, QPalette::Window);
    case 16: // button shadow
        return p.color(QPalette::Active, QPalette::Dark);
    case 17: // grey text
        return p.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return p.color(QPalette::Active, QPalette::ButtonText);
    case 19: // inactive caption text
        return p.color(QPalette::Inactive, QPalette::WindowText);
    case 20: // button highlight
        return p.color(QPalette::Active, QPalette::Light);
    case 23: // tooltip text
        return p.color(QPalette::Active, QPalette::ToolTipText);
    case 24: // tooltip background
        return p.color(QPalette::Active, QPalette::ToolTipBase);
    default:
        return p.color(QPalette::Active, QPalette::Window);
    }
}

} // namespace

QColor aQColor(Valor valor)
{
    return aQColor(valor, QGuiApplication::palette());
}

QColor aQColor(Valor valor, const QPalette& paleta)
{
    if (esSistema(valor))
        return colorSistema(static_cast<int>(valor & 0xFF), paleta);
    return QColor(static_cast<int>(valor & 0xFF), static_cast<int>((valor >> 8) & 0xFF),
                  static_cast<int>((valor >> 16) & 0xFF));
}

Valor deQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

} // namespace ColorVB
