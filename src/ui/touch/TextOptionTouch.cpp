/*
 * Builds a text box with a picture and two hidden panels, and refits box and picture to the
 * control's width on each resize.
 */
#include "ui/touch/TextOptionTouch.h"

#include "ui/drawing/Twips.h"
#include "ui/touch/xcKeypad.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

TextOptionTouch::TextOptionTouch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TextOptionTouch"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(0, 30, 3735, 375));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(Twips::rect(3720, 0, 480, 435));
    m_keypad = new xcKeypad(this);
    m_keypad->setGeometry(Twips::rect(1560, 600, 2775, 3495));
    m_keypad->hide();
    m_teclado = new QFrame(this);
    m_teclado->setObjectName(QStringLiteral("xcKeyboard"));
    m_teclado->setGeometry(Twips::rect(-120, 600, 10935, 3495));
    m_teclado->hide();
    resize(Twips::tamano(4245, 450));
}

void TextOptionTouch::PosicionarComponentes()
{
    Image1->move(width() - Image1->width(), 0);
    Text1->setGeometry(0, 0, width() - Image1->width(), Text1->height());
    // isVisibleTo tells whether a panel would show along with this control, so it holds even
    // before the control is on screen. resize can lead back here through resizeEvent, and the
    // height test ends that loop: the second pass finds both heights equal.
    if (!m_keypad->isVisibleTo(this) && !m_teclado->isVisibleTo(this) && height() != Text1->height())
        resize(width(), Text1->height());
}

void TextOptionTouch::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PosicionarComponentes();
}
