#pragma once

#include "ui/touch/DisposicionTeclas.h"

#include <QRect>
#include <QVariantMap>
#include <QWidget>

class QPushButton;

// On-screen alphanumeric keyboard with Shift (one letter) and Caps Lock. Every key touched is
// reported through Keyboard: a letter (capital when exactly one of Caps Lock and Shift is on), a
// digit, "-", ",", ".", "'", " " for the space bar, "BS" for backspace and "CR" for Enter.
class xcKeyboard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool CapsLock READ CapsLock WRITE setCapsLock)
    Q_PROPERTY(bool Shift READ Shift WRITE setShift)
public:
    explicit xcKeyboard(QWidget* parent = nullptr);

    bool CapsLock() const { return m_capsLock; }
    void setCapsLock(bool valor);
    bool Shift() const { return m_shift; }
    void setShift(bool valor);

    // The settings kept with the host window: "CapsLock", "NumLock" and "Shift" (false when absent).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

signals:
    void Keyboard(QString& tecla);
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void emitir(const QString& valor);
    void letra(QChar letra);
    void pulsarShift();
    void pulsarCaps();

    DisposicionTeclas m_teclas;
    QPushButton* m_shift0 = nullptr;
    QPushButton* m_shift1 = nullptr;
    QPushButton* m_caps = nullptr;
    bool m_capsLock = false;
    bool m_shift = false;
    bool m_numLock = false;
};
