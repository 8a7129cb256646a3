#include "users/PruebaInicio.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"
#include "support/CajasDeCifras.h"
#include "support/FotoBaseDatos.h"
#include "support/RecorridoMenu.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "ui/touch/NumeroTactil.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

// What each window stores of the numbers typed into it. Every box where a number is typed, found by
// walking the screens of the menu and the windows their buttons open, is given a number of its own
// on its keypad, with a leading zero ("031137"); the window is saved as a person saves it, and what
// it wrote is found in the database and read by what the store is: a number column holds the
// number (31137, never 31,137), a text holds the digits as typed (a document, a code, a range keep
// "031137", never "31.137" or "31137"). The box's own idea of its kind plays no part here.
namespace
{

// The digits of a value, leading zeros and a tail of zero decimals dropped: how a number is found
// wherever it landed, read right or wrong ("31.137", 31,137, "031137", "31.137,00" and 31137 all
// give "31137").
QString huella(QString texto)
{
    static const QRegularExpression decimalesCero(QStringLiteral(",0*$"));
    texto.remove(decimalesCero);
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    while (r.startsWith(u'0'))
        r.remove(0, 1);
    return r;
}

QString huella(const QVariant& valor)
{
    return NumeroTexto::esTipoNumerico(valor) ? huella(NumeroTexto::escribirSimple(valor.toDouble()))
                                              : huella(valor.toString());
}

// The button a person touches to keep what the window holds.
QAbstractButton* botonGuardar(QWidget* ventana)
{
    static const QRegularExpression guardar(QStringLiteral("^\\s*(Grabar|Guardar|Aceptar)\\b"));
    for (const QString& preferido : {QStringLiteral("Grabar"), QStringLiteral("Guardar"), QStringLiteral("Aceptar")})
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || !b->isVisible() || !b->isEnabled())
                continue;
            const QString texto = QString(b->text()).remove(u'&').simplified();
            if (texto.startsWith(preferido) && guardar.match(texto).hasMatch())
                return b;
        }
    return nullptr;
}

class CajasNumeroGuardadas : public PruebaInicio
{
protected:
    struct Dada {
        QString donde;
        QString cifras;   // what the keypad typed
        QString mostrado; // what the box showed of them once given
    };

    // Gives `cifras` to the box as a finger would: on the keypad a touch opens, or typed and left.
    // False when the box or its keypad refused them.
    bool dar(QLineEdit* caja, const QString& cifras)
    {
        teclado.mensajes.clear();
        teclado.rechazos = 0;
        caja->clear();
        if (NumeroTactil::vinculada(caja)) {
            teclado.teclas = cifras;
            if (!NumeroTactil::pedir(caja))
                return false;
        } else {
            caja->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(caja, cifras);
            const bool conFoco = caja->hasFocus();
            caja->clearFocus();
            if (!conFoco) {
                QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
                QCoreApplication::sendEvent(caja, &fuera);
            }
            QCoreApplication::processEvents();
        }
        for (const MessageRecorder::Mensaje& m : teclado.mensajes)
            if (m.tipo != QStringLiteral("numero"))
                return false; // told at once why the box cannot hold it
        return teclado.rechazos == 0 && !NumeroTactil::recienRehusada(caja);
    }

    // A number no other box was given, with a leading zero, that no keypad or store leaves alone
    // by chance: five digits, none of them a trailing zero.
    QString siguiente()
    {
        QString d;
        do
            d = QString::number(31000 + 137 * ++dadas);
        while (d.endsWith(u'0'));
        return d;
    }

    void mirar(const RecorridoMenu::Paso& paso)
    {
        QWidget* ventana = paso.ventana->window();
        QAbstractButton* guardar = botonGuardar(ventana);
        if (!guardar)
            return;
        QList<Dada> dadasAqui;
        const FotoBaseDatos antes(conn());
        const QList<CajasDeCifras::Caja> cajas = CajasDeCifras::de(paso.ventana);
        for (const CajasDeCifras::Caja& c : cajas) {
            const QString donde = paso.camino + " / " + c.nombre;
            const QString clave = QString::fromLatin1(ventana->metaObject()->className()) + "/" + c.nombre;
            QWidget* propia = c.validador ? static_cast<QWidget*>(c.validador) : c.caja;
            if (propia->isHidden() || !c.caja->isEnabled() || c.caja->isReadOnly() || vistas.contains(clave))
                continue;
            vistas.insert(clave);
            // A box on another page, or in a frame a choice shows, is shown for the typing as the
            // page or the choice would show it: the window stores what it holds all the same.
            QList<QWidget*> ocultos;
            for (QWidget* w = propia->parentWidget(); w && w != ventana; w = w->parentWidget())
                if (w->isHidden())
                    ocultos.prepend(w);
            for (QWidget* w : ocultos)
                w->show();
            // A box that cannot hold five digits (a percentage, a short key) is given two, which
            // read alike as a number and as digits.
            const QString d = siguiente();
            const QString corto = QString::number(11 + dadas % 80 + (dadas % 10 == 9 ? 1 : 0));
            if (dar(c.caja, "0" + d))
                dadasAqui.append({donde, "0" + d, c.caja->text()});
            else if (dar(c.caja, corto))
                dadasAqui.append({donde, corto, c.caja->text()});
            else
                rehusadas << donde;
            for (QWidget* w : ocultos)
                w->hide();
        }
        // The names and the other texts the window asks, typed as a person fills them in.
        for (QLineEdit* texto : ventana->findChildren<QLineEdit*>()) {
            const bool deCifras = std::any_of(cajas.begin(), cajas.end(), [&](const auto& c) { return c.caja == texto; });
            if (!deCifras && texto->isVisible() && texto->isEnabled() && !texto->isReadOnly() && texto->text().isEmpty() &&
                !qobject_cast<QAbstractSpinBox*>(texto->parentWidget()))
                QTest::keyClicks(texto, QStringLiteral("PRUEBA"));
        }
        if (dadasAqui.isEmpty())
            return;
        guardarVentana(ventana, guardar);
        const QList<FotoBaseDatos::Celda> escritas = antes.escritas(FotoBaseDatos(conn()));
        for (const Dada& dada : dadasAqui)
            comprobar(dada, escritas);
    }

    // Touches the button, saying yes to what the window asks and leaving any window it opens.
    void guardarVentana(QWidget* ventana, QAbstractButton* boton)
    {
        QSet<QWidget*> abiertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abiertas.insert(w);
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == ventana || abiertas.contains(modal))
                return;
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(QDialog::Rejected);
            else
                modal->close();
        });
        vigia.start();
        teclado.respuestas = {true, true, true};
        teclado.mensajes.clear();
        QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, boton->rect().center());
        QCoreApplication::processEvents();
        vigia.stop();
        teclado.respuestas.clear();
    }

    void comprobar(const Dada& dada, const QList<FotoBaseDatos::Celda>& escritas)
    {
        const QString buscada = huella(dada.cifras);
        const double numero = dada.cifras.toDouble();
        bool guardada = false;
        for (const FotoBaseDatos::Celda& celda : escritas) {
            // A text with words around the digits ("IVA 19" in a log) is not where the number went.
            if (huella(celda.valor) != buscada ||
                (!NumeroTexto::esTipoNumerico(celda.valor) && celda.valor.toString().contains(QRegularExpression(QStringLiteral("\\p{L}")))))
                continue;
            guardada = true;
            const QString donde = dada.donde + " <- «" + dada.cifras + "» guardado en " + celda.tabla + "." + celda.columna;
            if (NumeroTexto::esTipoNumerico(celda.valor)) {
                if (celda.valor.toDouble() != numero)
                    ADD_FAILURE() << donde.toStdString() << ": el número guardado es "
                                  << NumeroTexto::escribirSimple(celda.valor.toDouble()).toStdString();
            } else if (celda.valor.toString() != dada.cifras) {
                ADD_FAILURE() << donde.toStdString() << ": el texto guardado es «" << celda.valor.toString().toStdString()
                              << "», la caja muestra «" << dada.mostrado.toStdString() << "»";
            }
        }
        if (guardada)
            ++comprobadas;
        else
            sinGuardar << dada.donde;
    }

    TecladoNumerico teclado;
    QSet<QString> vistas;
    int dadas = 0;
    int comprobadas = 0;
    QStringList sinGuardar; // boxes whose number the window did not store (a search, a filter)
    QStringList rehusadas;  // boxes that took neither number
};

TEST_P(CajasNumeroGuardadas, EveryWindowStoresTheDigitsTypedAsItsStoreReadsThem)
{
    SelectorArchivoFalso archivos;
    dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QString(); });
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    servicios.productos = 12; // selling needs a catalogue
    FacturacionDecimales = false;
    RecorridoMenu::recorrer(f, [&](const RecorridoMenu::Paso& paso) {
        QApplication::setActiveWindow(paso.ventana->window());
        mirar(paso);
    }, 1);
    // The configuration panel alone stores nine of them; a walk that stores fewer saved nothing.
    EXPECT_GE(comprobadas, 9) << "sin guardar: " << sinGuardar.join(", ").toStdString()
                              << "; rehusadas: " << rehusadas.join(", ").toStdString();
}

INSTANCIAR_POR_MOTOR(CajasNumeroGuardadas);

} // namespace
