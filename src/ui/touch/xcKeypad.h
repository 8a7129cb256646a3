#pragma once

#include "ui/touch/DisposicionTeclas.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

class QPushButton;

// On-screen number keypad. Every key touched is reported to the host through TeclaPulsada: a
// digit as a 16-bit number (0 to 9), the comma key as the text ",", "C" as "Clear" and "Enter"
// as "Sign". The host may change the value it receives.
class xcKeypad : public QWidget
{
    Q_OBJECT
public:
    explicit xcKeypad(QWidget* parent = nullptr);
    // The smallest keypad whose keys are touch targets both ways; the keypad never gets smaller.
    static QSize tamanoMinimo();

signals:
    void TeclaPulsada(QVariant& tecla);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void agregar(const QString& nombre, const QString& caption, QRect twips, QVariant valor);

    DisposicionTeclas m_teclas;
};
