#pragma once

#include "foundation/base/PeticionDigitos.h"
#include "support/MessageRecorder.h"
#include "ui/touch/dglNumberBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The number box with its keypad, answered by a person's fingers: every number asked is asked in a
// real dglNumberBox, where the keys of `teclas` are pressed on its keypad (digits and "," only: the
// keypad has no other keys, so the rest of the text is not typed), after its "C", and then its
// Enter key. A box that
// refuses the text stays open, is told so in `rechazos`, and is closed by its ✕. Messages are kept as
// MessageRecorder keeps them.
class TecladoNumerico : public MessageRecorder
{
public:
    TecladoNumerico()
    {
        PeticionDigitos::vincular([this](const QString& etiqueta, const QString& titulo, const QString& actual) {
            return PedirDigitos(etiqueta, titulo, actual);
        });
    }
    ~TecladoNumerico() override { PeticionDigitos::vincular({}); }

    double PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad, int tipo,
                       double limite) override
    {
        mensajes.append({QStringLiteral("numero"), etiqueta, titulo});
        dglNumberBox caja(cantidad);
        caja.Preparar(etiqueta, titulo, tipo, limite);
        pulsar(caja);
        devuelto = caja.cantidad;
        return caja.cantidad;
    }
    // Digits that name something, asked on the same keypad and given back as typed.
    QString PedirDigitos(const QString& etiqueta, const QString& titulo, const QString& actual)
    {
        mensajes.append({QStringLiteral("numero"), etiqueta, titulo});
        dglNumberBox caja(0);
        caja.PrepararDigitos(etiqueta, titulo, actual);
        pulsar(caja);
        digitosDevueltos = caja.digitos;
        devuelto = caja.cantidad;
        return caja.digitos;
    }

    QString teclas;   // what the next number box is given on its keypad
    bool conTeclado = false; // typed key by key into the box and Enter, instead of on the keypad
    QString tecleado; // what its keypad typed of it
    int rechazos = 0; // number boxes that refused their text and were closed by their ✕
    double devuelto = 0; // what the last number box gave back
    QString digitosDevueltos; // what the last request for digits gave back

private:
    void pulsar(dglNumberBox& caja)
    {
        caja.show();
        auto* texto = caja.findChild<QLineEdit*>(QStringLiteral("txtCantidad"));
        caja.findChild<QPushButton*>(QStringLiteral("cmdBack"))->click(); // "C": starts empty
        if (conTeclado) {
            QTest::keyClicks(texto, teclas);
            tecleado = texto->text();
            QTest::keyClick(texto, Qt::Key_Return);
        } else {
            for (const QChar c : teclas) {
                const QString nombre = c == u',' ? QStringLiteral("cmdDot")
                                       : c.isDigit() ? QStringLiteral("cmdNum(%1)").arg(c)
                                                     : QString();
                if (!nombre.isEmpty())
                    caja.findChild<QPushButton*>(nombre)->click();
            }
            tecleado = texto->text();
            caja.findChild<QPushButton*>(QStringLiteral("cmdSign"))->click();
        }
        if (caja.isVisible()) {
            ++rechazos;
            caja.close();
        }
    }
};
