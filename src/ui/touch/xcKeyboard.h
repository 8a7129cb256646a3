#pragma once

#include "ui/touch/DisposicionTeclas.h"

#include <QList>
#include <QRect>
#include <QVariantMap>
#include <QWidget>

class QPushButton;

// On-screen alphanumeric keyboard that writes Spanish, with Shift (one key) and Caps Lock. Every key
// touched is reported through Keyboard: a letter, "Ñ" and the accented vowels á é í ó ú ü among them
// (capital when exactly one of Caps Lock and Shift is on), a digit or, with Shift, the sign over it
// ("#" over 3, "/" over 7), the signs "-" "," "." "'" "@" "#" "/" or, with Shift, the one each shows
// above it, " " for the space bar, "BS" for backspace and "CR" for Enter. Every key shows what it
// writes at that moment.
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
    // A key that writes: `normal` alone, `conShift` with Shift; a letter follows Caps Lock too.
    struct Escritura {
        QPushButton* boton;
        QString normal;
        QString conShift;
        bool letra;
    };
    void agregarEscritura(const QString& nombre, const QString& normal, const QString& conShift, bool letra,
                          QRect twips);
    QString escrito(const Escritura& e) const;
    void pulsar(int indice);
    void emitir(const QString& valor);
    void pulsarShift();
    void pulsarCaps();
    // The lights and the captions as Shift and Caps Lock stand.
    void refrescar();

    DisposicionTeclas m_teclas;
    QList<Escritura> m_escrituras;
    QPushButton* m_shift0 = nullptr;
    QPushButton* m_shift1 = nullptr;
    QPushButton* m_caps = nullptr;
    bool m_capsLock = false;
    bool m_shift = false;
    bool m_numLock = false;
};
